// The desktop program as a process on a private X server: one per user, a second start hands
// over and touches nothing, the signals of a shutdown close it in order, and kinetra-cli play
// keeps out of its show unless forced. Frames are received on the program's port at a loopback
// address of this run's own, so that suites run side by side on one machine do not hear each
// other's programs, and told apart by a universe nobody else uses.

#include "support/FileWriting.h"
#include "support/LoopbackAddress.h"
#include "support/ProcessSignal.h"
#include "support/TempHome.h"
#include "support/WaitFor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <array>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr uint16_t kProgramPort = 6454;
constexpr int kUniverse = 77;

const QByteArray& destination()
{
    return OwnLoopbackAddress();
}

// The settings of a program whose output is on, sent to destination().
QByteArray outputSettings(const char* more = "")
{
    return "\"Enabled\"=dword:00000001\n\"Mask\"=\"" + destination() + "\"\n" + more;
}

QByteArray readFile(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Channel 1 at 200 for the first 4 s of the film.
QByteArray seatsScenario(const QByteArray& film)
{
    return "<?xml version=\"1.0\"?><Scenario><Title>Fotele</Title><LeftFileName>" + film +
           "</LeftFileName><TimeLinePanels><TimeLinePanel><Sections>"
           "<Section><StartPosition>0</StartPosition><EndPosition>4000</EndPosition>"
           "<DmxChannel>1</DmxChannel><OriginalLength>4000</OriginalLength><PointList>"
           "<Point><Position>0</Position><Value>200</Value></Point>"
           "<Point><Position>4000</Position><Value>200</Value></Point>"
           "</PointList></Section></Sections></TimeLinePanel></TimeLinePanels>"
           "</Scenario>";
}

bool mapsLibmpv(const QProcess& process)
{
    return readFile(QStringLiteral("/proc/%1/maps").arg(process.processId())).contains("libmpv");
}

// ArtDmx frames of one universe arriving at destination() on the program's port; the port is
// shared with the program's own socket, as Art-Net programs share it.
class TUniverseReceiver
{
public:
    TUniverseReceiver()
    {
        m_socket = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
        const int on = 1;
        setsockopt(m_socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_port = htons(kProgramPort);
        inet_pton(AF_INET, destination().constData(), &at.sin_addr);
        m_bound = bind(m_socket, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0;
    }
    ~TUniverseReceiver() { close(m_socket); }
    bool Bound() const { return m_bound; }

    void Poll()
    {
        uint8_t buffer[600];
        ssize_t size;
        while ((size = recv(m_socket, buffer, sizeof buffer, 0)) > 0) {
            if (size == 530 && std::memcmp(buffer, "Art-Net\0\x00\x50", 10) == 0 &&
                (buffer[14] | buffer[15] << 8) == kUniverse) {
                std::array<uint8_t, 512> data{};
                std::memcpy(data.data(), buffer + 18, 512);
                Frames.push_back(data);
            }
        }
    }
    std::vector<std::array<uint8_t, 512>> Frames;

private:
    int m_socket = -1;
    bool m_bound = false;
};

// The seats scenario's channel 1 at 200 on the wire: its show runs.
bool showValuesCame(TUniverseReceiver& receiver)
{
    return WaitFor(
        [&] {
            receiver.Poll();
            return !receiver.Frames.empty() && receiver.Frames.back()[0] == 200;
        },
        20'000);
}

// Reads the frames while the program ends: the socket holds about 3 s of them, and a busy
// machine's shutdown can take longer. True when it ended in time.
bool endedReceiving(QProcess& program, TUniverseReceiver& receiver, int timeoutMs)
{
    const bool ended = WaitFor(
        [&] {
            receiver.Poll();
            return program.state() == QProcess::NotRunning;
        },
        timeoutMs);
    receiver.Poll();
    return ended;
}

class DesktopProgramTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "test_desktop";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }

    void SetUp() override
    {
        // The program logs beside itself: a copy of its own.
        ASSERT_TRUE(QDir().mkpath(m_dir.filePath("bin")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KINETRA_PROGRAM), program()));
        settingsFile = TestHomeFolder() + "/config/Brevon/Kinetra.reg";
        QDir().mkpath(TestHomeFolder() + "/config/Brevon");
        QFile::remove(settingsFile);
    }

    QString program() const { return m_dir.filePath("bin/kinetra"); }
    QString logFile() const { return m_dir.filePath("bin/kinetra_log.txt"); }
    static QString journalFile() { return TestHomeFolder() + "/data/Brevon/Kinetra/shows.log"; }

    void writeSettings(const QByteArray& artNet)
    {
        QFile file(settingsFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("Windows Registry Editor Version 5.00\n\n"
                   "[HKEY_CURRENT_USER\\Software\\Brevon\\Kinetra\\ArtNet]\n" +
                   artNet);
    }

    // The arguments as raw bytes, which QProcess's QString arguments cannot carry: a shell
    // prints each from octal and becomes the program.
    void startWithBytes(QProcess& process, const QList<QByteArray>& extra)
    {
        QString script = QStringLiteral("exec \"$0\" --no-splash");
        for (const QByteArray& argument : extra) {
            script += QStringLiteral(" \"$(printf '");
            for (const char byte : argument)
                script += QStringLiteral("\\%1").arg(uint(uchar(byte)), 3, 8, QLatin1Char('0'));
            script += QStringLiteral("')\"");
        }
        start(process, {}, {QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, program()}});
        ASSERT_TRUE(
            WaitFor([&] { return readFile(logFile()).contains("Application started"); }, 15'000));
    }

    // launcher: another program and its arguments that start this one.
    void start(QProcess& process, const QStringList& extra = {},
               const std::pair<QString, QStringList>& launcher = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("KINETRA_PROGRAM_DIR", QStringLiteral(KINETRA_FACTORY_DATA));
        environment.insert("XDG_CONFIG_HOME", TestHomeFolder() + "/config");
        environment.insert("XDG_DATA_HOME", TestHomeFolder() + "/data");
        environment.insert("XDG_RUNTIME_DIR", TestHomeFolder());
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        if (launcher.first.isEmpty())
            process.start(program(), QStringList{QStringLiteral("--no-splash")} + extra);
        else
            process.start(launcher.first, launcher.second);
        ASSERT_TRUE(process.waitForStarted(5000));
    }

    // Started, and its log written: the window is being made. The log of an earlier run
    // goes first, so its line is not taken for this one's.
    void startAndWait(QProcess& process, const QStringList& extra = {})
    {
        QFile::remove(logFile());
        start(process, extra);
        ASSERT_TRUE(
            WaitFor([&] { return readFile(logFile()).contains("Application started"); }, 15'000));
    }

    // The output on (universe 77, 20 frames a second) and the seats scenario, whose file name
    // it gives.
    QString writeSeatsShow()
    {
        writeSettings(
            outputSettings("\"Universe\"=dword:0000004d\n\"Frequency\"=dword:00000014\n"));
        const QString scenario = m_dir.filePath("fotele.scr");
        WriteFile(scenario, seatsScenario(KINETRA_E2E_FILM));
        return scenario;
    }

    // The program started with the scenario, until its show's values are on the wire.
    void startShow(QProcess& process, TUniverseReceiver& receiver, const QString& scenario)
    {
        startAndWait(process, {scenario});
        ASSERT_TRUE(showValuesCame(receiver)) << "the show's values never came";
    }

    // A scenario of the test film and nothing else.
    QString writeFilmScenario(const QString& name) const
    {
        const QString scenario = m_dir.filePath(name);
        WriteFile(scenario, "<?xml version=\"1.0\"?><Scenario><LeftFileName>" KINETRA_E2E_FILM
                            "</LeftFileName></Scenario>");
        return scenario;
    }

    QTemporaryDir m_dir;
    QString settingsFile;
};

TEST_F(DesktopProgramTest, ASecondStartHandsOverAndTouchesNoLogOrSetting)
{
    writeSettings("\"Enabled\"=dword:00000000\n");
    QProcess first;
    startAndWait(first);
    const QByteArray log = readFile(logFile());
    const QByteArray engineLog = readFile(m_dir.filePath("bin/ArtNet_log.txt"));
    const QByteArray settings = readFile(settingsFile);

    QProcess second;
    start(second);
    ASSERT_TRUE(second.waitForFinished(15'000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);

    // The running one was asked for its window, and nothing of it was started anew.
    EXPECT_TRUE(
        WaitFor([&] { return readFile(logFile()).contains("window brought to the front"); }, 5000));
    EXPECT_TRUE(readFile(logFile()).startsWith(log)) << "the log was started anew";
    EXPECT_TRUE(readFile(m_dir.filePath("bin/ArtNet_log.txt")).startsWith(engineLog));
    EXPECT_EQ(readFile(settingsFile), settings);
    EXPECT_EQ(first.state(), QProcess::Running);

    ASSERT_TRUE(SignalProcess(first, SIGTERM)) << "the program has ended already";
    ASSERT_TRUE(first.waitForFinished(15'000));
}

// "kinetra FILE.scr" while the program runs: the running program opens the file for
// projection, as "Odtwórz" does; a name relative to the second start's folder is found.
TEST_F(DesktopProgramTest, ASecondStartWithAFileOpensItInTheRunningProgram)
{
    writeSettings(outputSettings("\"Universe\"=dword:0000004d\n\"Frequency\"=dword:00000014\n"));
    WriteFile(m_dir.filePath("fotele.scr"), seatsScenario(KINETRA_E2E_FILM));
    TUniverseReceiver receiver;
    ASSERT_TRUE(receiver.Bound());
    QProcess first;
    startAndWait(first);

    QProcess second;
    second.setWorkingDirectory(m_dir.path());
    start(second, {QStringLiteral("fotele.scr")});
    ASSERT_TRUE(second.waitForFinished(15'000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(showValuesCame(receiver))
        << "the show's values never came: " << readFile(logFile()).constData();
    ASSERT_TRUE(SignalProcess(first, SIGTERM)) << "the program has ended already";
    ASSERT_TRUE(first.waitForFinished(15'000));
}

// Another local user makes the victim's runtime folder first (TMPDIR shared, no
// XDG_RUNTIME_DIR), holds "Kinetra.lock" naming a process of the victim's and announces an
// output. The desktop program refuses the folder, naming it, and signals nobody; the CLI's
// show refuses it too unless forced.
TEST_F(DesktopProgramTest, AnotherUsersRuntimeFolderIsRefusedAndNoProcessIsSignalled)
{
    if (::getuid() != 0 || !QFile::exists(QStringLiteral("/usr/bin/setpriv")))
        GTEST_SKIP() << "needs root and setpriv to act as a second user";
    QTemporaryDir shared;
    ASSERT_EQ(::chmod(QFile::encodeName(shared.path()).constData(), 01777), 0);
    const QString folder = shared.path() + QStringLiteral("/kinetra-%1").arg(::getuid());
    QProcess victim; // a process of the victim's that a SIGUSR1 would end
    victim.start(QStringLiteral("sleep"), {QStringLiteral("600")});
    ASSERT_TRUE(victim.waitForStarted(5000));
    QProcess attacker;
    attacker.start(QStringLiteral("/usr/bin/setpriv"),
                   {"--reuid=65534", "--regid=65534", "--clear-groups", "/bin/sh", "-c",
                    "mkdir -m 0777 \"$0\" && echo \"$1\" > \"$0/Kinetra.lock\" && "
                    "printf '1\\n255.255.255.255\\n6454\\n' > \"$0/Kinetra.output\" && "
                    "exec flock \"$0/Kinetra.lock\" cat",
                    folder, QString::number(victim.processId())});
    ASSERT_TRUE(attacker.waitForStarted(5000));
    ASSERT_TRUE(WaitFor([&] { return readFile(folder + "/Kinetra.output").size() > 0; }, 10'000));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("XDG_RUNTIME_DIR");
    environment.insert("TMPDIR", shared.path());
    environment.insert("KINETRA_PROGRAM_DIR", QStringLiteral(KINETRA_FACTORY_DATA));
    environment.insert("XDG_CONFIG_HOME", TestHomeFolder() + "/config");
    environment.insert("XDG_DATA_HOME", TestHomeFolder() + "/data");
    QProcess desktop;
    desktop.setProcessEnvironment(environment);
    desktop.start(program(), {QStringLiteral("--no-splash")});
    ASSERT_TRUE(desktop.waitForStarted(5000));
    QByteArray said;
    // It says why and waits in its dialog, which a shutdown closes; it must not have started
    // or signalled anything.
    EXPECT_TRUE(WaitFor(
        [&] {
            said += desktop.readAllStandardError();
            return said.contains("należy do innego użytkownika (nr 65534)");
        },
        15'000))
        << said.constData();
    EXPECT_TRUE(said.contains(QFile::encodeName(folder))) << said.constData();
    EXPECT_FALSE(QFile::exists(logFile())) << "the program started all the same";
    ASSERT_TRUE(SignalProcess(desktop, SIGTERM)) << "the program has ended already";
    ASSERT_TRUE(desktop.waitForFinished(15'000)) << "a shutdown does not close its dialog";
    EXPECT_EQ(desktop.exitCode(), 1);

    WriteFile(m_dir.filePath("pokaz.scr"),
              "<?xml version=\"1.0\"?><Scenario><LeftFileName>" KINETRA_E2E_FILM
              "</LeftFileName></Scenario>");
    QProcess cli;
    cli.setProcessEnvironment(environment);
    cli.start(QStringLiteral(KINETRA_CLI),
              {"play", m_dir.filePath("pokaz.scr"), "--dest", "127.0.0.2", "--bind", "127.0.0.1",
               "--universe", "78", "--interval", "20", "--headless"});
    ASSERT_TRUE(cli.waitForFinished(20'000));
    const QString message = QString::fromUtf8(cli.readAllStandardError());
    EXPECT_EQ(cli.exitCode(), 1);
    EXPECT_TRUE(message.contains(folder)) << message.toStdString();
    EXPECT_TRUE(message.contains("belongs to another user (uid 65534)")) << message.toStdString();

    EXPECT_EQ(victim.state(), QProcess::Running) << "a process was signalled by a file's word";
    victim.kill();
    victim.waitForFinished(5000);
    attacker.closeWriteChannel(); // its cat ends, and the lock with it
    EXPECT_TRUE(attacker.waitForFinished(5000));
}

// A shutdown, a service stop, Ctrl+C in its terminal, a closed terminal: the program closes as
// through its own close path (also with the first-run question open), sends zeros last and
// saves its settings and its work screen.
TEST_F(DesktopProgramTest, ShutdownSignalsCloseInOrderWithZerosAndSavedSettings)
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        writeSettings(
            outputSettings("\"Universe\"=dword:0000004d\n\"Frequency\"=dword:00000014\n"));
        TUniverseReceiver receiver;
        ASSERT_TRUE(receiver.Bound());
        QProcess desktop;
        startAndWait(desktop);
        ASSERT_TRUE(WaitFor(
            [&] {
                receiver.Poll();
                return !receiver.Frames.empty();
            },
            15'000));

        ASSERT_TRUE(SignalProcess(desktop, signal)) << "the program has ended already";
        ASSERT_TRUE(endedReceiving(desktop, receiver, 15'000));
        EXPECT_EQ(desktop.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(desktop.exitCode(), 0);
        EXPECT_EQ(receiver.Frames.back(), (std::array<uint8_t, 512>{}));
        // Saved at the end: the recent-files key and the values read stay.
        const QByteArray saved = readFile(settingsFile);
        EXPECT_TRUE(saved.contains("\\RecentFiles]")) << saved.toStdString();
        EXPECT_TRUE(saved.contains("\"Universe\"=dword:0000004d")) << saved.toStdString();
        // The work screen too, as at every close.
        const QString layout = TestHomeFolder() + "/data/Brevon/Kinetra/layout.xml";
        EXPECT_TRUE(readFile(layout).contains("ClientWidth")) << readFile(layout).toStdString();
        QFile::remove(layout);
    }
}

// Its standard output and error lead into a pipe nobody reads any more (a log reader that
// left): a shutdown during a show still sends zeros, the settings it cannot save (their lock
// is held elsewhere) are reported on the closed pipe, and the program ends with 0 instead of
// dying of SIGPIPE.
TEST_F(DesktopProgramTest, AClosedPipeOnItsOutputIsAnOrdinaryWriteError)
{
    const QString scenario = writeSeatsShow();
    TUniverseReceiver receiver;
    ASSERT_TRUE(receiver.Bound());
    // Both streams into a reader that has left (waited for); exec keeps the process id.
    QProcess desktop;
    QFile::remove(logFile());
    start(desktop, {},
          {QStringLiteral("/bin/bash"),
           {QStringLiteral("-c"),
            QStringLiteral("exec > >(true) 2>&1; wait $!; exec \"$0\" --no-splash \"$1\""),
            program(), scenario}});
    ASSERT_TRUE(showValuesCame(receiver)) << "the show's values never came";
    QProcess holder; // the settings' lock, held until the program has ended
    holder.start(QStringLiteral("flock"), {settingsFile + ".lock", QStringLiteral("cat")});
    ASSERT_TRUE(holder.waitForStarted(5000));

    ASSERT_TRUE(SignalProcess(desktop, SIGTERM)) << "the program has ended already";
    ASSERT_TRUE(endedReceiving(desktop, receiver, 20'000));
    EXPECT_EQ(desktop.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(desktop.exitCode(), 0);
    EXPECT_TRUE(readFile(logFile()).contains("Nie można zapisać ustawień"))
        << readFile(logFile()).constData();
    EXPECT_EQ(receiver.Frames.back(), (std::array<uint8_t, 512>{})) << "the last frame stayed";
    holder.closeWriteChannel();
    EXPECT_TRUE(holder.waitForFinished(5000));
}

// A show open on the projection monitor (its values at film time 0 already on the wire): the
// signal stops it, and the devices get zeros before the program ends; a kill during the next
// show leaves the journal as the first left it.
TEST_F(DesktopProgramTest, AShutdownDuringAShowLeavesZerosAndAKillLeavesTheJournalWhole)
{
    const QString scenario = writeSeatsShow();
    TUniverseReceiver receiver;
    ASSERT_TRUE(receiver.Bound());
    QProcess desktop;
    ASSERT_NO_FATAL_FAILURE(startShow(desktop, receiver, scenario));

    ASSERT_TRUE(SignalProcess(desktop, SIGTERM)) << "the program has ended already";
    ASSERT_TRUE(endedReceiving(desktop, receiver, 15'000));
    EXPECT_EQ(desktop.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(desktop.exitCode(), 0);
    EXPECT_EQ(receiver.Frames.back(), (std::array<uint8_t, 512>{})) << "the last frame stayed";

    // The show's journal line: started from the command line, stopped by the signal.
    const QList<QByteArray> lines = readFile(journalFile()).trimmed().split('\n');
    const QByteArray& line = lines.last();
    EXPECT_TRUE(line.contains("\"title\":\"Fotele\"")) << line.constData();
    EXPECT_TRUE(line.contains("\"startedBy\":\"commandLine\"")) << line.constData();
    EXPECT_TRUE(line.contains("\"ending\":\"signal\"")) << line.constData();
    EXPECT_TRUE(line.contains("\"reason\":\"SIGTERM\"")) << line.constData();
    EXPECT_FALSE(line.contains("\"framesSent\":0,")) << line.constData();

    // Killed outright during the next show, the program writes nothing more, and the lines of
    // the shows before stay whole, each read back by `report`.
    const QByteArray before = readFile(journalFile());
    const qsizetype shows = before.count('\n');
    receiver.Frames.clear();
    QProcess killed;
    ASSERT_NO_FATAL_FAILURE(startShow(killed, receiver, scenario));
    ASSERT_TRUE(SignalProcess(killed, SIGKILL)) << "the program has ended already";
    ASSERT_TRUE(killed.waitForFinished(15'000));
    EXPECT_EQ(killed.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(readFile(journalFile()), before) << "the killed show added or changed a line";

    const QString cliCopy = m_dir.filePath("bin/kinetra-cli"); // logs, if at all, beside itself
    ASSERT_TRUE(QFile::copy(QStringLiteral(KINETRA_CLI), cliCopy));
    QProcess report;
    report.setProcessEnvironment(killed.processEnvironment());
    report.start(cliCopy, {QStringLiteral("report"), QStringLiteral("--json")});
    ASSERT_TRUE(report.waitForFinished(15'000));
    EXPECT_EQ(report.exitCode(), 0);
    EXPECT_TRUE(report.readAllStandardError().isEmpty()) << "a line was taken for damaged";
    const QJsonObject read = QJsonDocument::fromJson(report.readAllStandardOutput()).object();
    EXPECT_EQ(read["shows"].toArray().size(), shows);
    EXPECT_TRUE(read["skipped"].toArray().isEmpty());
    EXPECT_EQ(read["shows"].toArray().last()["ending"].toString(), QStringLiteral("signal"));
}

// A film that cannot be opened never arms the output: not one frame carries the show's
// values, and the journal says why the show did not run.
TEST_F(DesktopProgramTest, AFilmThatCannotBeOpenedLeavesTheDevicesAtRest)
{
    writeSettings(outputSettings("\"Universe\"=dword:0000004d\n\"Frequency\"=dword:00000014\n"));
    const QString film = m_dir.filePath("zepsuty.mp4");
    WriteFile(film, QByteArray(4096, 'x'));
    const QString scenario = m_dir.filePath("zepsuty.scr");
    WriteFile(scenario, seatsScenario(film.toUtf8()));
    TUniverseReceiver receiver;
    ASSERT_TRUE(receiver.Bound());
    QFile::remove(journalFile());
    QProcess desktop;
    startAndWait(desktop, {scenario});
    ASSERT_TRUE(
        WaitFor([&] { return readFile(journalFile()).contains("\"ending\":\"error\""); }, 20'000))
        << readFile(journalFile()).constData();
    // The rest frames keep coming meanwhile (four after a change, then one a second).
    ASSERT_TRUE(WaitFor(
        [&] {
            receiver.Poll();
            return receiver.Frames.size() >= 5;
        },
        10'000));
    for (const auto& frame : receiver.Frames)
        ASSERT_EQ(frame, (std::array<uint8_t, 512>{})) << "a frame of the failed show went out";
    EXPECT_TRUE(readFile(journalFile()).contains("zepsuty.mp4"));

    ASSERT_TRUE(SignalProcess(desktop, SIGTERM));
    ASSERT_TRUE(desktop.waitForFinished(15'000));
}

// "kinetra FILE.scr" with a name and a folder that are not UTF-8: the scenario opens, and
// the film beside it (stored by its bare name) plays, so the show's values come.
TEST_F(DesktopProgramTest, ACommandLineScenarioWhoseNameIsNotUtf8OpensForProjection)
{
    writeSettings(outputSettings("\"Universe\"=dword:0000004d\n\"Frequency\"=dword:00000014\n"));
    const QByteArray folder = QFile::encodeName(m_dir.path()) + "/\xff\xfe-pokazy";
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    ASSERT_EQ(::symlink(KINETRA_E2E_FILM, (folder + "/film.mp4").constData()), 0);
    const QByteArray scenario = folder + "/\xff\xfe-fotele.scr";
    {
        QFile file;
        const int fd = ::open(scenario.constData(), O_WRONLY | O_CREAT, 0600);
        ASSERT_TRUE(file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
        file.write(seatsScenario("film.mp4"));
    }
    TUniverseReceiver receiver;
    ASSERT_TRUE(receiver.Bound());
    QProcess desktop;
    startWithBytes(desktop, {scenario});
    const bool shown = showValuesCame(receiver);
    ASSERT_TRUE(SignalProcess(desktop, SIGTERM)) << "the program has ended already";
    EXPECT_TRUE(desktop.waitForFinished(15'000));
    std::filesystem::remove_all(folder.toStdString()); // beyond what QTemporaryDir can name
    EXPECT_TRUE(shown) << "the show's values never came: " << readFile(logFile()).constData();
}

// The video stack costs the start a few hundred shared libraries: a start without a show runs
// its work screen without it, and the first show loads it.
TEST_F(DesktopProgramTest, TheVideoLibraryIsLoadedForTheFirstShowOnly)
{
    writeSettings("\"Enabled\"=dword:00000000\n");
    const QString scenario = writeFilmScenario("film.scr");
    {
        QProcess desktop;
        startAndWait(desktop);
        // A second start is answered from the event loop: the window is up by then.
        QProcess second;
        start(second);
        ASSERT_TRUE(second.waitForFinished(15'000));
        ASSERT_TRUE(WaitFor(
            [&] { return readFile(logFile()).contains("window brought to the front"); }, 5000));
        EXPECT_FALSE(mapsLibmpv(desktop)) << "libmpv loaded without a show";
        ASSERT_TRUE(SignalProcess(desktop, SIGTERM)) << "the program has ended already";
        ASSERT_TRUE(desktop.waitForFinished(15'000));
    }
    QProcess desktop;
    startAndWait(desktop, {scenario});
    EXPECT_TRUE(WaitFor([&] { return mapsLibmpv(desktop); }, 15'000)) << "the show has no player";
    ASSERT_TRUE(SignalProcess(desktop, SIGTERM)) << "the program has ended already";
    ASSERT_TRUE(desktop.waitForFinished(15'000));
}

// Without a usable libmpv (one lacking its functions, found first on the library path) a show
// opens without its film and the reason reaches the log (and a dialog, most likely open when
// the signal comes); a shutdown then still closes the program in order.
TEST_F(DesktopProgramTest, WithoutAUsableLibmpvTheShowSaysWhyAndTheProgramClosesInOrder)
{
    writeSettings("\"Enabled\"=dword:00000000\n");
    const QString scenario = writeFilmScenario("film.scr");
    qputenv("LD_LIBRARY_PATH", KINETRA_INCOMPLETE_MPV_DIR);
    QProcess desktop;
    startAndWait(desktop, {scenario});
    qunsetenv("LD_LIBRARY_PATH");
    EXPECT_TRUE(WaitFor(
        [&] {
            return readFile(logFile()).contains(
                "Nie można załadować biblioteki odtwarzacza libmpv: " KINETRA_INCOMPLETE_MPV_DIR
                "/libmpv.so.2: undefined symbol: mpv_create");
        },
        15'000));
    ASSERT_TRUE(SignalProcess(desktop, SIGTERM)) << "the program has ended already";
    ASSERT_TRUE(desktop.waitForFinished(15'000));
    EXPECT_EQ(desktop.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(desktop.exitCode(), 0);
}

TEST_F(DesktopProgramTest, CliPlayKeepsOutOfTheDesktopShowUnlessForced)
{
    writeSettings(outputSettings("\"Universe\"=dword:0000004d\n"));
    const QString scenario = writeFilmScenario("pokaz.scr");
    // The command line beside the program, in the same folder: each keeps its own engine log.
    const QString cliCopy = m_dir.filePath("bin/kinetra-cli");
    ASSERT_TRUE(QFile::copy(QStringLiteral(KINETRA_CLI), cliCopy));
    TUniverseReceiver sharer; // the program logs that it shares its port
    QProcess desktop;
    startAndWait(desktop);
    const QString engineLog = m_dir.filePath("bin/ArtNet_log.txt");
    ASSERT_TRUE(WaitFor([&] { return !readFile(engineLog).isEmpty(); }, 15'000));
    const QByteArray desktopLines = readFile(engineLog);
    // Answered once the program holds its lock, before its window is made.
    ASSERT_TRUE(
        WaitFor([&] { return QFile::exists(TestHomeFolder() + "/Kinetra.socket"); }, 15'000));

    const auto play = [&](const QStringList& extra, const QString& destination) {
        QProcess cli;
        cli.setProcessEnvironment(desktop.processEnvironment());
        cli.start(cliCopy,
                  QStringList{"play", scenario, "--dest", destination, "--bind", "127.0.0.1",
                              "--universe", "78", "--interval", "20", "--headless"} +
                      extra);
        EXPECT_TRUE(cli.waitForFinished(20'000));
        return std::make_pair(cli.exitCode(), QString::fromUtf8(cli.readAllStandardError()));
    };
    const auto [refused, message] = play({}, destination());
    EXPECT_EQ(refused, 1);
    EXPECT_TRUE(message.contains("--force")) << message.toStdString();
    EXPECT_TRUE(message.contains(destination() + ":6454")) << message.toStdString();

    EXPECT_EQ(play({"--force"}, destination()).first, 0);
    EXPECT_EQ(play({}, "127.0.0.3").first, 0) << "another destination is not the desktop's";
    EXPECT_TRUE(readFile(engineLog).startsWith(desktopLines)) << "the desktop's log was restarted";
    EXPECT_TRUE(QFile::exists(m_dir.filePath("bin/kinetra-cli_ArtNet_log.txt")));

    ASSERT_TRUE(SignalProcess(desktop, SIGTERM)) << "the program has ended already";
    ASSERT_TRUE(desktop.waitForFinished(15'000));
}

} // namespace
