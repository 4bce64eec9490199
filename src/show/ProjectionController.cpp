#include "show/ProjectionController.h"

#include "core/FileLogMsg.h"
#include "core/FileName.h"
#include "core/FileSystem.h"
#include "core/MemRegistry.h"
#include "core/Messages.h"
#include "core/Paths.h"
#include "scenario/ScenarioFile.h"
#include "show/ShowChaseSetup.h"

#include <QFileInfo>

namespace {

bool fileExists(const QString& name)
{
    return IsRegularFile(name);
}

void placeOn(TVideoPlayer& player, int monitor, TDisplayLocation location)
{
    player.Display_Embedded = false;
    player.Display_Monitor = monitor;
    player.DisplayLocation = location;
}

// How often the chase takes the timecode handed over, and how many of those pass between two
// updates of the player window.
constexpr int kChasePollMs = 10;
constexpr int kChasePollsPerShow = 10;

} // namespace

TProjectionController::TProjectionController(TPlayersSource players, TPlayerPanel& panel,
                                             IShowOutput& output, const IMonitorList& monitors,
                                             TMemRegistry& settings)
    : m_playersSource(std::move(players)), m_panel(panel), m_output(output), m_monitors(monitors),
      m_settings(settings)
{
    QObject::connect(&m_chaseTimer, &QTimer::timeout, [this] { pollChase(); });
}

TProjectionController::TProjectionController(TVideoPlayer& left, TVideoPlayer& right,
                                             TPlayerPanel& panel, IShowOutput& output,
                                             const IMonitorList& monitors, TMemRegistry& settings)
    : TProjectionController(
          [&left, &right] {
              return TShowPlayers{left, right};
          },
          panel, output, monitors, settings)
{
    takePlayers();
}

void TProjectionController::takePlayers()
{
    if (m_left)
        return;
    const TShowPlayers players = m_playersSource();
    m_playersSource = nullptr;
    m_left = &players.Left;
    m_right = &players.Right;
    m_left->OnPlayerOpened = [this](TVideoPlayer&) { VideoGrabberLPlayerOpened(); };
    m_left->OnPlayerStateChanged = [this](TVideoPlayer&, TPlayerState, TPlayerState state) {
        VideoGrabberLPlayerStateChanged(state);
    };
    m_left->OnFrameProgress = [this](TVideoPlayer&, uint32_t number, int64_t time, int64_t) {
        VideoGrabberLFrameProgress(number, time);
    };
    m_left->OnPlayerEndOfStream = [this](TVideoPlayer&) { VideoGrabberLPlayerEndOfStream(); };
    m_left->OnPlayerError = [this](TVideoPlayer& player, const QString& error) {
        VideoGrabberLPlayerError(QFileInfo(player.PlayerFileName).fileName(), error);
    };
}

void TProjectionController::OpenProjection(const QString& fileName, bool startAtOnce,
                                           const TShowOrigin& origin)
{
    QString name = fileName;
    if (!name.isEmpty() && !fileExists(name)) {
        const QString demo =
            GetAppDataFolder(true) + QStringLiteral("Demo/") + QFileInfo(name).fileName();
        if (fileExists(demo))
            name = demo;
    }
    if (!fileExists(name)) {
        ShowMessageDialog(tr("Błąd!"), tr("Nie znaleziono pliku:") + QChar(13) + EscapedText(name));
        return;
    }
    TScenario scenario;
    if (!ReadScenario(name, scenario))
        return;
    if (OnAddRecentFile)
        OnAddRecentFile(name);
    if (!placePlayers())
        return;

    m_recorder.Begin(AbsoluteFileName(name), scenario.Title, scenario.LeftFileName, origin);
    m_armed = true;
    m_played = false;
    m_pendingArming = std::move(scenario);

    m_panel.ResetWindow();
    m_panel.SetTitle(m_pendingArming->Title);
    m_panel.ShowWindow();

    // Only a local file reaches the player; any other name is told as typed.
    const QString film = LocalRegularFile(m_pendingArming->LeftFileName);
    if (film.isEmpty()) {
        VideoGrabberLPlayerError(m_pendingArming->LeftFileName);
        return;
    }
    m_left->AutoStartPlayer = false;
    m_left->PlayerFileName = film;
    m_left->PlayerForcedCodec = m_pendingArming->ForceCodecName;
    m_left->SynchronizationRole = sr_Master;
    m_left->Synchronized = true;
    startChase(*m_pendingArming);
    startTimecodeOut();
    if (!m_left->OpenPlayer()) {
        VideoGrabberLPlayerError(QFileInfo(film).fileName());
        return;
    }
    // A chasing show starts when the timecode says.
    if (startAtOnce && !m_chase)
        btPlayClick();
}

void TProjectionController::startChase(const TScenario& scenario)
{
    stopChase();
    TShowChaseSetup setup = ReadShowChaseSetup(m_settings);
    if (setup.Source.isEmpty())
        return;
    QString problem;
    ITimecodeSource* source = OpenChaseSource(setup, m_artNetTimecode, m_ltcSource, problem);
    if (!source) {
        ShowNotice(tr("Timecode"),
                   tr("%1 Film zostanie odtworzony bez synchronizacji.").arg(problem));
        return;
    }
    setup.Settings.TimecodeStartMs = scenario.TimecodeStart;
    m_chasedShow = std::make_unique<TPlayerChasedShow>(*m_left, m_output);
    m_chase = std::make_unique<TShowChase>(setup.Settings, *source, *m_chasedShow);
    m_chase->OnLog = [](const QString& line) { AppLog(line); };
    m_chasePolls = 0;
    m_chaseTimer.start(kChasePollMs);
    m_panel.SetChase(ChaseStatusTexts(m_chase->Status()));
}

void TProjectionController::startTimecodeOut()
{
    m_timecodeOut.reset();
    if (!ReadShowChaseSetup(m_settings).TimecodeOut || !m_timecodeOutTarget)
        return;
    if (std::optional<TTimecodeOutOptions> target = m_timecodeOutTarget())
        m_timecodeOut = std::make_unique<TShowTimecodeOut>(std::move(*target));
}

void TProjectionController::pollChase()
{
    if (!m_chase)
        return;
    m_chase->Poll();
    if (++m_chasePolls % kChasePollsPerShow == 0)
        m_panel.SetChase(ChaseStatusTexts(m_chase->Status()));
}

void TProjectionController::stopChase()
{
    m_chaseTimer.stop();
    m_chase.reset();
    m_chasedShow.reset();
    m_ltcSource.reset();
    m_panel.SetChase(std::nullopt);
}

bool TProjectionController::placePlayers()
{
    const int left = m_settings.ReadInteger(QStringLiteral("LeftScreenMonitor"), 1, QString());
    const int right = m_settings.ReadInteger(QStringLiteral("RightScreenMonitor"), 2, QString());
    const bool found = left >= 0 && left < m_monitors.MonitorCount();
    if (!found) {
        ShowNotice(left == right ? tr("Błąd monitora") : tr("Błąd monitora lewego"),
                   tr("Nie znaleziono monitora o numerze: %1")
                       .arg(QString::number(static_cast<int64_t>(left) + 1)));
        return false;
    }
    takePlayers();
    const int width = m_monitors.MonitorWidth(left);
    const int height = m_monitors.MonitorHeight(left);
    if (left == right) {
        const int half = width / 2;
        placeOn(*m_left, left, {0, 0, half, height});
        placeOn(*m_right, left, {half, 0, half, height});
    } else {
        placeOn(*m_left, left, {0, 0, width, height});
    }
    return true;
}

void TProjectionController::StopProjection(TShowEnding ending, const QString& reason)
{
    stopChase();
    m_timecodeOut.reset();
    if (m_left)
        m_left->StopComponent();
    m_panel.ResetWindow();
    DisarmShowOutput(m_output);
    m_armed = false;
    m_pendingArming.reset();
    m_recorder.End(ending, reason);
}

bool TProjectionController::EmergencyStop(const QString& cause)
{
    const bool open = m_armed;
    if (open)
        StopProjection(TShowEnding::EmergencyStop, cause);
    else
        DisarmShowOutput(m_output);
    if (m_panel.Visible()) {
        m_panel.CloseWindow();
        m_panel.ResetWindow();
    }
    return open;
}

void TProjectionController::btPlayClick()
{
    if (m_left)
        m_left->RunPlayer();
}

void TProjectionController::btPauseClick()
{
    if (m_left)
        m_left->PausePlayer();
}

void TProjectionController::btStopClick()
{
    if (m_panel.StopMode() != sbClose &&
        !AskYesNo(tr("Potwierdź"), tr("Czy na pewno chcesz przerwać projekcję?")))
        return;
    AbortShow();
}

void TProjectionController::AbortShow()
{
    if (!m_panel.Visible())
        return;
    if (m_panel.StopMode() == sbClose) {
        m_panel.CloseWindow();
        m_panel.ResetWindow();
        return;
    }
    StopProjection(TShowEnding::Abort);
    m_panel.CloseWindow();
}

QString TProjectionController::FilmFileName() const
{
    return m_left ? m_left->PlayerFileName : QString();
}

int64_t TProjectionController::FilmDuration() const
{
    return m_left ? m_left->Duration() : 0;
}

// The player's events of a show that is over (a late answer of the player) change nothing.
void TProjectionController::VideoGrabberLPlayerOpened()
{
    if (!m_armed)
        return;
    // Only now is the film known to play: the output follows it from here on.
    if (m_pendingArming) {
        if (m_timecodeOut)
            m_timecodeOut->FilmOpened(*m_left, m_pendingArming->TimecodeStart);
        ArmShowOutput(m_output, *m_pendingArming);
        m_pendingArming.reset();
        // A chasing show waits at rest until its timecode runs inside the film.
        if (m_chasedShow)
            m_chasedShow->ChaseRest();
    }
    const double seconds = static_cast<double>(m_left->Duration()) / kPositionUnitsPerSecond;
    m_panel.SetTimeAll((seconds + 1.0) / 86'400.0);
    m_panel.SetProgressMax(m_left->FrameCount());
    m_panel.SetPlayEnabled(true);
    if (m_chase)
        m_chase->Start(FilmTimeOfPosition(m_left->Duration()));
}

void TProjectionController::VideoGrabberLPlayerStateChanged(TPlayerState newState)
{
    if (!m_armed)
        return;
    if (IsOutputArmed())
        FollowPlayerState(m_output, newState, m_played);
    if (m_timecodeOut)
        m_timecodeOut->PlayerState(newState);
    switch (newState) {
    case ps_Closed:
        m_panel.SetPlayEnabled(false);
        m_panel.SetPauseEnabled(false);
        m_panel.SetInfo(tr("Zamknięto"));
        break;
    case ps_Stopped:
    case ps_Paused:
        m_panel.SetPlayEnabled(true);
        m_panel.SetPauseEnabled(false);
        m_panel.SetInfo(tr("Naciśnij START"));
        break;
    case ps_Playing:
        m_panel.SetPlayEnabled(false);
        m_panel.SetPauseEnabled(true);
        m_panel.SetInfo(tr("Trwa projekcja"));
        break;
    }
}

void TProjectionController::VideoGrabberLFrameProgress(uint32_t frameNumber, int64_t frameTime)
{
    m_panel.SetProgressPosition(frameNumber);
    m_panel.SetTimeCurr(DaysOfPosition(frameTime));
    m_output.SetFilmTime(FilmTimeOfPosition(frameTime));
    if (m_chase)
        m_chase->SetFilmTime(FilmTimeOfPosition(frameTime));
    if (m_timecodeOut)
        m_timecodeOut->FilmTime(FilmTimeOfPosition(frameTime));
    if (m_armed)
        m_recorder.SetFilmTime(FilmTimeOfPosition(frameTime));
}

// The film cannot be played: the show ends as an error, its output at rest (never armed when
// the film did not open), and the operator leaves with "Zamknij"; the status says why the
// show does not go on and which film it is (the player has logged the details and the whole
// path).
void TProjectionController::VideoGrabberLPlayerError(const QString& film, const QString& error)
{
    if (!m_armed)
        return;
    const QString info = film.isEmpty()
                             ? tr("Nie można odtworzyć filmu: nie podano pliku")
                             : tr("Nie można odtworzyć filmu: %1").arg(ReadableText(film));
    const QString title = m_panel.Title();
    StopProjection(TShowEnding::Error, error.isEmpty() ? info : error); // the player's says more
    m_panel.SetTitle(title);
    m_panel.SetStopMode(sbClose);
    m_panel.SetInfo(info);
}

void TProjectionController::VideoGrabberLPlayerEndOfStream()
{
    if (!m_armed)
        return;
    StopProjection(TShowEnding::End);
    m_panel.SetStopMode(sbClose);
    m_panel.SetInfo(tr("Projekcja zakończona"));
    m_panel.SetTimeCurr(m_panel.TimeAll());
}
