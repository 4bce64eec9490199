#include "PlayCommand.h"

#include "PlayOptions.h"
#include "PlayStatus.h"
#include "scenario/DmxFrame.h"
#include "scenario/ScenarioFile.h"
#include "show/ArtNetShowOutput.h"
#include "show/ArtNetThread.h"
#include "show/MpvPlayer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

int s_signalPipe[2] = {-1, -1};

void onSignal(int signal)
{
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = write(s_signalPipe[1], &byte, 1);
}

void printError(const QString& text)
{
    std::fprintf(stderr, "kinetra-cli play: %s\n", text.toLocal8Bit().constData());
}

int terminalWidth()
{
    winsize size{};
    return ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 ? size.ws_col : 100;
}

class TShowRunner
{
public:
    TShowRunner(const TPlayOptions& options, const TScenario& scenario)
        : m_options(options), m_scenario(scenario),
          m_engine(TArtNetOptions{options.Port, true, options.Universe, options.Interval,
                                  options.Destination, options.BindAddress}),
          m_output(m_engine), m_player(TMpvPlayerOptions{options.Headless ? TVideoOutput::None
                                                                          : TVideoOutput::OwnWindow,
                                                         options.Screen, !options.Headless},
                                       [](const QString& line) { printError(line); }),
          m_composer(BuildOutputList(scenario.TimeLinePanels)), m_tty(isatty(STDOUT_FILENO))
    {
    }

    int Run()
    {
        if (!m_player.IsValid())
            return 1;
        watchSignals();
        connectPlayer();
        ArmShowOutput(m_output, m_scenario);
        std::printf("%s: %s -> %s:%u, universe %u, co %u ms\n",
                    m_scenario.Title.toLocal8Bit().constData(),
                    m_scenario.LeftFileName.toLocal8Bit().constData(),
                    m_options.Destination.toLocal8Bit().constData(), m_options.Port,
                    m_options.Universe, m_options.Interval);
        m_player.AutoStartPlayer = false;
        m_player.PlayerFileName = m_scenario.LeftFileName;
        m_player.PlayerForcedCodec = m_scenario.ForceCodecName;
        m_player.SynchronizationRole = sr_Master;
        m_player.Synchronized = true;
        if (!m_player.OpenPlayer())
            return finishNow(1);
        if (m_options.StartPaused)
            watchKeyboard();
        else
            m_player.RunPlayer();

        QTimer status;
        QObject::connect(&status, &QTimer::timeout, [this] { printStatus(false); });
        status.start(m_tty ? 200 : 1000);
        return QCoreApplication::exec();
    }

private:
    void connectPlayer()
    {
        m_player.OnPlayerOpened = [this](TVideoPlayer& p) {
            m_totalTime = FilmTimeOfPosition(p.Duration());
        };
        m_player.OnFrameProgress = [this](TVideoPlayer&, uint32_t, int64_t time, int64_t) {
            m_filmTime = FilmTimeOfPosition(time);
            m_output.SetFilmTime(m_filmTime);
        };
        m_player.OnPlayerEndOfStream = [this](TVideoPlayer&) { finish(0); };
        m_player.OnPlayerError = [this](TVideoPlayer&, const QString&) { finish(1); };
    }

    void watchSignals()
    {
        if (pipe(s_signalPipe) != 0)
            return;
        m_signals = std::make_unique<QSocketNotifier>(s_signalPipe[0], QSocketNotifier::Read);
        QObject::connect(m_signals.get(), &QSocketNotifier::activated, [this] {
            char signal = 0;
            if (read(s_signalPipe[0], &signal, 1) == 1)
                finish(128 + signal);
        });
        struct sigaction action
        {
        };
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, nullptr);
        sigaction(SIGTERM, &action, nullptr);
    }

    void watchKeyboard()
    {
        std::printf("Enter: start / pauza\n");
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
            return QStringLiteral("odtwarzanie");
        case ps_Paused:
            return QStringLiteral("pauza");
        case ps_Stopped:
            return QStringLiteral("zatrzymany");
        case ps_Closed:
            break;
        }
        return QStringLiteral("zamknięty");
    }

    void printStatus(bool last)
    {
        TDmxFrame frame{};
        if (!m_finishing)
            m_composer.Compose(m_filmTime, frame);
        const TPlayStatus status{m_scenario.Title, m_filmTime, m_totalTime, stateText()};
        const QByteArray line =
            FormatPlayStatus(status, frame, m_tty ? terminalWidth() - 1 : 0).toLocal8Bit();
        if (m_tty)
            std::printf("\r\033[K%s%s", line.constData(), last ? "\n" : "");
        else
            std::printf("%s\n", line.constData());
        std::fflush(stdout);
    }

    // Closes the film and disarms, then gives the engine time to send its zeros.
    void finish(int code)
    {
        if (m_finishing)
            return;
        printStatus(true);
        m_finishing = true;
        m_player.StopComponent();
        DisarmShowOutput(m_output);
        QTimer::singleShot(2 * m_options.Interval + 100, [code] { QCoreApplication::exit(code); });
    }

    int finishNow(int code)
    {
        DisarmShowOutput(m_output);
        return code;
    }

    const TPlayOptions m_options;
    const TScenario m_scenario;
    TArtNetThread m_engine;
    TArtNetShowOutput m_output;
    TMpvPlayer m_player;
    const TDmxComposer m_composer;
    const bool m_tty;
    std::unique_ptr<QSocketNotifier> m_signals;
    std::unique_ptr<QSocketNotifier> m_keyboard;
    int64_t m_filmTime = 0;
    int64_t m_totalTime = 0;
    bool m_finishing = false;
};

} // namespace

int RunPlayCommand(const QStringList& arguments)
{
    QString error;
    const std::optional<TPlayOptions> options = ParsePlayOptions(arguments, error);
    if (!options) {
        printError(error);
        std::fprintf(stderr, "%s\n", kPlayUsage);
        return 1;
    }
    if (!QFileInfo(options->ScenarioFile).isFile()) {
        printError(QStringLiteral("nie znaleziono pliku: %1").arg(options->ScenarioFile));
        return 1;
    }
    TScenario scenario;
    if (!ReadScenario(options->ScenarioFile, scenario)) {
        printError(QStringLiteral("nie można odczytać scenariusza: %1").arg(options->ScenarioFile));
        return 1;
    }
    if (!QFileInfo(scenario.LeftFileName).isFile()) {
        printError(QStringLiteral("nie znaleziono filmu: %1")
                       .arg(scenario.LeftFileName.isEmpty() ? QStringLiteral("(brak)")
                                                            : scenario.LeftFileName));
        return 1;
    }
    if (!options->Headless && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        printError(QStringLiteral("brak ekranu do wyświetlenia filmu; użyj --headless"));
        return 1;
    }
    TShowRunner runner(*options, scenario);
    return runner.Run();
}
