// kinetra-cli play with an output that cannot work: the show does not start, the exit code
// and the message say why, and the wait for a name server is bounded.

#include "ArtDmxCapture.h"
#include "support/FileWriting.h"
#include "support/FreePort.h"

#include <QProcess>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A UDP socket on 127.0.0.2:port without address reuse, as many programs open theirs.
class THeldPort
{
public:
    explicit THeldPort(uint16_t port) : m_fd(::socket(AF_INET, SOCK_DGRAM, 0))
    {
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_port = htons(port);
        at.sin_addr.s_addr = htonl(0x7F000002);
        m_bound = ::bind(m_fd, reinterpret_cast<sockaddr*>(&at), sizeof(at)) == 0;
    }
    ~THeldPort() { ::close(m_fd); }
    bool Bound() const { return m_bound; }

private:
    int m_fd;
    bool m_bound = false;
};

struct TFaultCase
{
    const char* name;
    QStringList output; // the output options of the command line
    const char* reason; // in the message on standard error
};

class PlayFaults : public testing::TestWithParam<TFaultCase>
{
};

TEST_P(PlayFaults, OutputThatCannotWorkIsAnErrorBeforeTheShow)
{
    QTemporaryDir dir;
    const QString scenario = dir.filePath("czas.scr");
    WriteFile(scenario, FilmTimeScenario(QStringLiteral(KINETRA_E2E_FILM), 4000));

    const uint16_t port = FreeUdpPort();
    THeldPort held(port);
    ASSERT_TRUE(held.Bound());
    QStringList args{"play", scenario, "--headless", "--port", QString::number(port)};
    args += GetParam().output;
    QProcess cli;
    cli.start(QStringLiteral(KINETRA_CLI), args);
    ASSERT_TRUE(cli.waitForFinished(20000));
    const QString err = QString::fromUtf8(cli.readAllStandardError());
    const QString out = QString::fromUtf8(cli.readAllStandardOutput());
    EXPECT_EQ(cli.exitCode(), 1) << err.toStdString();
    EXPECT_TRUE(err.contains(GetParam().reason)) << err.toStdString();
    EXPECT_TRUE(err.contains("nothing played")) << err.toStdString();
    EXPECT_TRUE(out.isEmpty()) << out.toStdString(); // no show line, no status
}

INSTANTIATE_TEST_SUITE_P(Outputs, PlayFaults,
                         testing::Values(TFaultCase{"port_held_without_reuse",
                                                    {"--dest", "127.0.0.2", "--bind", "127.0.0.2"},
                                                    "cannot open the output port: bind 127.0.0.2:"},
                                         TFaultCase{"bind_address_not_of_this_machine",
                                                    {"--dest", "127.0.0.2", "--bind", "192.0.2.77"},
                                                    "Cannot assign requested address"},
                                         TFaultCase{"host_that_does_not_exist",
                                                    {"--dest", "no-such-host.invalid", "--bind",
                                                     "127.0.0.1"},
                                                    "cannot resolve \"no-such-host.invalid\""}),
                         [](const auto& info) { return std::string(info.param.name); });

// A libmpv.so.2 without libmpv's functions found first on the library path: play says why no
// film can be played and ends with 1 before it sends anything; a command that plays nothing
// does not need the player library and works as ever.
TEST(PlayerLibrary, AnUnusableLibmpvStopsPlayButNotTheOtherCommands)
{
    QTemporaryDir dir;
    const QString scenario = dir.filePath("czas.scr");
    WriteFile(scenario, FilmTimeScenario(QStringLiteral(KINETRA_E2E_FILM), 4000));
    const uint16_t port = FreeUdpPort();
    TArtDmxCapture capture("127.0.0.2", port);
    ASSERT_TRUE(capture.Bound());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_LIBRARY_PATH", QStringLiteral(KINETRA_INCOMPLETE_MPV_DIR));
    const auto run = [&](const QStringList& args) {
        QProcess cli;
        cli.setProcessEnvironment(environment);
        cli.start(QStringLiteral(KINETRA_CLI), args);
        EXPECT_TRUE(cli.waitForFinished(20000));
        return std::make_pair(cli.exitCode(), QString::fromUtf8(cli.readAllStandardError()));
    };

    const auto [played, err] = run({"play", scenario, "--headless", "--dest", "127.0.0.2", "--bind",
                                    "127.0.0.1", "--port", QString::number(port)});
    EXPECT_EQ(played, 1) << err.toStdString();
    EXPECT_TRUE(err.contains("cannot load the player library libmpv: ")) << err.toStdString();
    EXPECT_TRUE(err.contains("undefined symbol: mpv_create")) << err.toStdString();
    EXPECT_TRUE(err.contains("nothing played")) << err.toStdString();
    capture.Poll();
    EXPECT_TRUE(capture.Frames.empty()) << "frames were sent";

    const auto [validated, validateErr] = run({"validate", scenario});
    EXPECT_EQ(validated, 0) << validateErr.toStdString();
}

} // namespace
