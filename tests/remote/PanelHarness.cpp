// The remote control's server over a simulated show, for the web panel's browser test: two
// shows; a started one plays at once, its time running with the clock; pause, resume and
// abort as the player window's buttons, the emergency stop as abort that says so. Prints
// "PORT <http port> KEY <key>" once it listens on 127.0.0.1 and runs until its standard input
// closes. With --hash KEY it only prints the key's hash as the settings file stores it, for
// the desktop program's browser test.
#include "core/PasswordHash.h"
#include "remote/RemoteAccessKey.h"
#include "remote/RemoteService.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <cstdio>
#include <unistd.h>

namespace {

class TSimulatedShow final : public IRemoteControl
{
public:
    TRemoteState State() const override
    {
        TRemoteState state = m_state;
        if (state.Show == TRemoteShowState::Playing)
            state.FilmTime = m_timeBefore + double(m_clock.elapsed()) / 1000.0;
        return state;
    }
    QList<TRemoteShowEntry> Shows() const override
    {
        return {{QStringLiteral("Rejs"), QStringLiteral("/shows/rejs.scr")},
                {QStringLiteral("Łódź podwodna"), QStringLiteral("/shows/lodz.scr")}};
    }
    TShowStartAnswer StartShow(const QString& fileName) override
    {
        if (m_state.Show != TRemoteShowState::Idle &&
            m_state.Show != TRemoteShowState::EmergencyStopped)
            return TShowStartAnswer::OutputArmed;
        m_state = {TRemoteShowState::Playing,
                   fileName.section('/', -1),
                   "film.mp4",
                   0,
                   60,
                   true,
                   QString()};
        m_timeBefore = 0;
        m_clock.start();
        return TShowStartAnswer::Posted;
    }
    void Pause() override
    {
        m_state.FilmTime = State().FilmTime;
        m_state.Show = TRemoteShowState::Paused;
    }
    void Resume() override
    {
        m_timeBefore = m_state.FilmTime;
        m_clock.start();
        m_state.Show = TRemoteShowState::Playing;
    }
    void Abort() override { m_state = {}; }
    void EmergencyStop(const QString&) override
    {
        m_state = {};
        m_state.Show = TRemoteShowState::EmergencyStopped;
    }

private:
    TRemoteState m_state;
    double m_timeBefore = 0;
    QElapsedTimer m_clock;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--hash") == 0) {
        std::printf("%s\n", qPrintable(HashPassword(QString::fromLatin1(argv[2]))));
        return 0;
    }
    TSimulatedShow show;
    TRemoteService service(
        show, [](const QString& line) { std::fprintf(stderr, "%s\n", qPrintable(line)); });
    const QString key = NewRemoteAccessKey();
    TRemoteSettings settings;
    settings.Enabled = true;
    settings.HttpPort = 0;
    settings.OscPort = 0;
    settings.KeyHash = HashPassword(key);
    if (!service.Start(settings))
        return 1;
    std::printf("PORT %u KEY %s\n", unsigned(service.HttpPort()), qPrintable(key));
    std::fflush(stdout);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[256];
        if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            app.quit();
    });
    return app.exec();
}
