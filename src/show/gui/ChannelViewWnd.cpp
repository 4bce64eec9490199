/*
 * Reads frames from a source on a timer and shows them in a channel grid. A new frame, a new
 * channel map and the check box each change m_model, and the change it returns goes straight to
 * the grid's Apply; a model change without that call would leave the grid with old rows or old
 * pixels. The timer runs from showEvent to hideEvent.
 */
#include "show/gui/ChannelViewWnd.h"

#include "show/gui/ChannelGrid.h"

#include <QCheckBox>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

TwndChannels::TwndChannels(TChannelFrameSource source, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_source(std::move(source))
{
    setObjectName(QStringLiteral("wndChannels"));
    setWindowTitle(tr("Kanały DMX"));
    auto* layout = new QVBoxLayout(this);
    m_cbOnlyUsed = new QCheckBox(tr("Tylko używane kanały"), this);
    m_cbOnlyUsed->setAccessibleName(tr("Tylko używane kanały"));
    m_lblSource = new QLabel(this);
    m_lblSource->setAccessibleName(tr("Źródło wartości"));
    // Made without a parent because setWidget below gives it to the scroll area, which then owns
    // it.
    m_grid = new TChannelGrid(m_model);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(m_grid);
    scroll->setMinimumWidth(m_grid->sizeHint().width() + 24);
    // Room for eight rows: 8 * 36 = 288 pixels.
    scroll->setMinimumHeight(8 * TChannelGrid::kCellHeight);
    layout->addWidget(m_cbOnlyUsed);
    layout->addWidget(scroll, 1);
    layout->addWidget(m_lblSource);
    connect(m_cbOnlyUsed, &QCheckBox::toggled, this,
            [this](bool on) { m_grid->Apply(m_model.SetOnlyUsed(on)); });
    m_timer = new QTimer(this);
    m_timer->setInterval(kRefreshInterval);
    connect(m_timer, &QTimer::timeout, this, &TwndChannels::Refresh);
}

void TwndChannels::SetChannelMap(const TChannelMap& map)
{
    m_grid->Apply(m_model.SetMap(map));
}

void TwndChannels::Refresh()
{
    const TDmxFrameView view = m_source();
    m_grid->Apply(m_model.Update(view.Channels));
    // The label is set only when the state differs from the one last shown. As m_sent starts at
    // -1, which is neither 0 nor 1, the first refresh sets it whichever state it finds.
    if (int(view.Sent) == m_sent)
        return;
    m_sent = int(view.Sent);
    m_lblSource->setText(view.Sent ? tr("Wartości wysyłane")
                                   : tr("Wyjście DMX wyłączone: wartości obliczone"));
}

void TwndChannels::showEvent(QShowEvent* event)
{
    // The first time beside the window it belongs to, not over it.
    if (!m_placed && parentWidget()) {
        // Set once, so a later show leaves the window where the user has moved it. The frame's
        // corner is used so that the title bar counts too; the gap is 8 pixels.
        m_placed = true;
        move(parentWidget()->frameGeometry().topRight() + QPoint(8, 0));
    }
    // Fills the grid before the window is seen; the timer's first tick comes only after 100 ms.
    Refresh();
    m_timer->start();
    QWidget::showEvent(event);
}

void TwndChannels::hideEvent(QHideEvent* event)
{
    m_timer->stop();
    QWidget::hideEvent(event);
}
