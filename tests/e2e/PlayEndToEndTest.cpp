// kinetra-cli play --headless of a scenario whose channels 1-2 carry the film time, received
// on 127.0.0.2 as the effect devices would receive it.

#include "ArtDmxCapture.h"
#include "support/ProcessSignal.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <signal.h>
#include <string.h>

namespace {

// A port free for TCP and UDP on 127.0.0.1 now: the remote control takes both.
uint16_t freeTcpAndUdpPort()
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        QTcpServer tcp;
        QUdpSocket udp;
        if (tcp.listen(QHostAddress::LocalHost, 0) &&
            udp.bind(QHostAddress::LocalHost, tcp.serverPort()))
            return tcp.serverPort();
    }
    return 0;
}

// Runs kinetra-cli play as a child process on a 4 s scenario and judges it by the datagrams that
// reach loopback addresses, the exit code and the printed output. A test opens its capture first
// and then calls play, which adds the fixture's arguments and hands over to run. There one loop
// both drains the sockets and watches the process, and the results stay in the fixture for the
// checks that follow. As each frame carries the film time as its value, a frame's arrival can be
// compared with the moment of the film it shows.
constexpr int kFilmMs = 4000;
constexpr int kIntervalMs = 20;
// Used only as a tolerance: one film frame is the step by which the carried time may lag.
constexpr int kFrameMs = 40;

class PlayEndToEndTest : public ::testing::Test
{
protected:
    // QCoreApplication keeps references to argc and argv, so they are static and outlive this
    // function. The check keeps a second instance from being made when another suite in the same
    // process already has one.
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "test_e2e";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }

    void SetUp() override
    {
        // Test processes running side by side get different ports in most cases: process 12345
        // takes 40000 + 12345 = 52345. The highest value is 59999, which leaves room for the sACN
        // test's port + 1.
        port = static_cast<uint16_t>(40000 + getpid() % 20000);
        scenario = dir.filePath(QStringLiteral("czas.scr"));
        writeScenario(QStringLiteral(KINETRA_E2E_FILM));
    }

    // Replaces the scenario under the same name, so a test can call it again with another film
    // before the next play.
    void writeScenario(const QString& film)
    {
        QFile file(scenario);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(FilmTimeScenario(film, kFilmMs));
    }

    // Built anew at every play, so a change to destination counts only if it is made before that
    // call.
    QStringList playArguments() const
    {
        return {QStringLiteral("play"),       scenario,
                QStringLiteral("--dest"),     destination,
                QStringLiteral("--bind"),     QStringLiteral("127.0.0.1"),
                QStringLiteral("--port"),     QString::number(port),
                QStringLiteral("--interval"), QString::number(kIntervalMs),
                QStringLiteral("--headless")};
    }

    // Runs the show and receives until it has ended (or the time is up), then a little more.
    // With interruptAtFilmMs the signal goes to the process once the wire has carried that
    // film time: where the show stands, whatever the machine's load made of its start.
    void play(TArtDmxCapture& capture, int interruptAtFilmMs = -1, const QStringList& extra = {},
              int signal = SIGINT)
    {
        const auto carried = [&capture, interruptAtFilmMs] {
            return interruptAtFilmMs >= 0 &&
                   std::any_of(capture.Frames.begin(), capture.Frames.end(),
                               [&](const TCapturedFrame& f) {
                                   return f.wide() > 0 && f.wide() >= interruptAtFilmMs;
                               });
        };
        run([&] { capture.Poll(); }, QStringLiteral(KINETRA_CLI), playArguments() + extra, carried,
            signal);
    }
    void play(const std::function<void()>& receive, const QStringList& extra = {})
    {
        run(receive, QStringLiteral(KINETRA_CLI), playArguments() + extra);
    }
    void run(const std::function<void()>& receive, const QString& program,
             const QStringList& arguments, std::function<bool()> interruptWhen = {},
             int signal = SIGINT)
    {
        QProcess cli;
        cli.setWorkingDirectory(workingDirectory);
        // The settings (the sACN CID) in the test's folder, never the user's.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           dir.filePath(QStringLiteral("config")));
        cli.setProcessEnvironment(environment);
        cli.start(program, arguments);
        ASSERT_TRUE(cli.waitForStarted(5000));
        const double start = SteadyMs();
        double endedAt = -1;
        while (SteadyMs() - start < 15'000 && (endedAt < 0 || SteadyMs() - endedAt < 300)) {
            receive();
            if (interruptWhen && interruptWhen()) {
                EXPECT_TRUE(SignalProcess(cli, signal)) << "the CLI has ended already";
                interruptWhen = {};
            }
            if (endedAt < 0 && cli.waitForFinished(0))
                endedAt = SteadyMs();
        }
        if (cli.state() != QProcess::NotRunning) {
            cli.kill();
            cli.waitForFinished(2000);
            FAIL() << "kinetra-cli play did not end";
        }
        exitCode = cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
        stdOut = QString::fromUtf8(cli.readAllStandardOutput());
        stdErr = QString::fromUtf8(cli.readAllStandardError());
    }

    // The show journal of this process's data folder, and its last line as an object.
    static QString journalFile()
    {
        return QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) +
               QStringLiteral("/Brevon/Kinetra/shows.log");
    }
    static QByteArray journalBytes()
    {
        QFile file(journalFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QJsonObject lastShow()
    {
        const QList<QByteArray> lines = journalBytes().trimmed().split('\n');
        return QJsonDocument::fromJson(lines.back()).object();
    }

    QTemporaryDir dir;
    QString scenario;
    QString destination = QStringLiteral("127.0.0.2");
    QString workingDirectory = QDir::currentPath();
    uint16_t port = 0;
    int exitCode = -1;
    QString stdOut;
    QString stdErr;
};

TEST_F(PlayEndToEndTest, TheWireCarriesTheFilmTimeThenZeros)
{
    TArtDmxCapture capture("127.0.0.2", port);
    ASSERT_TRUE(capture.Bound());
    play(capture);
    EXPECT_EQ(exitCode, 0) << stdOut.toStdString();

    const QJsonObject show = lastShow();
    EXPECT_EQ(show["ending"].toString(), QStringLiteral("end"));
    EXPECT_EQ(show["startedBy"].toString(), QStringLiteral("commandLine"));
    EXPECT_EQ(show["scenario"].toString(), scenario);
    EXPECT_EQ(show["film"].toString(), QStringLiteral(KINETRA_E2E_FILM));
    EXPECT_NEAR(show["filmTime"].toDouble(), kFilmMs, 2 * kFrameMs);
    EXPECT_GE(show["framesSent"].toDouble(), 60);
    EXPECT_EQ(show["framesFailed"].toDouble(), 0);
    EXPECT_GE(QDateTime::fromString(show["start"].toString(), Qt::ISODateWithMs)
                  .msecsTo(QDateTime::fromString(show["end"].toString(), Qt::ISODateWithMs)),
              kFilmMs);

    std::vector<TCapturedFrame> timed;
    for (const TCapturedFrame& f : capture.Frames)
        if (f.wide() > 0 && f.wide() < kFilmMs)
            timed.push_back(f);
    ASSERT_GE(timed.size(), 60u) << "frames carrying the film time";

    // The carried time never goes back (how closely it follows the wall clock is the show
    // benchmark's figure: a busy machine delays any frame).
    for (size_t i = 1; i < timed.size(); ++i)
        ASSERT_GE(timed[i].wide(), timed[i - 1].wide()) << "at " << i;

    // The end of the film: the last value is near its end, everything after is zeros.
    const auto last = std::find_if(capture.Frames.rbegin(), capture.Frames.rend(),
                                   [](const TCapturedFrame& f) { return !f.allZero(); });
    ASSERT_NE(last, capture.Frames.rend());
    EXPECT_GE(last->wide(), kFilmMs - 3 * kFrameMs);
    EXPECT_NE(last, capture.Frames.rbegin()) << "no zeros after the end";
}

// Under a channel map the film time goes out 300 ms early (lead time on its first channel),
// and channel 3, which no section drives, carries its rest value in every frame: before the
// film, during it and after its end.
TEST_F(PlayEndToEndTest, AChannelMapLeadsTheChannelsAndRestsTheOthers)
{
    const QString map = dir.filePath(QStringLiteral("channels.xml"));
    {
        QFile file(map);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\"?><Channels>"
                   "<Channel><DmxChannel>1</DmxChannel><LeadTime>300</LeadTime></Channel>"
                   "<Channel><DmxChannel>3</DmxChannel><RestValue>40</RestValue></Channel>"
                   "</Channels>");
    }
    TArtDmxCapture capture("127.0.0.2", port);
    ASSERT_TRUE(capture.Bound());
    play(capture, -1, {QStringLiteral("--channel-map"), map});
    EXPECT_EQ(exitCode, 0) << stdErr.toStdString();
    ASSERT_GE(capture.Frames.size(), 60u);
    int earliest = kFilmMs;
    for (const TCapturedFrame& f : capture.Frames) {
        ASSERT_EQ(f.data[2], 40) << "channel 3 left its rest value";
        if (f.wide() > 0)
            earliest = std::min(earliest, f.wide());
    }
    // From film time 0 on (the first value out may be of a later frame) 300 ms ahead.
    EXPECT_GE(earliest, 300) << "without the lead time it starts near 0";
    EXPECT_LE(earliest, 300 + 10 * kFrameMs);
    EXPECT_EQ(capture.Frames.back().wide(), 0);
}

TEST_F(PlayEndToEndTest, CtrlCAbortsDisarmedWithZerosAndCode130)
{
    TArtDmxCapture capture("127.0.0.2", port);
    ASSERT_TRUE(capture.Bound());
    play(capture, 1000);
    EXPECT_EQ(exitCode, 130);
    EXPECT_EQ(lastShow()["ending"].toString(), QStringLiteral("abort"));
    EXPECT_LT(lastShow()["filmTime"].toDouble(), kFilmMs * 3 / 4);
    ASSERT_FALSE(capture.Frames.empty());
    EXPECT_TRUE(capture.Frames.back().allZero());
    const auto carried = std::max_element(
        capture.Frames.begin(), capture.Frames.end(),
        [](const TCapturedFrame& a, const TCapturedFrame& b) { return a.wide() < b.wide(); });
    EXPECT_LT(carried->wide(), kFilmMs * 3 / 4) << "the film went on after Ctrl+C";
}

TEST_F(PlayEndToEndTest, AListOfNodesGetsEveryFrameEachAndZerosAtTheEnd)
{
    destination = QStringLiteral("127.0.0.2,127.0.0.3");
    // Both captures use the same port, since --port holds for every node in the list.
    TArtDmxCapture first("127.0.0.2", port);
    TArtDmxCapture second("127.0.0.3", port);
    ASSERT_TRUE(first.Bound() && second.Bound());
    play([&] {
        first.Poll();
        second.Poll();
    });
    EXPECT_EQ(exitCode, 0) << stdOut.toStdString();
    for (TArtDmxCapture* capture : {&first, &second}) {
        ASSERT_GE(capture->Frames.size(), 60u);
        EXPECT_TRUE(capture->Frames.back().allZero());
        EXPECT_TRUE(std::any_of(capture->Frames.begin(), capture->Frames.end(),
                                [](const TCapturedFrame& f) { return f.wide() > 1000; }));
    }
}

TEST_F(PlayEndToEndTest, AnSacnReceiverGetsTheShowAndTheStreamsEnd)
{
    const uint16_t sacnPort = static_cast<uint16_t>(port + 1);
    const QStringList extra = {QStringLiteral("--protocol"),  QStringLiteral("sacn"),
                               QStringLiteral("--sacn-port"), QString::number(sacnPort),
                               QStringLiteral("--universe"),  QStringLiteral("6")};
    TSacnCapture sacn("127.0.0.2", sacnPort);
    TArtDmxCapture artNet("127.0.0.2", port);
    ASSERT_TRUE(sacn.Bound() && artNet.Bound());
    play(
        [&] {
            sacn.Poll();
            artNet.Poll();
        },
        extra);
    EXPECT_EQ(exitCode, 0) << stdOut.toStdString();
    EXPECT_TRUE(artNet.Frames.empty()) << "sACN only";
    ASSERT_GE(sacn.Packets.size(), 60u);
    for (size_t i = 0; i < sacn.Packets.size(); ++i) {
        const TSacnCaptured& p = sacn.Packets[i];
        EXPECT_EQ(p.universe, 7) << "Art-Net universe 6 is sACN universe 7";
        EXPECT_EQ(p.sequence, static_cast<uint8_t>(sacn.Packets[0].sequence + i)) << "none lost";
    }
    EXPECT_TRUE(std::any_of(sacn.Packets.begin(), sacn.Packets.end(), [](const TSacnCaptured& p) {
        return p.frame.wide() > 1000 && !p.terminated;
    }));
    // the end: zeros, and the last three packets end the stream
    const size_t n = sacn.Packets.size();
    for (size_t i = n - 6; i < n; ++i) {
        EXPECT_TRUE(sacn.Packets[i].frame.allZero()) << i;
        EXPECT_EQ(sacn.Packets[i].terminated, i >= n - 3) << i;
    }
}

// Receivers see one source across shows: the CID stored in the settings at the first show is
// the next one's too. The packets come from a port of their own, on the universe and with the
// priority asked for, and the stream announces its universe.
TEST_F(PlayEndToEndTest, SacnKeepsItsCidAcrossShowsAndAnnouncesItsUniverse)
{
    const uint16_t sacnPort = static_cast<uint16_t>(port + 1);
    const QStringList extra = {
        "--protocol",      "sacn", "--sacn-port",     QString::number(sacnPort),
        "--sacn-universe", "300",  "--sacn-priority", "150"};
    std::vector<std::array<uint8_t, 16>> cids;
    for (int show = 0; show < 2; ++show) {
        TSacnCapture sacn("127.0.0.2", sacnPort);
        ASSERT_TRUE(sacn.Bound());
        play([&] { sacn.Poll(); }, extra);
        EXPECT_EQ(exitCode, 0) << stdErr.toStdString();
        ASSERT_FALSE(sacn.Packets.empty());
        for (const TSacnCaptured& p : sacn.Packets) {
            EXPECT_EQ(p.universe, 300);
            EXPECT_EQ(p.priority, 150);
            EXPECT_EQ(p.cid, sacn.Packets.front().cid);
            EXPECT_NE(p.sourcePort, port) << "not from the Art-Net port";
        }
        ASSERT_FALSE(sacn.Discoveries.empty());
        EXPECT_EQ(sacn.Discoveries.front(), std::vector<int>{300});
        cids.push_back(sacn.Packets.front().cid);
    }
    EXPECT_EQ(cids[0], cids[1]);
    QFile settings(dir.filePath(QStringLiteral("config/Brevon/Kinetra.reg")));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_TRUE(settings.readAll().contains("\"SacnCid\"="));
}

// The other ways a show is stopped from outside end it as Ctrl+C does: zeros, 128 + signal.
TEST_F(PlayEndToEndTest, HangUpQuitAndTerminateAbortWithZerosToo)
{
    for (const int signal : {SIGHUP, SIGTERM, SIGQUIT}) {
        SCOPED_TRACE(strsignal(signal));
        TArtDmxCapture capture("127.0.0.2", port);
        ASSERT_TRUE(capture.Bound());
        play(capture, 0, {}, signal);
        EXPECT_EQ(exitCode, 128 + signal);
        EXPECT_EQ(lastShow()["ending"].toString(), QStringLiteral("signal"));
        EXPECT_EQ(lastShow()["reason"].toString(),
                  QStringLiteral("SIG") + QString::fromUtf8(sigabbrev_np(signal)));
        ASSERT_FALSE(capture.Frames.empty());
        EXPECT_TRUE(capture.Frames.back().allZero()) << "the last frame stayed on the devices";
        EXPECT_TRUE(std::any_of(capture.Frames.begin(), capture.Frames.end(),
                                [](const TCapturedFrame& f) { return f.wide() > 0; }));
    }
}

// A show-control system aborts the headless show over OSC (liblo's own oscsend), or makes
// its emergency stop: it ends as Ctrl+C does, zeros last, the journal saying which and who;
// without its key file the show does not start.
TEST_F(PlayEndToEndTest, OscAbortsAShowWithItsRemoteControl)
{
    const QString oscsend = QStandardPaths::findExecutable(QStringLiteral("oscsend"));
    if (oscsend.isEmpty())
        GTEST_SKIP() << "liblo-tools (oscsend) is not installed";
    const QString remotePort = QString::number(freeTcpAndUdpPort());
    const QString keyFile = dir.filePath(QStringLiteral("remote.key"));
    QStringList remote{"--remote", remotePort, "--remote-key-file", keyFile};

    play([] {}, remote);
    EXPECT_EQ(exitCode, 2);
    EXPECT_TRUE(stdErr.contains("remote control: cannot read the key file"))
        << stdErr.toStdString();

    QFile key(keyFile);
    ASSERT_TRUE(key.open(QIODevice::WriteOnly));
    key.write("KINETRAKEYKINETRAKEYKINETR\n");
    key.close();
    const struct
    {
        const char* address;
        const char* logged;
        const char* ending;
        const char* reason;
    } cases[] = {
        {"/kinetra/abort", "Remote OSC 127.0.0.1: abort: done", "abort", "remote control"},
        {"/kinetra/stop", "Remote OSC 127.0.0.1: emergency stop: done", "emergencyStop",
         "zdalne sterowanie OSC 127.0.0.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        TArtDmxCapture capture("127.0.0.2", port);
        ASSERT_TRUE(capture.Bound());
        bool sent = false;
        play(
            [&] {
                capture.Poll();
                const bool onTheWire =
                    std::any_of(capture.Frames.begin(), capture.Frames.end(),
                                [](const TCapturedFrame& f) { return f.wide() > 0; });
                if (onTheWire && !sent)
                    sent = QProcess::execute(oscsend, {"127.0.0.1", remotePort, c.address}) == 0;
            },
            remote);
        EXPECT_TRUE(sent);
        EXPECT_EQ(exitCode, 128 + SIGINT) << stdErr.toStdString();
        EXPECT_TRUE(stdErr.contains(c.logged)) << stdErr.toStdString();
        EXPECT_EQ(lastShow()["ending"].toString(), QString::fromLatin1(c.ending));
        EXPECT_EQ(lastShow()["reason"].toString(), QString::fromLatin1(c.reason));
        ASSERT_FALSE(capture.Frames.empty());
        EXPECT_TRUE(capture.Frames.back().allZero());
    }
}

// Piped into a reader that leaves after the first line, or started with standard output
// closed: the next status line fails, and the show ends disarmed with 1 and the reason instead
// of dying of SIGPIPE with the last frame on the devices.
TEST_F(PlayEndToEndTest, AClosedOutputAbortsWithZerosAndTheReason)
{
    const struct
    {
        const char* script;
        const char* reason;
    } cases[] = {
        {"\"$0\" \"$@\" | head -n 1 >/dev/null; exit ${PIPESTATUS[0]}", "Broken pipe"},
        {"exec \"$0\" \"$@\" >&-", "Bad file descriptor"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        TArtDmxCapture capture("127.0.0.2", port);
        ASSERT_TRUE(capture.Bound());
        QStringList arguments = {QStringLiteral("-c"), QString::fromUtf8(c.script),
                                 QStringLiteral(KINETRA_CLI)};
        arguments += playArguments();
        run([&] { capture.Poll(); }, QStringLiteral("bash"), arguments);
        EXPECT_EQ(exitCode, 1);
        EXPECT_TRUE(stdErr.contains(QStringLiteral("cannot write to standard output: ") + c.reason))
            << stdErr.toStdString();
        EXPECT_EQ(lastShow()["ending"].toString(), QStringLiteral("error"));
        EXPECT_EQ(lastShow()["reason"].toString(),
                  QStringLiteral("standard output cannot be written"));
        ASSERT_FALSE(capture.Frames.empty());
        EXPECT_TRUE(capture.Frames.back().allZero());
        const auto carried = std::max_element(
            capture.Frames.begin(), capture.Frames.end(),
            [](const TCapturedFrame& a, const TCapturedFrame& b) { return a.wide() < b.wide(); });
        EXPECT_LT(carried->wide(), kFilmMs * 3 / 4) << "the show went on without its reader";
    }
}

TEST_F(PlayEndToEndTest, AFilmThatCannotBePlayedEndsWithCode1)
{
    TArtDmxCapture capture("127.0.0.2", port);
    for (const QString& film :
         {dir.filePath(QStringLiteral("brak.mp4")), dir.filePath(QStringLiteral("czas.scr"))}) {
        SCOPED_TRACE(film.toStdString());
        writeScenario(film);
        const QByteArray journal = journalBytes();
        play(capture);
        EXPECT_EQ(exitCode, 1);
        // A film that is not there starts no show; one that cannot be played ends in error.
        if (film.endsWith(QStringLiteral(".mp4"))) {
            EXPECT_EQ(journalBytes(), journal);
        } else {
            EXPECT_EQ(lastShow()["ending"].toString(), QStringLiteral("error"));
            EXPECT_EQ(lastShow()["film"].toString(), film);
            EXPECT_TRUE(lastShow()["reason"].toString().startsWith(QStringLiteral("cannot ")))
                << lastShow()["reason"].toString().toStdString();
        }
        // The player's reasons, in English.
        EXPECT_TRUE(stdErr.contains(QStringLiteral("kinetra-cli: "))) << stdErr.toStdString();
        EXPECT_FALSE(stdErr.contains(QRegularExpression(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]"))))
            << stdErr.toStdString();
    }
    EXPECT_TRUE(std::all_of(capture.Frames.begin(), capture.Frames.end(),
                            [](const TCapturedFrame& f) { return f.allZero(); }));
}

// Film names that read as addresses: one that a folder "http:" in the current folder makes a
// local file is played from there while the web server hears nothing; the others are missing
// films, named as typed.
TEST_F(PlayEndToEndTest, OnlyALocalFilmIsPlayed)
{
    // A connection waits in the server's backlog until asked for.
    QTcpServer web;
    ASSERT_TRUE(web.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0));
    const auto fetched = [&] { return web.waitForNewConnection(0); };
    const QString address = QStringLiteral("http://127.0.0.1:%1/film.mp4").arg(web.serverPort());
    ASSERT_TRUE(
        QDir(dir.path()).mkpath(QStringLiteral("http:/127.0.0.1:%1").arg(web.serverPort())));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KINETRA_E2E_FILM), dir.filePath(address)));
    workingDirectory = dir.path();
    TArtDmxCapture capture("127.0.0.2", port);
    ASSERT_TRUE(capture.Bound());
    writeScenario(address);
    play(capture);
    EXPECT_EQ(exitCode, 0) << stdErr.toStdString();
    EXPECT_TRUE(std::any_of(capture.Frames.begin(), capture.Frames.end(),
                            [](const TCapturedFrame& f) { return f.wide() > 0; }));
    EXPECT_FALSE(fetched()) << "the film was fetched";

    for (const QString& name :
         {QStringLiteral("av://lavfi:testsrc"), QStringLiteral("memory://hello"),
          QStringLiteral("ytdl://kinetra-test"),
          QStringLiteral("http://127.0.0.1:%1/other.mp4").arg(web.serverPort())}) {
        SCOPED_TRACE(name.toStdString());
        writeScenario(name);
        play(capture);
        EXPECT_EQ(exitCode, 1);
        EXPECT_TRUE(stdErr.contains(QStringLiteral("no such film: ") + name))
            << stdErr.toStdString();
    }
    EXPECT_FALSE(fetched());
}

// A show killed outright writes nothing: the journal's earlier lines stay byte for byte, and
// the report reads every one of them.
TEST_F(PlayEndToEndTest, AKilledShowLeavesTheJournalsEarlierLinesWhole)
{
    TArtDmxCapture capture("127.0.0.2", port);
    ASSERT_TRUE(capture.Bound());
    play(capture, 300, {}, SIGTERM); // at least one line of a real show
    const QByteArray before = journalBytes();
    ASSERT_TRUE(before.endsWith('\n'));
    play(capture, 1000, {}, SIGKILL);
    EXPECT_EQ(exitCode, -1) << "killed";
    EXPECT_EQ(journalBytes(), before);

    QProcess report;
    report.start(QStringLiteral(KINETRA_CLI), {QStringLiteral("report")});
    ASSERT_TRUE(report.waitForFinished(10000));
    EXPECT_EQ(report.exitCode(), 0);
    EXPECT_TRUE(report.readAllStandardError().isEmpty()) << "no line skipped";
    const QString shows =
        QString::fromUtf8(report.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts).last();
    EXPECT_TRUE(shows.startsWith(QStringLiteral("%1 show").arg(before.count('\n'))))
        << shows.toStdString();
}

// For scripts: one status object a second while the film runs, then the summary.
TEST_F(PlayEndToEndTest, JsonGivesStatusEachSecondThenASummary)
{
    TArtDmxCapture capture("127.0.0.2", port);
    play(capture, -1, {QStringLiteral("--json")});
    EXPECT_EQ(exitCode, 0) << stdErr.toStdString();
    const QStringList lines = stdOut.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 4) << stdOut.toStdString(); // a 4 s film: 3 or more, and the end
    std::vector<QJsonObject> objects;
    for (const QString& line : lines) {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(line.toUtf8(), &error);
        // Text that fails to parse gives a null document, which is no object, so this check covers
        // syntax errors as well.
        ASSERT_TRUE(document.isObject()) << line.toStdString();
        objects.push_back(document.object());
    }
    const QJsonObject summary = objects.back();
    EXPECT_TRUE(summary.value(QStringLiteral("summary")).toBool());
    EXPECT_EQ(summary.value(QStringLiteral("result")).toString(), QStringLiteral("ended"));
    // The default of -1 keeps a missing key from passing as exit code 0.
    EXPECT_EQ(summary.value(QStringLiteral("exit")).toInt(-1), 0);
    EXPECT_NEAR(summary.value(QStringLiteral("total")).toDouble(), kFilmMs, 100);
    // The summary was copied out above; what remains must be status objects only.
    objects.pop_back();
    // Below any valid time, so a first status at 0 passes; equal times in a row are accepted too.
    double previous = -1;
    for (const QJsonObject& status : objects) {
        EXPECT_FALSE(status.contains(QStringLiteral("summary")));
        EXPECT_TRUE(status.value(QStringLiteral("channels")).isObject());
        const double time = status.value(QStringLiteral("time")).toDouble();
        EXPECT_GE(time, previous);
        previous = time;
    }
}

} // namespace
