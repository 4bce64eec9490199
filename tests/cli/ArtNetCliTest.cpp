// `kinetra-cli send`, `monitor` and `nodes` on loopback, on ports the test picks.

#include "CliRunner.h"
#include "artnet/ArtNetThread.h"
#include "artnet/ArtPollPacket.h"
#include "artnet/UdpEndpoint.h"
#include "support/FreePort.h"

#include <QTemporaryDir>
#include <atomic>
#include <cstring>
#include <thread>

#include <QProcess>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A UDP socket bound on 127.0.0.2 without address reuse; closed with the object.
class THeldPort
{
public:
    explicit THeldPort(uint16_t port = 0) : m_fd(::socket(AF_INET, SOCK_DGRAM, 0))
    {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(0x7F000002);
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof(a));
        socklen_t length = sizeof(a);
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &length);
        m_port = ntohs(a.sin_port);
    }
    ~THeldPort() { ::close(m_fd); }
    uint16_t Port() const { return m_port; }

private:
    int m_fd;
    uint16_t m_port = 0;
};

TEST(ArtNetCli, SendReachesMonitorWithFramesAndTriggers)
{
    const QString port = QString::number(FreeUdpPort());
    const QString fromPort = QString::number(FreeUdpPort());
    QProcess monitor;
    monitor.start(KINETRA_CLI_EXE,
                  {"monitor", "--bind", "127.0.0.2", "--port", port, "--json", "--triggers",
                   "--channels", "4-6", "--count", "2", "--seconds", "20"});
    ASSERT_TRUE(monitor.waitForStarted());
    // Frames sent before the monitor is bound are lost; 40 frames over 2 s cover its start.
    const TCliResult sent =
        RunCli({"send", "--to", "127.0.0.2", "--port", port, "--from-port", fromPort, "--universe",
                "258", "--set", "5=200,1-3=7", "--count", "40", "--interval", "50"});
    EXPECT_EQ(sent.exitCode, 0) << sent.err.toStdString();
    EXPECT_EQ(sent.out, QString("sent 40 frame(s) to 127.0.0.2:%1, universe 258\n").arg(port));
    ASSERT_TRUE(monitor.waitForFinished(20000));
    EXPECT_EQ(monitor.exitCode(), 0);
    const QString src = "127.0.0.1:" + fromPort;
    const QString frame = QString("{\"src\":\"%1\",\"universe\":258,\"length\":512,\"sequence\":0,"
                                  "\"channels\":[0,200,0]}\n")
                              .arg(src);
    const QString trigger = QString("{\"src\":\"%1\",\"universe\":258,\"trigger\":5}\n").arg(src);
    // The first frame raises channels 1-3 (7: no) and 5 (200: yes); the second holds them.
    EXPECT_EQ(QString::fromUtf8(monitor.readAllStandardOutput()), frame + trigger + frame);
}

TEST(ArtNetCli, MonitorStopsAfterItsSecondsWithoutTraffic)
{
    const TCliResult r = RunCli({"monitor", "--bind", "127.0.0.2", "--port",
                                 QString::number(FreeUdpPort()), "--json", "--seconds", "1"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
}

TEST(ArtNetCli, MonitorOnAPortHeldByOtherSoftwareFails)
{
    const THeldPort held;
    const TCliResult r = RunCli({"monitor", "--bind", "127.0.0.2", "--port",
                                 QString::number(held.Port()), "--seconds", "1"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.startsWith("kinetra-cli: cannot open the UDP port: bind 127.0.0.2:"))
        << r.err.toStdString();
}

TEST(ArtNetCli, SendFromABoundAddressSharesThePort)
{
    const uint16_t port = FreeUdpPort();
    TUdpEndpoint other(port, "127.0.0.2"); // another program of this machine on the port
    const TCliResult r =
        RunCli({"send", "--to", "127.0.0.2", "--port", QString::number(port), "--from-port",
                QString::number(port), "--bind", "127.0.0.1", "--universe", "32767"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    TUdpDatagram got;
    ASSERT_TRUE(other.Receive(got)); // sent, so already waiting
    EXPECT_EQ(got.SourceAddress, 0x7F000001u);
    EXPECT_EQ(ParseArtDmx(got.Bytes)->Universe, 32767); // Net 127, Sub-Net 15, universe 15
}

// A node on 127.0.0.2 that answers every poll with one output port on universe 0x123.
class TFakeNode
{
public:
    explicit TFakeNode(uint16_t port) : m_endpoint(port, "127.0.0.2")
    {
        m_thread = std::thread([this] {
            TUdpDatagram poll;
            while (m_endpoint.Receive(poll)) {
                if (!ParseArtPoll(poll.Bytes))
                    continue;
                TArtPollReplyBytes reply{};
                std::memcpy(reply.data(), "Art-Net", 8);
                reply[9] = 0x21;
                reply[10] = 127, reply[13] = 2;
                reply[18] = 0x01, reply[19] = 0x02;
                std::memcpy(reply.data() + 26, "Dimmer", 6);
                reply[173] = 1, reply[174] = 0x80, reply[190] = 0x03;
                m_endpoint.SendTo(reply, TUdpEndpoint::AddressText(poll.SourceAddress),
                                  poll.SourcePort);
                ++Polls;
            }
        });
    }
    ~TFakeNode()
    {
        m_endpoint.Shutdown();
        m_thread.join();
    }
    std::atomic<int> Polls = 0;

private:
    TUdpEndpoint m_endpoint;
    std::thread m_thread;
};

TEST(ArtNetCli, NodesListsTheNodesThatAnswerAPoll)
{
    const uint16_t port = FreeUdpPort();
    const TFakeNode node(port);
    QTemporaryDir logDir;
    TArtNetOptions options; // and a show controller on 127.0.0.3
    options.Port = port;
    options.BindAddress = "127.0.0.3";
    options.Universe = 4;
    options.LogFileName = logDir.filePath("ArtNet_log.txt");
    TArtNetThread engine(options);

    // polled one at a time: the node answers with its output port, the controller with its
    // port that sends to the network
    const TCliResult json = RunCli({"nodes", "--bind", "127.0.0.1", "--port", QString::number(port),
                                    "--to", "127.0.0.2", "--seconds", "1", "--json"});
    EXPECT_EQ(json.exitCode, 0) << json.err.toStdString();
    EXPECT_EQ(json.out, "{\"address\":\"127.0.0.2\",\"bind_index\":0,\"disabled_inputs\":0,"
                        "\"inputs\":[],\"long_name\":\"\",\"node_report\":\"\","
                        "\"outputs\":[291],\"short_name\":\"Dimmer\",\"style\":\"node\"}\n");

    const TCliResult table = RunCli({"nodes", "--bind", "127.0.0.1", "--port",
                                     QString::number(port), "--to", "127.0.0.3", "--seconds", "1"});
    EXPECT_EQ(table.exitCode, 0) << table.err.toStdString();
    const QStringList lines = table.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << table.out.toStdString();
    EXPECT_TRUE(lines[0].startsWith("ADDRESS"));
    // its output is off, so its port says so
    EXPECT_EQ(lines[1].simplified(), "127.0.0.3 Kinetra controller - disabled");
}

TEST(ArtNetCli, NodesWithNoAnswerSaysSo)
{
    const TCliResult r =
        RunCli({"nodes", "--bind", "127.0.0.1", "--port", QString::number(FreeUdpPort()), "--to",
                "127.0.0.2", "--seconds", "1"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "no node answered\n");
}

TEST(ArtNetCli, BadArgumentsExitWithTwo)
{
    const struct
    {
        QStringList args;
        const char* error;
    } cases[] = {
        {{"send", "--universe", "1"}, "--to ADDR is required"},
        {{"send", "--to", "127.0.0.2"}, "--universe U is required"},
        {{"send", "--to", "127.0.0.2", "--universe", "1", "--set", "5=256"}, "--set wants"},
        {{"send", "--to", "127.0.0.2", "--universe", "1", "--set", "513=1"}, "--set wants"},
        {{"send", "--to", "127.0.0.2", "--universe", "65536"}, "--universe wants"},
        {{"send", "--to", "127.0.0.2", "--universe", "32768"}, "--universe wants 0..32767"},
        {{"send", "--to", "127.0.0.2", "--universe", "40000"}, "15-bit port address"},
        {{"monitor", "--universe", "32768"}, "--universe wants 0..32767"},
        {{"nodes", "--seconds", "0"}, "--seconds wants"},
        {{"nodes", "--port", "0"}, "--port wants"},
        {{"nodes", "extra"}, "unexpected argument extra"},
        {{"send", "--to", "127.0.0.2", "--universe", "1", "--count", "0"}, "--count wants"},
        {{"monitor", "--channels", "0-3"}, "--channels wants"},
        {{"monitor", "--count", "0"}, "--count and --seconds"},
        {{"monitor", "--port", "70000"}, "--port wants"},
        {{"monitor", "--jsn"}, "Unknown option 'jsn'"},
    };
    for (const auto& c : cases) {
        const TCliResult r = RunCli(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.error)) << r.err.toStdString();
    }
}

} // namespace
