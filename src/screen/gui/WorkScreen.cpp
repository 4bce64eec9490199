#include "screen/gui/WorkScreen.h"

#include "screen/gui/ScreenButton.h"
#include "screen/gui/ScreenImage.h"
#include "screen/gui/ScreenPictures.h"
#include "screen/gui/ScreenText.h"

#include "screen/ScreenPlacement.h"

#include <QDateTime>
#include <QEvent>
#include <QWidget>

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
    QList<QWidget*> ownChildren = m_panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    bool clocks = false;
    for (const TScreenElement& element : elements) {
        TEntry entry{element, createWidget(element, int(m_entries.size())),
                     QRect(element.Left, element.Top, std::max(element.Width, 0),
                           std::max(element.Height, 0))};
        entry.widget->setGeometry(entry.origin);
        entry.widget->show();
        m_entries.push_back(entry);
        clocks = clocks || element.Kind == TScreenElementKind::Clock;
    }
    for (QWidget* child : ownChildren)
        child->raise();
    if (clocks)
        scheduleClockTick();
    else
        m_clockTimer.stop();
}

QWidget* TWorkScreen::createWidget(const TScreenElement& element, int index)
{
    auto press = [this, index] {
        if (OnElementClick)
            OnElementClick(Elements()[size_t(index)]);
    };
    switch (element.Kind) {
    case TScreenElementKind::Button: {
        auto* button = new TScreenButton(element, m_panel);
        SetButtonIcon(*button, element.PictureFileName);
        connect(button, &QAbstractButton::clicked, this, press);
        return button;
    }
    case TScreenElementKind::Image: {
        auto* image = new TScreenImage(element, m_panel);
        image->SetPicture(ImagePlaceholder());
        SetImagePicture(*image, element.PictureFileName);
        connect(image, &TScreenImage::clicked, this, press);
        return image;
    }
    case TScreenElementKind::Text:
        return new TScreenText(element, m_panel);
    case TScreenElementKind::Clock:
        return new TScreenClock(element, m_panel);
    }
    return nullptr;
}

std::vector<TScreenElement> TWorkScreen::Elements() const
{
    std::vector<TScreenElement> elements;
    elements.reserve(m_entries.size());
    for (const TEntry& entry : m_entries) {
        TScreenElement element = entry.element;
        const QRect now = entry.widget->geometry();
        element.Left = now.x();
        element.Top = now.y();
        // Unstretched, the size stays as read (also one the widget could not take).
        if (now.size() != entry.origin.size()) {
            element.Width = now.width();
            element.Height = now.height();
        }
        elements.push_back(element);
    }
    return elements;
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
