// The editor window's live channel view: "Kanały" on the bar opens the window the environment
// makes, fed by the frames of TEditorChannelFrames (what the live output sends, else the
// tracks at the preview's time).
#include "editor/gui/EditorWnd.h"

#include "editor/EditorChannelFrames.h"

#include <QToolBar>
#include <QToolButton>

void TwndEditor::buildChannelsButton(QToolBar* bar)
{
    m_btChannels = new QToolButton(bar);
    m_btChannels->setObjectName(QStringLiteral("btChannels"));
    m_btChannels->setText(tr("Kanały"));
    m_btChannels->setToolTip(tr("Podgląd kanałów DMX"));
    m_btChannels->setAccessibleName(tr("Podgląd kanałów DMX"));
    m_btChannels->setCheckable(true);
    QAction* action = bar->addWidget(m_btChannels);
    action->setVisible(bool(m_environment.CreateChannelView));
    connect(m_btChannels, &QToolButton::toggled, this, &TwndEditor::showChannels);
}

void TwndEditor::showChannels(bool on)
{
    if (!m_channelView && on) {
        const TChannelMap& map = m_environment.ChannelMap;
        m_channelFrames = std::make_unique<TEditorChannelFrames>(
            m_session->Document(), m_session->Output(),
            [this] { return m_session->Transport().FilmTime(); },
            map.empty() ? nullptr : std::make_shared<const TChannelFrameRules>(map),
            m_environment.LiveFrames);
        m_channelView = m_environment.CreateChannelView(
            [frames = m_channelFrames.get()] { return frames->Frame(); }, this);
    }
    if (m_channelView)
        m_channelView->setVisible(on);
}
