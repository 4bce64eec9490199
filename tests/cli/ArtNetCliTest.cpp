// `kinetra-cli send` and `monitor` against each other on loopback, on ports the test picks.

#include "CliRunner.h"
#include "support/FreePort.h"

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
