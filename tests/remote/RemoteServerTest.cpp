// The remote control on loopback: HTTP requests as raw bytes (bad ones too), the WebSocket
// events, and OSC from liblo's own oscsend with replies read by oscdump.
#include "RemoteFakes.h"

#include "core/PasswordHash.h"
#include "remote/RemoteOsc.h"
#include "remote/RemoteService.h"
#include "support/CoreApplication.h"
#include "support/FreePort.h"
#include "support/WaitFor.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QWebSocket>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <sys/resource.h>
#include <vector>

namespace {

const QString kServerKey = QStringLiteral("KINETRAKEYKINETRAKEYKINETR");

struct THttpAnswer
{
    int status = 0;
    QByteArray body;
};

class EventLoopTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { EnsureCoreApplication(); }
};

class RemoteServerTest : public EventLoopTest
{
protected:
    explicit RemoteServerTest(const TRemoteLimits& limits = {})
        : service(
              control, [this](const QString& line) { lines << line; }, limits)
    {
    }

    void SetUp() override
    {
        settings.Enabled = true;
        settings.HttpPort = 0; // any free port
        settings.OscPort = FreeUdpPort();
        settings.KeyHash = HashPassword(kServerKey);
        ASSERT_TRUE(service.Start(settings));
        ASSERT_NE(service.HttpPort(), 0);
    }

    // One request on its own connection; the answer once its body is complete.
    THttpAnswer request(const QByteArray& raw)
    {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, service.HttpPort());
        EXPECT_TRUE(
            WaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }, 5000));
        socket.write(raw);
        QByteArray received;
        THttpAnswer answer;
        WaitFor(
            [&] {
                received += socket.readAll();
                const qsizetype end = received.indexOf("\r\n\r\n");
                if (end < 0)
                    return socket.state() != QAbstractSocket::ConnectedState;
                const QByteArray head = received.left(end).toLower();
                const qsizetype at = head.indexOf("content-length:");
                const qsizetype length =
                    at < 0
                        ? 0
                        : head.mid(at + 15, head.indexOf("\r\n", at) - at - 15).trimmed().toInt();
                return received.size() >= end + 4 + length;
            },
            5000);
        answer.status = received.mid(9, 3).toInt();
        answer.body = received.mid(received.indexOf("\r\n\r\n") + 4);
        return answer;
    }

    THttpAnswer call(const char* method, const char* path, const QByteArray& body = {},
                     const QString& key = kServerKey)
    {
        QByteArray raw = QByteArray(method) + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        if (!key.isEmpty())
            raw += "Authorization: Bearer " + key.toLatin1() + "\r\n";
        raw += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
        return request(raw);
    }

    QUrl eventsUrl(const QString& key) const
    {
        return QUrl(
            QStringLiteral("ws://127.0.0.1:%1/api/events?key=%2").arg(service.HttpPort()).arg(key));
    }

    TFakeRemoteControl control;
    QStringList lines;
    TRemoteSettings settings;
    TRemoteService service;
};

// The HTTP connection limits made small enough to watch.
class TightLimitsTest : public RemoteServerTest
{
protected:
    static constexpr TRemoteLimits kLimits{300, 20};
    TightLimitsTest() : RemoteServerTest(kLimits) {}

    std::unique_ptr<QTcpSocket> connected(const QByteArray& sent = {})
    {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QHostAddress::LocalHost, service.HttpPort());
        EXPECT_TRUE(
            WaitFor([&] { return socket->state() == QAbstractSocket::ConnectedState; }, 5000));
        socket->write(sent);
        return socket;
    }
};

TEST_F(RemoteServerTest, TheApiAnswersAndRefusesOnLoopback)
{
    EXPECT_EQ(call("GET", "/api/state").status, 200);
    EXPECT_EQ(call("POST", "/api/shows/1/start").status, 200);
    EXPECT_EQ(control.calls, QStringList{"start /p/rejs.scr"});
    EXPECT_EQ(call("POST", "/api/shows/start", "{\"caption\":").status, 400);
    EXPECT_EQ(call("POST", "/api/pause", QByteArray(20'000, '{')).status, 413);
    EXPECT_EQ(call("GET", "/nothing").status, 404);
    EXPECT_EQ(call("GET", "/api/state", {}, QString()).status, 401);
    EXPECT_EQ(call("POST", "/api/abort", {}, "WRONGKEYWRONGKEYWRONGKEYWR").status, 401);
    EXPECT_TRUE(lines.contains("Remote HTTP 127.0.0.1: wrong access key"));
    EXPECT_TRUE(lines.contains("Remote HTTP 127.0.0.1: start 1: done"));

    const THttpAnswer panel = call("GET", "/", {}, QString());
    EXPECT_EQ(panel.status, 200);
    EXPECT_TRUE(panel.body.contains("Zdalne") || panel.body.contains("zdalne"));

    // Garbage instead of HTTP costs nothing but its connection.
    request("\x16\x03\x01 not http\r\n\r\n");
    EXPECT_EQ(call("GET", "/api/state").status, 200);
}

// A thousand clients that connect and never finish their request (or the descriptors this
// process may have, half of them each side) hold nothing up: a real request still comes
// through.
TEST_F(RemoteServerTest, ManyStalledConnectionsHoldNothingUp)
{
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    const int count = int(std::min<rlim_t>(1000, (files.rlim_cur - 100) / 2));
    std::vector<std::unique_ptr<QTcpSocket>> stalled;
    for (int i = 0; i < count; ++i) {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QHostAddress::LocalHost, service.HttpPort());
        stalled.push_back(std::move(socket));
    }
    // Every one connected, or connected and already dropped by the server over its limit.
    ASSERT_TRUE(WaitFor(
        [&] {
            return std::none_of(stalled.begin(), stalled.end(), [](const auto& s) {
                return s->state() == QAbstractSocket::HostLookupState ||
                       s->state() == QAbstractSocket::ConnectingState;
            });
        },
        20'000));
    for (auto& socket : stalled)
        if (socket->state() == QAbstractSocket::ConnectedState)
            socket->write("GET /api/sta");
    EXPECT_EQ(call("GET", "/api/state").status, 200) << count << " stalled connections";
    EXPECT_TRUE(control.calls.isEmpty());
    if (count > TRemoteLimits{}.MaxConnections) {
        // The server takes the connections from the kernel's queue as its loop runs, perhaps
        // after the request above: the drop comes once it has taken more than the limit.
        const QString dropped = QStringLiteral("Remote HTTP: more than 256 connections, the one "
                                               "waiting longest for its request dropped");
        EXPECT_TRUE(WaitFor([&] { return lines.count(dropped) > 0; }, 20'000));
        EXPECT_EQ(lines.count(dropped), 1);
        EXPECT_LE(service.HttpConnections(), size_t(TRemoteLimits{}.MaxConnections));
    }
}

// A request that does not come whole in time loses its connection, however it stalls; the
// cause is logged once. A WebSocket client is the WebSocket server's, never dropped so.
TEST_F(TightLimitsTest, SlowRequestsAreDroppedWebSocketsStay)
{
    QWebSocket events;
    bool eventsOpen = false;
    QObject::connect(&events, &QWebSocket::connected, [&] { eventsOpen = true; });
    events.open(eventsUrl(kServerKey));
    ASSERT_TRUE(WaitFor([&] { return eventsOpen; }, 5000));

    const QByteArray stalls[] = {
        {},                                                               // nothing at all
        "GET /api/state HTTP/1.1\r\nHost: 127.0.",                        // headers cut short
        "POST /api/pause HTTP/1.1\r\nContent-Length: 100\r\n\r\n{\"a\":", // body cut short
    };
    std::vector<std::unique_ptr<QTcpSocket>> slow;
    for (const QByteArray& sent : stalls)
        slow.push_back(connected(sent));
    for (size_t i = 0; i < slow.size(); ++i)
        EXPECT_TRUE(
            WaitFor([&] { return slow[i]->state() == QAbstractSocket::UnconnectedState; }, 5000))
            << i;
    EXPECT_EQ(lines.count("Remote HTTP: a request not complete within 300 ms, its connection "
                          "dropped"),
              1);
    EXPECT_EQ(events.state(), QAbstractSocket::ConnectedState);
    EXPECT_TRUE(control.calls.isEmpty());
    EXPECT_EQ(call("GET", "/api/state").status, 200);
}

// Past the most connections, the one waiting longest goes: stalled clients never shut a
// real one out, and the server holds no more than its bound.
TEST_F(TightLimitsTest, TheOldestStalledConnectionMakesRoom)
{
    std::vector<std::unique_ptr<QTcpSocket>> stalled;
    for (int i = 0; i < 3 * kLimits.MaxConnections; ++i)
        stalled.push_back(connected("GET /"));
    EXPECT_EQ(call("GET", "/api/state").status, 200);
    EXPECT_LE(service.HttpConnections(), size_t(kLimits.MaxConnections));
    EXPECT_TRUE(WaitFor(
        [&] { return stalled.front()->state() == QAbstractSocket::UnconnectedState; }, 5000));
    EXPECT_EQ(lines.count("Remote HTTP: more than 20 connections, the one waiting longest for "
                          "its request dropped"),
              1);
}

TEST_F(RemoteServerTest, EventsPushEveryChangeAndRefuseAWrongKey)
{
    QWebSocket wrong;
    bool closed = false;
    QObject::connect(&wrong, &QWebSocket::disconnected, [&] { closed = true; });
    wrong.open(eventsUrl(QStringLiteral("NOPE")));
    ASSERT_TRUE(WaitFor([&] { return closed; }, 5000));
    EXPECT_EQ(wrong.closeCode(), QWebSocketProtocol::CloseCodePolicyViolated);

    QWebSocket client;
    QStringList received;
    QObject::connect(&client, &QWebSocket::textMessageReceived,
                     [&](const QString& text) { received << text; });
    client.open(eventsUrl(kServerKey));
    ASSERT_TRUE(WaitFor([&] { return !received.isEmpty(); }, 5000));
    EXPECT_TRUE(received.first().contains("\"state\":\"idle\""));

    control.state.Show = TRemoteShowState::Playing;
    ASSERT_TRUE(WaitFor([&] { return received.last().contains("\"state\":\"playing\""); }, 5000));
    // While playing, the time keeps coming.
    for (double t : {1.0, 2.0, 3.0}) {
        control.state.FilmTime = t;
        const QString expected = QStringLiteral("\"time\":%1").arg(t);
        EXPECT_TRUE(WaitFor([&] { return received.last().contains(expected); }, 5000)) << t;
    }
}

// The emergency stop through both interfaces, each named as its cause.
TEST_F(RemoteServerTest, TheEmergencyStopOverHttpAndOsc)
{
    control.state.Show = TRemoteShowState::Playing;
    EXPECT_EQ(call("POST", "/api/stop").status, 200);
    EXPECT_EQ(call("POST", "/api/stop", {}, QString()).status, 401);
    QUdpSocket sender;
    ASSERT_TRUE(sender.bind(QHostAddress::LocalHost, 0));
    sender.writeDatagram(QByteArray("/kinetra/stop\0\0\0,\0\0\0", 20), QHostAddress::LocalHost,
                         service.OscPort());
    ASSERT_TRUE(WaitFor([&] { return control.calls.size() == 2; }, 5000));
    EXPECT_EQ(control.calls, QStringList({"stop zdalne sterowanie HTTP 127.0.0.1",
                                          "stop zdalne sterowanie OSC 127.0.0.1"}));
    EXPECT_TRUE(lines.contains("Remote OSC 127.0.0.1: emergency stop: done"));
}

// liblo's tools, when installed: oscsend's messages are performed, and our replies are what
// oscdump reads as OSC.
TEST_F(RemoteServerTest, OscFromOscsendAndRepliesOscdumpReads)
{
    const QString oscsend = QStandardPaths::findExecutable(QStringLiteral("oscsend"));
    const QString oscdump = QStandardPaths::findExecutable(QStringLiteral("oscdump"));
    if (oscsend.isEmpty() || oscdump.isEmpty())
        GTEST_SKIP() << "liblo-tools (oscsend, oscdump) is not installed";
    const QString port = QString::number(service.OscPort());
    const auto send = [&](const QStringList& arguments) {
        EXPECT_EQ(QProcess::execute(oscsend, QStringList{"127.0.0.1", port} + arguments), 0);
    };
    send({"/kinetra/show/start", "i", "2"});
    ASSERT_TRUE(WaitFor([&] { return control.calls.size() == 1; }, 5000));
    EXPECT_EQ(control.calls.last(), QStringLiteral("start /p/lodz.scr"));
    control.state.Show = TRemoteShowState::Playing;
    send({"/kinetra/show/start", "f", "1.0"}); // dropped: wrong types
    send({"/kinetra/abort"});
    ASSERT_TRUE(WaitFor([&] { return control.calls.size() == 2; }, 5000));
    EXPECT_EQ(control.calls.last(), QStringLiteral("abort"));
    EXPECT_TRUE(
        lines.contains("Remote OSC 127.0.0.1: dropped: wrong types for /kinetra/show/start: ,f"));

    // A sender of our own reads the replies; oscdump reads the same bytes as OSC.
    QUdpSocket sender;
    ASSERT_TRUE(sender.bind(QHostAddress::LocalHost, 0));
    sender.writeDatagram(QByteArray("/kinetra/pause\0\0,\0\0\0", 20), QHostAddress::LocalHost,
                         service.OscPort());
    QList<QByteArray> replies;
    ASSERT_TRUE(WaitFor(
        [&] {
            while (sender.hasPendingDatagrams()) {
                QByteArray datagram(qsizetype(sender.pendingDatagramSize()), '\0');
                sender.readDatagram(datagram.data(), datagram.size());
                replies << datagram;
            }
            return replies.size() >= 2;
        },
        5000));
    const quint16 dumpPort = FreeUdpPort();
    QProcess dump;
    dump.start(oscdump, {QStringLiteral("-L"), QString::number(dumpPort)});
    ASSERT_TRUE(dump.waitForStarted());
    QByteArray printed;
    // oscdump is ready once it receives; send until it has printed both.
    ASSERT_TRUE(WaitFor(
        [&] {
            for (const QByteArray& reply : replies)
                sender.writeDatagram(reply, QHostAddress::LocalHost, dumpPort);
            printed += dump.readAllStandardOutput();
            return printed.contains("/kinetra/state s \"playing\"") &&
                   printed.contains("/kinetra/time f");
        },
        5000))
        << printed.toStdString();
    dump.kill();
    dump.waitForFinished();
}

// A sender that has asked for the state keeps hearing it: oscdump, on the port the question
// came from, reads the state's changes and the playing film's time.
TEST_F(RemoteServerTest, OscSendersHearTheStateUnasked)
{
    const QString oscdump = QStandardPaths::findExecutable(QStringLiteral("oscdump"));
    if (oscdump.isEmpty())
        GTEST_SKIP() << "liblo-tools (oscdump) is not installed";
    const quint16 dumpPort = FreeUdpPort();
    {
        QUdpSocket asker;
        ASSERT_TRUE(asker.bind(QHostAddress::LocalHost, dumpPort));
        asker.writeDatagram(QByteArray("/kinetra/state\0\0,\0\0\0", 20), QHostAddress::LocalHost,
                            service.OscPort());
        ASSERT_TRUE(WaitFor([&] { return asker.hasPendingDatagrams(); }, 5000));
    }
    QProcess dump;
    dump.start(oscdump, {QStringLiteral("-L"), QString::number(dumpPort)});
    ASSERT_TRUE(dump.waitForStarted());
    QByteArray printed;
    const auto heard = [&](const QByteArray& line) {
        return WaitFor(
            [&] {
                printed += dump.readAllStandardOutput();
                return printed.contains(line);
            },
            5000);
    };
    // oscdump listens once it prints: a paused film's time, moved, is pushed at once.
    ASSERT_TRUE(WaitFor(
        [&] {
            control.state.FilmTime += 0.5;
            printed += dump.readAllStandardOutput();
            return printed.contains("/kinetra/time f");
        },
        5000));
    control.state.Show = TRemoteShowState::Playing;
    EXPECT_TRUE(heard("/kinetra/state s \"playing\"")) << printed.toStdString();
    for (double t = 101; t <= 103; ++t) {
        control.state.FilmTime = t;
        EXPECT_TRUE(heard(QStringLiteral("/kinetra/time f %1.0").arg(t).toLatin1()))
            << printed.toStdString();
    }
    control.state.Show = TRemoteShowState::Paused;
    EXPECT_TRUE(heard("/kinetra/state s \"paused\"")) << printed.toStdString();
    dump.kill();
    dump.waitForFinished();
}

TEST_F(EventLoopTest, NothingListensWhenOffOrWithoutAKey)
{
    TFakeRemoteControl control;
    QStringList lines;
    TRemoteService service(control, [&](const QString& line) { lines << line; });
    TRemoteSettings settings;
    QString error;
    EXPECT_FALSE(service.Start(settings, &error));
    EXPECT_EQ(error, QStringLiteral("wyłączone"));
    settings.Enabled = true;
    EXPECT_FALSE(service.Start(settings, &error));
    EXPECT_EQ(error, QStringLiteral("brak klucza dostępu"));
    settings.KeyHash = HashPassword(kServerKey);
    settings.OscAllowed = QStringLiteral("booth-pc");
    EXPECT_FALSE(service.Start(settings, &error));
    EXPECT_FALSE(service.Running());
    EXPECT_EQ(lines.size(), 3);
}

} // namespace
