#include "show/gui/ProjectionWndSet.h"

#include "show/gui/ChannelViewWnd.h"
#include "show/gui/PlayerWnd.h"
#include "show/gui/ProjectionWnd.h"

#include "core/Messages.h"
#include "show/ShowJournal.h"
#include "show/ShowOutputTally.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace {
constexpr int kOutputWatchPeriodMs = 250;
}

// The monitors as Qt lists them.
class TProjectionWndSet::TScreens final : public IMonitorList
{
public:
    int MonitorCount() const override
    {
        return static_cast<int>(QGuiApplication::screens().size());
    }
    int MonitorWidth(int index) const override { return geometry(index).width(); }
    int MonitorHeight(int index) const override { return geometry(index).height(); }

private:
    static QRect geometry(int index) { return QGuiApplication::screens().at(index)->geometry(); }
};

// The left player plays with sound; the right one is only placed. Members go in reverse
// order: the windows, with their render contexts, before the players.
struct TProjectionWndSet::TPlayers
{
    explicit TPlayers(const TMpvPlayer::TLogSink& log)
        : Left(TMpvPlayerOptions{TVideoOutput::RenderApi, 0, true}, log),
          Right(TMpvPlayerOptions{TVideoOutput::RenderApi, 0, false}, log), LeftWnd(Left),
          RightWnd(Right)
    {
    }

    TMpvPlayer Left;
    TMpvPlayer Right;
    TwndProjection LeftWnd;
    TwndProjection RightWnd;
};

TProjectionWndSet::TProjectionWndSet(TArtNetThread& engine, TMemRegistry& settings,
                                     QWidget* mainWindow, TMpvPlayer::TLogSink log,
                                     std::shared_ptr<const TShowOutputTally> tally)
    : m_screens(std::make_unique<TScreens>()), m_output(engine), m_log(std::move(log)),
      m_controller(
          [this] {
              return TShowPlayers{players().Left, players().Right};
          },
          m_panel, m_output, *m_screens, settings),
      m_playerWnd(std::make_unique<TwndPlayer>(m_panel, m_controller, mainWindow)),
      m_engine(engine), m_outputTimer(std::make_unique<QTimer>())
{
    QObject::connect(m_outputTimer.get(), &QTimer::timeout, [this] { watchOutput(); });
    m_outputTimer->start(kOutputWatchPeriodMs);
    watchOutput();
    connectJournal(std::move(tally));
    // A child of the player window, which owns it.
    m_playerWnd->SetChannelView(new TwndChannels(EngineFrames(engine), m_playerWnd.get()));
}

void TProjectionWndSet::connectJournal(std::shared_ptr<const TShowOutputTally> tally)
{
    TShowRecorder& recorder = m_controller.Recorder();
    recorder.Counts = [&engine = m_engine, tally] {
        TShowOutputCounts counts;
        if (tally) {
            counts.Sent = tally->FramesSent();
            counts.Failures = tally->Failures();
        }
        counts.Failed = engine.FailedSends();
        const QString last = engine.LastSendFailure();
        if (!last.isEmpty() && !counts.Failures.contains(last))
            counts.Failures << last;
        return counts;
    };
    recorder.Append = [this](const TShowRecord& record) {
        QString error;
        if (!AppendShowRecord(DefaultShowJournalFile(), record, &error) && m_log)
            m_log(QStringLiteral("Dziennik pokazów: ") + error);
    };
}

void TProjectionWndSet::watchOutput()
{
    const TDmxOutputReport report = m_outputWatch.Update(m_engine.OutputState());
    m_panel.SetOutputState(report.Status);
    if (report.NoticeText)
        ShowNotice(TDmxOutputWatch::NoticeTitle(), *report.NoticeText);
}

TProjectionWndSet::~TProjectionWndSet() = default;

TProjectionWndSet::TPlayers& TProjectionWndSet::players()
{
    if (!m_players)
        m_players = std::make_unique<TPlayers>(m_log);
    return *m_players;
}

TwndProjection& TProjectionWndSet::LeftProjection()
{
    return players().LeftWnd;
}

TMpvPlayer& TProjectionWndSet::LeftPlayer()
{
    return players().Left;
}

void TProjectionWndSet::OpenProjection(const QString& fileName, bool startAtOnce,
                                       const TShowOrigin& origin)
{
    m_controller.OpenProjection(fileName, startAtOnce, origin);
    // The projection has just been raised on its monitor; when it shares the monitor with
    // the player window (one screen), the operator must still reach Start and Przerwij.
    if (m_playerWnd->isVisible()) {
        m_playerWnd->raise();
        m_playerWnd->activateWindow();
    }
}

void TProjectionWndSet::StopProjection(TShowEnding ending, const QString& reason)
{
    m_controller.StopProjection(ending, reason);
}

void TProjectionWndSet::SetOnAddRecentFile(std::function<void(const QString&)> handler)
{
    m_controller.OnAddRecentFile = std::move(handler);
}

void TProjectionWndSet::SetChannelMap(const TChannelMap& map)
{
    m_playerWnd->ChannelView()->SetChannelMap(map);
}

void TProjectionWndSet::SetOnEmergencyStop(std::function<void()> handler)
{
    m_playerWnd->OnEmergencyStop = std::move(handler);
}
