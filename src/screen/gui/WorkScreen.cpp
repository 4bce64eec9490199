#include "screen/gui/WorkScreen.h"

#include "screen/gui/ScreenButton.h"
#include "screen/gui/ScreenImage.h"
#include "screen/gui/ScreenPictures.h"
#include "screen/gui/ScreenText.h"

#include "screen/ScreenPlacement.h"

#include <QDateTime>
#include <QEvent>
#include <QWidget>
#include <algorithm>

TWorkScreen::TWorkScreen(QWidget* panel) : QObject(panel), m_panel(panel)
{
    m_panel->installEventFilter(this);
    m_clockTimer.setSingleShot(true);
    connect(&m_clockTimer, &QTimer::timeout, this, [this] {
        RefreshClocks(QDateTime::currentDateTime());
        scheduleClockTick();
    });
}

TWorkScreen::~TWorkScreen()
{
    m_panel->removeEventFilter(this);
}

void TWorkScreen::clear()
{
    for (TEntry& entry : m_entries)
        delete entry.widget;
    m_entries.clear();
}

void TWorkScreen::SetElements(const std::vector<TScreenElement>& elements)
{
    clear();
    m_origin = m_panel->size();
    for (const TScreenElement& element : elements)
        m_entries.push_back(placed(element));
    raiseOwnChildren();
    updateClockTimer();
}

TWorkScreen::TEntry TWorkScreen::placed(const TScreenElement& element, bool reportPictures)
{
    TEntry entry{
        element, createWidget(element, reportPictures),
        QRect(element.Left, element.Top, std::max(element.Width, 0), std::max(element.Height, 0))};
    entry.widget->setGeometry(entry.origin);
    entry.widget->show();
    return entry;
}

// The panel's own children (the close picture, the editor and its overlay) keep their order
// in front of every element.
void TWorkScreen::raiseOwnChildren()
{
    const QList<QWidget*> children = m_panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (IndexOf(child) < 0)
            child->raise();
    }
}

void TWorkScreen::updateClockTimer()
{
    const bool clocks = std::any_of(m_entries.begin(), m_entries.end(), [](const TEntry& e) {
        return e.element.Kind == TScreenElementKind::Clock;
    });
    if (!clocks)
        m_clockTimer.stop();
    else if (!m_clockTimer.isActive())
        scheduleClockTick();
}

QWidget* TWorkScreen::AddElement(const TScreenElement& element)
{
    rebase();
    m_entries.push_back(placed(element));
    raiseOwnChildren();
    updateClockTimer();
    return m_entries.back().widget;
}

void TWorkScreen::RemoveElement(QWidget* widget)
{
    const int index = IndexOf(widget);
    if (index < 0)
        return;
    m_entries.erase(m_entries.begin() + index);
    delete widget;
    updateClockTimer();
}

QWidget* TWorkScreen::ReplaceElement(QWidget* widget, const TScreenElement& element)
{
    const int index = IndexOf(widget);
    if (index < 0)
        return nullptr;
    rebase();
    TEntry& entry = m_entries[size_t(index)];
    const TEntry fresh = placed(element, false);
    fresh.widget->stackUnder(widget);
    delete widget;
    entry = fresh;
    updateClockTimer();
    return entry.widget;
}

void TWorkScreen::TakeGeometry(QWidget* widget)
{
    if (IndexOf(widget) >= 0)
        rebase();
}

int TWorkScreen::IndexOf(const QWidget* widget) const
{
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].widget == widget)
            return int(i);
    }
    return -1;
}

// Every element as it stands becomes its own origin at the panel's present size, so an
// anchored element moved or sized by hand keeps its new place when the panel changes.
void TWorkScreen::rebase()
{
    for (TEntry& entry : m_entries) {
        entry.element = current(entry);
        entry.origin = entry.widget->geometry();
    }
    m_origin = m_panel->size();
}

QWidget* TWorkScreen::createWidget(const TScreenElement& element, bool reportPictures)
{
    switch (element.Kind) {
    case TScreenElementKind::Button: {
        auto* button = new TScreenButton(element, m_panel);
        SetButtonIcon(*button, element.PictureFileName, reportPictures);
        connect(button, &QAbstractButton::clicked, this, [this, button] { pressed(button); });
        return button;
    }
    case TScreenElementKind::Image: {
        auto* image = new TScreenImage(element, m_panel);
        image->SetPicture(ImagePlaceholder());
        SetImagePicture(*image, element.PictureFileName, reportPictures);
        connect(image, &TScreenImage::clicked, this, [this, image] { pressed(image); });
        return image;
    }
    case TScreenElementKind::Text:
        return new TScreenText(element, m_panel);
    case TScreenElementKind::Clock:
        return new TScreenClock(element, m_panel);
    }
    return nullptr;
}

void TWorkScreen::pressed(QWidget* widget)
{
    const int index = IndexOf(widget);
    if (index >= 0 && OnElementClick)
        OnElementClick(current(m_entries[size_t(index)]));
}

TScreenElement TWorkScreen::current(const TEntry& entry)
{
    TScreenElement element = entry.element;
    const QRect now = entry.widget->geometry();
    element.Left = now.x();
    element.Top = now.y();
    // Unstretched, the size stays as read (also one the widget could not take).
    if (now.size() != entry.origin.size()) {
        element.Width = now.width();
        element.Height = now.height();
    }
    return element;
}

std::vector<TScreenElement> TWorkScreen::Elements() const
{
    std::vector<TScreenElement> elements;
    elements.reserve(m_entries.size());
    for (const TEntry& entry : m_entries)
        elements.push_back(current(entry));
    return elements;
}

TScreenElement TWorkScreen::Element(int index) const
{
    return current(m_entries[size_t(index)]);
}

void TWorkScreen::RefreshClocks(const QDateTime& now)
{
    for (const TEntry& entry : m_entries) {
        if (entry.element.Kind == TScreenElementKind::Clock)
            static_cast<TScreenClock*>(entry.widget)->Refresh(now);
    }
}

// The next tick comes just after the second turns, so a clock never lags its second.
void TWorkScreen::scheduleClockTick()
{
    m_clockTimer.start(1000 - QTime::currentTime().msec() + 2);
}

bool TWorkScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_panel && event->type() == QEvent::Resize) {
        for (const TEntry& entry : m_entries)
            entry.widget->setGeometry(
                AnchoredRect(entry.origin, entry.element.Anchors, m_origin, m_panel->size()));
    }
    return QObject::eventFilter(watched, event);
}
