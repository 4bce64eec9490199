#include "cli/PlayCommand.h"

#include "artnet/ArtNetOutputSettings.h"
#include "artnet/DmxOutputPlan.h"
#include "cli/CliMessages.h"
#include "cli/CliSupport.h"
#include "cli/PlayOptions.h"
#include "cli/PlayPreflight.h"
#include "cli/PlayRemote.h"
#include "cli/PlayStatus.h"
#include "core/FileName.h"
#include "core/FileSystem.h"
#include "core/InstanceGuard.h"
#include "core/MemRegistry.h"
#include "core/Paths.h"
#include "core/RegistryBackend.h"
#include "core/SignalName.h"
#include "media/MpvLibrary.h"
#include "media/MpvPlayer.h"
#include "scenario/DmxFrame.h"
#include "show/ArtNetShowOutput.h"
#include "show/ShowChase.h"
#include "show/ShowJournal.h"
#include "show/ShowOutputTally.h"
#include "show/ShowTimecodeOut.h"
#include "timecode/ArtNetTimecodeSource.h"
#include "timecode/LtcCaptureSource.h"
#include "timecode/LtcFileSource.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <malloc.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

int s_signalPipe[2] = {-1, -1};

// The engine log of the command line's shows: its own, so the desktop program's
// "ArtNet_log.txt" beside it is never started afresh by a show of the command line.
constexpr const char* kEngineLogName = "kinetra-cli_ArtNet_log.txt";
// How often a chasing show takes the timecode handed over: each value is judged at the time
// its frame began, so this only delays the seeks, and those are made up for.
constexpr int kChasePollMs = 10;

void onSignal(int signal)
{
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = write(s_signalPipe[1], &byte, 1);
}

// The installation's sACN CID, as the desktop program sends with: stored in the settings,
// made and stored at the first use. A settings file that cannot be written gives this run
// its CID all the same.
TSacnCid InstallationSacnCid()
{
    TMemRegistry settings(QStringLiteral("Software\\Brevon\\Kinetra"),
                          CreateDefaultRegistryBackend());
    const TSacnCid cid = ReadOrCreateSacnCid(settings);
    settings.Save();
    return cid;
}

// The engine sends to the address resolved before the show, on the socket opened then; a
// socket it has to open again later (after a failure) is a new one. Each counts its frames
// into the tally.
TArtNetOptions engineOptions(const TPlayOptions& play, TPlayOutput& output,
                             const std::shared_ptr<TShowOutputTally>& tally,
                             const std::shared_ptr<TArtNetTimecodeSource>& timecode)
{
    TArtNetOptions options;
    // ArtTimeCode arrives on the engine's own socket, on its receiving thread.
    if (timecode)
        options.OtherPackets = [timecode](const TUdpDatagram& datagram) {
            timecode->Received(datagram);
        };
    options.Port = play.Port;
    options.Enabled = true;
    options.Universe = play.Universe;
    options.Interval = play.Interval;
    options.Destination = output.Destination;
    options.SmoothFilmTime = play.Smooth;
    options.LogFileName = GetLogFolder() + QLatin1String(kEngineLogName);
    if (std::optional<TChannelFrameRules> rules = play.ChannelMap.Rules())
        options.ChannelRules = std::make_shared<const TChannelFrameRules>(std::move(*rules));
    TDmxOutputPlan plan;
    plan.BindAddress = play.BindAddress;
    plan.Protocol = play.Protocol;
    plan.SacnPort = play.SacnPort;
    plan.SacnUniverse = play.SacnUniverse;
    plan.SacnPriority = play.SacnPriority;
    if (SendsSacn(play.Protocol))
        plan.SacnCid = InstallationSacnCid();
    // One address is sent to as given (a broadcast address too), as the engine's "Mask";
    // several get every frame each, and sACN goes to each given (or else to its group).
    if (play.Destinations.size() > 1 ||
        (SendsSacn(play.Protocol) && !play.Destinations.isEmpty())) {
        plan.Destinations = play.Destinations;
        plan.Destinations[0] = output.Destination; // resolved before the show
    }
    ApplyDmxOutputPlan(plan, options);
    auto opened = std::make_shared<std::unique_ptr<TUdpEndpoint>>(std::move(output.Socket));
    options.SocketFactory = [opened, tally](uint16_t port, const QString& bindAddress) {
        if (*opened && (*opened)->LocalPort() == port) // the Art-Net port's, not a sink's own
            return tally->Counting(std::move(*opened));
        return tally->Counting(std::make_unique<TUdpEndpoint>(port, bindAddress));
    };
    return options;
}

// --timecode-out: to the addresses of --dest (the first as resolved before the show).
TTimecodeOutOptions timecodeOutTarget(const TPlayOptions& play, const TPlayOutput& output)
{
    TTimecodeOutOptions target;
    target.Destinations = play.Destinations;
    if (!target.Destinations.isEmpty())
        target.Destinations[0] = output.Destination;
    target.Port = play.Port;
    target.BindAddress = play.BindAddress;
    target.Log = [](const QString& line) { PrintError(line); };
    return target;
}

// The desktop program's own show would get these frames as well: one of them would flicker.
// Its runtime folder is where it is asked; one that another user could have made is not
// believed, and then nothing is sent unless forced.
bool sendsIntoDesktopShow(const TPlayOptions& play)
{
    // The desktop program sends Art-Net; sACN goes to another port.
    if (play.Protocol == TDmxProtocol::Sacn)
        return false;
    const TRuntimeFolder folder = CheckRuntimeFolder();
    if (!folder.Usable()) {
        PrintError(RuntimeFolderFaultEnglish(folder) +
                   QStringLiteral("; cannot tell whether the desktop program sends there, so "
                                  "not sending (give --force to send anyway)"));
        return true;
    }
    const std::optional<TDesktopOutput> desktop = RunningDesktopOutput(folder);
    if (!desktop)
        return false;
    if (std::none_of(play.Destinations.begin(), play.Destinations.end(),
                     [&](const QString& destination) {
                         return SendsIntoDesktopShow(*desktop, destination, play.Port);
                     }))
        return false;
    PrintError(QStringLiteral("the desktop program Kinetra is running and sends to %1:%2; "
                              "not sending into its show (give --force to send anyway)")
                   .arg(desktop->Destination)
                   .arg(desktop->Port));
    return true;
}

int terminalWidth()
{
    winsize size{};
    return ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 ? size.ws_col : 100;
}

class TShowRunner
{
public:
    TShowRunner(const TPlayOptions& options, TScenario scenario, QString film, TPlayOutput& output)
        : m_options(options), m_scenario(std::move(scenario)), m_film(std::move(film)),
          m_tally(std::make_shared<TShowOutputTally>()),
          m_artNetTimecode(options.Chase == TPlayChase::ArtNet
                               ? std::make_shared<TArtNetTimecodeSource>()
                               : nullptr),
          m_engine(engineOptions(options, output, m_tally, m_artNetTimecode)), m_output(m_engine),
          m_timecodeOut(options.TimecodeOut
                            ? std::make_unique<TShowTimecodeOut>(timecodeOutTarget(options, output))
                            : nullptr),
          m_player(
              TMpvPlayerOptions{options.Headless ? TVideoOutput::None : TVideoOutput::OwnWindow,
                                options.Screen, !options.Headless},
              [](const QString& line) { PrintError(EnglishMessage(line)); }),
          m_tty(!options.Json && TerminalCanMoveCursor())
    {
    }

    int Run()
    {
        if (!m_player.IsValid())
            return kExitUnreadable;
        watchSignals();
        connectPlayer();
        m_record.Scenario = AbsoluteFileName(m_options.ScenarioFile);
        m_record.Title = m_scenario.Title;
        m_record.Film = m_scenario.LeftFileName;
        m_record.StartedBy = TShowStart::CommandLine;
        m_record.Start = QDateTime::currentDateTime();
        if (!m_options.Json) {
            QString route =
                QStringLiteral("%1: %2 -> %3:%4, universe %5, every %6 ms")
                    .arg(m_scenario.Title, m_scenario.LeftFileName, m_options.Destination)
                    .arg(m_options.Port)
                    .arg(m_options.Universe)
                    .arg(m_options.Interval);
            if (SendsSacn(m_options.Protocol))
                route += QStringLiteral(" (%1: sACN universe %2 on port %3)")
                             .arg(DmxProtocolText(m_options.Protocol))
                             .arg(PlaySacnUniverse(m_options))
                             .arg(m_options.SacnPort);
            PrintLine(route);
        }
        if (m_options.Chase != TPlayChase::None && !startChase())
            return finishNow(kExitUnreadable,
                             QStringLiteral("the timecode source could not be opened"));
        m_player.AutoStartPlayer = false;
        m_player.PlayerFileName = m_film;
        m_player.PlayerForcedCodec = m_scenario.ForceCodecName;
        m_player.SynchronizationRole = sr_Master;
        m_player.Synchronized = true;
        if (!m_player.OpenPlayer())
            return finishNow(kExitUnreadable, QStringLiteral("the film could not be opened"));
        if (m_options.RemotePort != 0 && !listenRemote())
            return finishNow(kExitUsage, QStringLiteral("the remote control could not start"));
        if (m_options.StartPaused)
            watchKeyboard();
        else if (!m_chase)
            m_player.RunPlayer();

        QTimer status;
        // Once the show stops, its last status line (or the JSON summary) stays the last. A
        // reader gone (a closed pipe, a full disk) ends the show as a signal would.
        QObject::connect(&status, &QTimer::timeout, [this] {
            releaseLoadingMemory();
            // The exit code and the reason then come from EndOutput, as for every command.
            if (!m_finishing && !printStatus(false))
                finish(kExitUnreadable, TShowEnding::Error,
                       QStringLiteral("standard output cannot be written"));
        });
        status.start(m_tty ? 200 : 1000);
        return QCoreApplication::exec();
    }

private:
    bool listenRemote()
    {
        TPlayRemoteShow show;
        show.Title = m_scenario.Title;
        show.FileName = m_options.ScenarioFile;
        show.State = [this] { return remoteState(); };
        show.Start = [this] {
            if (m_finishing || m_player.PlayerState() == ps_Playing)
                return false;
            m_player.RunPlayer();
            return true;
        };
        show.Pause = [this] { m_player.PausePlayer(); };
        show.Resume = [this] { m_player.RunPlayer(); };
        show.Abort = [this] {
            finish(128 + SIGINT, TShowEnding::Abort, QStringLiteral("remote control"));
        };
        // The service has logged who asked; the journal keeps it as the reason.
        show.EmergencyStop = [this](const QString& cause) {
            finish(128 + SIGINT, TShowEnding::EmergencyStop, cause);
        };
        m_remote = std::make_unique<TPlayRemote>(std::move(show));
        QString error;
        if (m_remote->Listen(m_options, error))
            return true;
        PrintError(QStringLiteral("remote control: ") + error);
        return false;
    }

    TRemoteState remoteState() const
    {
        TRemoteState state;
        state.Scenario = m_scenario.Title;
        state.Film = QFileInfo(m_scenario.LeftFileName).fileName();
        state.FilmTime = double(m_filmTime) / 1000.0;
        state.FilmLength = double(m_totalTime) / 1000.0;
        state.OutputArmed = !m_finishing;
        if (m_finishing)
            state.Show = TRemoteShowState::Ended;
        else if (m_player.PlayerState() == ps_Playing)
            state.Show = TRemoteShowState::Playing;
        else if (m_player.PlayerState() == ps_Closed)
            state.Show = TRemoteShowState::Idle;
        else
            state.Show = m_filmTime > 0 ? TRemoteShowState::Paused : TRemoteShowState::Loaded;
        return state;
    }

    void connectPlayer()
    {
        // Armed only once the film is known to open: a film that fails never drives the
        // devices, they stay at rest.
        m_player.OnPlayerOpened = [this](TVideoPlayer& p) {
            m_totalTime = FilmTimeOfPosition(p.Duration());
            if (m_finishing || m_armed)
                return;
            m_armed = true;
            if (m_timecodeOut)
                m_timecodeOut->FilmOpened(p, m_scenario.TimecodeStart);
            ArmShowOutput(m_output, m_scenario);
            // A chasing show waits at rest until its timecode runs inside the film.
            if (m_chasedShow)
                m_chasedShow->ChaseRest();
            // The engine holds the output list now; the tracks are not needed again.
            m_scenario.TimeLinePanels = {};
            m_scenario.Indicators = {};
            if (m_chase)
                m_chase->Start(m_totalTime);
        };
        m_player.OnPlayerStateChanged = [this](TVideoPlayer&, TPlayerState, TPlayerState state) {
            if (m_armed && !m_finishing)
                FollowPlayerState(m_output, state, m_played);
            if (m_timecodeOut)
                m_timecodeOut->PlayerState(state);
        };
        m_player.OnFrameProgress = [this](TVideoPlayer&, uint32_t, int64_t time, int64_t) {
            m_filmTime = FilmTimeOfPosition(time);
            m_output.SetFilmTime(m_filmTime);
            if (m_chase)
                m_chase->SetFilmTime(m_filmTime);
            if (m_timecodeOut)
                m_timecodeOut->FilmTime(m_filmTime);
        };
        m_player.OnPlayerEndOfStream = [this](TVideoPlayer&) { finish(kExitOk, TShowEnding::End); };
        m_player.OnPlayerError = [this](TVideoPlayer&, const QString& error) {
            finish(kExitUnreadable, TShowEnding::Error, EnglishMessage(error));
        };
    }

    // The timecode starts reading now; the show rests until it runs inside the film.
    bool startChase()
    {
        ITimecodeSource* source = m_artNetTimecode.get();
        if (!source) {
            QString problem;
            if (m_options.Chase == TPlayChase::LtcDevice)
                m_ltcSource = TLtcCaptureSource::Open(
                    m_options.ChaseDevice, problem, [](const QString& line) { PrintError(line); });
            else
                m_ltcSource = TLtcFileSource::Open(m_options.ChaseFile, problem);
            if (!m_ltcSource) {
                PrintError(problem + QStringLiteral("; nothing played"));
                return false;
            }
            source = m_ltcSource.get();
        }
        PrintError(QStringLiteral("chasing %1").arg(source->Description()));
        TChaseSettings settings;
        settings.TimecodeStartMs = m_scenario.TimecodeStart;
        settings.FreewheelMs = m_options.FreewheelMs;
        settings.JumpThresholdMs = m_options.JumpThresholdMs;
        m_chasedShow = std::make_unique<TPlayerChasedShow>(m_player, m_output);
        m_chase = std::make_unique<TShowChase>(settings, *source, *m_chasedShow);
        m_chase->OnLog = [](const QString& line) { PrintError(line); };
        QObject::connect(&m_chaseTimer, &QTimer::timeout, [this] {
            if (!m_finishing)
                m_chase->Poll();
        });
        m_chaseTimer.start(kChasePollMs);
        return true;
    }

    void watchSignals()
    {
        if (pipe(s_signalPipe) != 0)
            return;
        m_signals = std::make_unique<QSocketNotifier>(s_signalPipe[0], QSocketNotifier::Read);
        QObject::connect(m_signals.get(), &QSocketNotifier::activated, [this] {
            char signal = 0;
            // Ctrl+C is the operator's own abort; the others come from elsewhere.
            if (read(s_signalPipe[0], &signal, 1) == 1)
                finish(128 + signal, signal == SIGINT ? TShowEnding::Abort : TShowEnding::Signal,
                       signal == SIGINT ? QString() : SignalName(signal));
        });
        struct sigaction action
        {
        };
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        // A dropped ssh session (SIGHUP), a service stop (SIGTERM), Ctrl+C and Ctrl+\ all end
        // the show disarmed, so no device keeps the last frame.
        for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM})
            sigaction(signal, &action, nullptr);
    }

    void watchKeyboard()
    {
        if (!m_options.Json)
            PrintLine(QStringLiteral("Enter: start / pause"));
        m_keyboard = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(m_keyboard.get(), &QSocketNotifier::activated, [this] {
            char buffer[256];
            if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
                m_keyboard->setEnabled(false);
                return;
            }
            if (m_player.PlayerState() == ps_Playing)
                m_player.PausePlayer();
            else
                m_player.RunPlayer();
        });
    }

    QString stateText() const
    {
        switch (m_player.PlayerState()) {
        case ps_Playing:
            return QStringLiteral("playing");
        case ps_Paused:
            return QStringLiteral("paused");
        case ps_Stopped:
            return QStringLiteral("stopped");
        case ps_Closed:
            break;
        }
        return QStringLiteral("closed");
    }

    // Reading the file and indexing the list leave much freed heap behind (the document, the
    // copies); once the index is in use it goes back to the system.
    void releaseLoadingMemory()
    {
        if (m_loadingReleased || !m_engine.SectionsReady())
            return;
        m_loadingReleased = true;
        malloc_trim(0);
    }

    // The channels as the engine sends them: its own list, not a second copy. False when
    // standard output cannot be written any more.
    bool printStatus(bool last)
    {
        TDmxFrame frame{};
        const auto composer = m_engine.Composer();
        if (!m_finishing && composer)
            composer->Compose(m_filmTime, frame);
        const TPlayStatus status{m_scenario.Title, m_filmTime, m_totalTime, stateText(),
                                 m_engine.FailedSends()};
        const QByteArray line =
            (m_options.Json ? FormatPlayStatusJson(status, frame)
                            : FormatPlayStatus(status, frame, m_tty ? terminalWidth() - 1 : 0))
                .toUtf8();
        return WriteOutput(m_tty ? "\r\033[K" + line + (last ? "\n" : "") : line + '\n');
    }

    // Closes the film and disarms; the journal gets the show's line once the engine's zeros
    // are out.
    void finish(int code, TShowEnding ending, const QString& reason = QString())
    {
        if (m_finishing)
            return;
        m_record.Ending = ending;
        m_record.Reason = reason;
        printStatus(true);
        if (m_options.Json)
            PrintLine(FormatPlaySummaryJson(
                TPlayStatus{m_scenario.Title, m_filmTime, m_totalTime, stateText()}, code));
        m_finishing = true;
        m_timecodeOut.reset();
        m_player.StopComponent();
        DisarmShowOutput(m_output);
        m_engine.Flush();
        QTimer::singleShot(0, [this, code] {
            const int exitCode = code == kExitOk ? sendFailureCode() : code;
            journal();
            QCoreApplication::exit(exitCode);
        });
    }

    void journal()
    {
        m_record.End = QDateTime::currentDateTime();
        m_record.FilmTime = m_filmTime;
        m_record.FramesSent = m_tally->FramesSent();
        m_record.FramesFailed = m_engine.FailedSends();
        m_record.OutputFailures = m_tally->Failures();
        const QString last = m_engine.LastSendFailure();
        if (!last.isEmpty() && !m_record.OutputFailures.contains(last))
            m_record.OutputFailures << last;
        QString error;
        if (!AppendShowRecord(DefaultShowJournalFile(), m_record, &error))
            PrintError(error);
    }

    // A show whose frames did not all leave ends as a failure, saying how many and why.
    int sendFailureCode() const
    {
        const uint64_t failed = m_engine.FailedSends();
        if (failed == 0)
            return kExitOk;
        PrintError(QStringLiteral("%1 frames could not be sent (last: %2); see %3")
                       .arg(failed)
                       .arg(m_engine.LastSendFailure(), QLatin1String(kEngineLogName)));
        return kExitUnreadable;
    }

    int finishNow(int code, const QString& reason)
    {
        DisarmShowOutput(m_output);
        m_engine.Flush();
        m_record.Ending = TShowEnding::Error;
        m_record.Reason = reason;
        journal();
        return code;
    }

    const TPlayOptions m_options;
    TScenario m_scenario; // its tracks are dropped once the engine has the output list
    const QString m_film; // the local file, absolute
    const std::shared_ptr<TShowOutputTally> m_tally;
    const std::shared_ptr<TArtNetTimecodeSource> m_artNetTimecode; // --chase artnet
    TArtNetThread m_engine;
    TArtNetShowOutput m_output;
    std::unique_ptr<TShowTimecodeOut> m_timecodeOut; // --timecode-out
    TMpvPlayer m_player;
    const bool m_tty;
    std::unique_ptr<QSocketNotifier> m_signals;
    std::unique_ptr<QSocketNotifier> m_keyboard;
    std::unique_ptr<ITimecodeSource> m_ltcSource; // --chase ltc-file:FILE, ltc[:DEVICE]
    std::unique_ptr<TPlayerChasedShow> m_chasedShow;
    std::unique_ptr<TShowChase> m_chase;
    QTimer m_chaseTimer;
    std::unique_ptr<TPlayRemote> m_remote;
    int64_t m_filmTime = 0;
    int64_t m_totalTime = 0;
    bool m_finishing = false;
    bool m_armed = false;  // the film has opened
    bool m_played = false; // and has run: a pause from here on rests the "rest" channels
    bool m_loadingReleased = false;
    TShowRecord m_record;
};

} // namespace

int runPlay(const QStringList& args)
{
    QString error;
    const std::optional<TPlayOptions> options = ParsePlayOptions(args, error);
    if (!options)
        return UsageError(error, PlayUsage());
    if (options->Help)
        return ShowHelp(PlayUsage());
    // Enter starts the film: without a terminal nothing would ever start it.
    if (options->StartPaused && !isatty(STDIN_FILENO))
        return UsageError(QStringLiteral("--start-paused needs a terminal on standard input to "
                                         "read Enter from"),
                          PlayUsage());
    if (!options->Force && sendsIntoDesktopShow(*options))
        return kExitUnreadable;
    if (!ReportChannelMap(options->ChannelMap))
        return kExitUnreadable;
    TScenario scenario;
    if (!LoadScenario(options->ScenarioFile, scenario))
        return kExitUnreadable;
    // Only a local file is played, by its absolute path; any other name is told as typed.
    const QString film = LocalRegularFile(scenario.LeftFileName);
    if (film.isEmpty()) {
        PrintError(QStringLiteral("no such film: %1")
                       .arg(scenario.LeftFileName.isEmpty() ? QStringLiteral("(none named)")
                                                            : scenario.LeftFileName));
        return kExitUnreadable;
    }
    if (!options->Headless && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        PrintError(QStringLiteral("no display to show the film on; use --headless"));
        return kExitUsage;
    }
    // The player library is loaded only now, and before any output is opened.
    if (!MpvAvailable()) {
        PrintError(EnglishMessage(MpvUnavailableReason()) + QStringLiteral("; nothing played"));
        return kExitUnreadable;
    }
    QString problem;
    // The first destination is checked and opened before the show; sACN's group stands for
    // the destination when none is given.
    const QString first =
        options->Destinations.isEmpty()
            ? TUdpEndpoint::AddressText(SacnMulticastAddress(PlaySacnUniverse(*options)))
            : options->Destinations.front();
    const std::unique_ptr<TPlayOutput> output =
        PreparePlayOutput(first, options->Port, options->BindAddress, problem);
    if (!output) {
        PrintError(problem + QStringLiteral("; nothing played"));
        return kExitUnreadable;
    }
    TShowRunner runner(*options, std::move(scenario), film, *output);
    return runner.Run();
}
