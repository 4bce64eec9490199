// The engine against an independent Art-Net node: two network namespaces of the test's own
// joined by a veth pair, olad (as nobody, its own configuration) in one, the engine bound to
// its address in the other. Nothing leaves the two namespaces, which go with the test.
// Skipped without root, ip, setpriv or olad.

#include "ShowTestSupport.h"
#include "artnet/ArtNetThread.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

struct TRun
{
    int exitCode = -1;
    QString output;
};

TRun Run(const QStringList& command)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(command.front(), command.mid(1));
    TRun run;
    if (process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    run.output = QString::fromUtf8(process.readAll());
    return run;
}

// Runs command until its output satisfies done, each run waited for, for at most timeout.
bool RunUntil(const QStringList& command, const std::function<bool(const QString&)>& done,
              std::chrono::milliseconds timeout = 15s)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        const TRun run = Run(command);
        if (run.exitCode == 0 && done(run.output))
            return true;
        PumpUntil([] { return false; }, 100ms); // olad is still starting; not a sync point
    }
    return false;
}

// Two namespaces, "a" (ours) and "b" (olad's), 10.77.N.1 and 10.77.N.2 with their broadcast.
class TPeerNetwork
{
public:
    TPeerNetwork()
    {
        const QString tag = QString::number(getpid());
        const QString subnet = QStringLiteral("10.77.%1.").arg(getpid() % 200 + 20);
        m_a = "kpeer-" + tag + "-a";
        m_b = "kpeer-" + tag + "-b";
        OurAddress = subnet + "1";
        PeerAddress = subnet + "2";
        const QString va = "kp" + tag + "a", vb = "kp" + tag + "b";
        const QList<QStringList> steps = {
            {"ip", "netns", "add", m_a},
            {"ip", "netns", "add", m_b},
            {"ip", "link", "add", va, "type", "veth", "peer", "name", vb},
            {"ip", "link", "set", va, "netns", m_a},
            {"ip", "link", "set", vb, "netns", m_b},
            {"ip", "-n", m_a, "addr", "add", OurAddress + "/24", "brd", "+", "dev", va},
            {"ip", "-n", m_b, "addr", "add", PeerAddress + "/24", "brd", "+", "dev", vb},
            {"ip", "-n", m_a, "link", "set", va, "up"},
            {"ip", "-n", m_b, "link", "set", vb, "up"},
            {"ip", "-n", m_a, "link", "set", "lo", "up"},
            {"ip", "-n", m_b, "link", "set", "lo", "up"},
        };
        for (const QStringList& step : steps) {
            const TRun run = Run(step);
            if (run.exitCode != 0) {
                Error = step.join(' ') + ": " + run.output;
                return;
            }
        }
        m_home = open("/proc/self/ns/net", O_RDONLY | O_CLOEXEC);
        const int ours = open(("/run/netns/" + m_a).toLocal8Bit().constData(), O_RDONLY);
        // The engine's threads are started from this one and inherit its namespace.
        if (ours < 0 || setns(ours, CLONE_NEWNET) != 0)
            Error = "cannot enter " + m_a;
        if (ours >= 0)
            close(ours);
    }
    ~TPeerNetwork()
    {
        if (m_home >= 0) {
            setns(m_home, CLONE_NEWNET);
            close(m_home);
        }
        Run({"ip", "netns", "del", m_a}); // the veth pair goes with it
        Run({"ip", "netns", "del", m_b});
    }
    TPeerNetwork(const TPeerNetwork&) = delete;
    TPeerNetwork& operator=(const TPeerNetwork&) = delete;

    QStringList InPeer(const QStringList& command) const
    {
        return QStringList{"ip", "netns", "exec", m_b} + command;
    }

    QString Error;
    QString OurAddress, PeerAddress;

private:
    QString m_a, m_b;
    int m_home = -1;
};

// olad in the peer namespace with only its Art-Net plugin, configured by artnetConfig.
class TOlad
{
public:
    TOlad(const TPeerNetwork& network, const QString& artnetConfig) : m_network(network)
    {
        QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                QFileDevice::WriteOther | QFileDevice::ExeOther);
        for (const char* plugin : {"dummy", "e131", "espnet", "shownet", "sandnet", "pathport",
                                   "kinet", "osc", "openpixelcontrol"})
            Write(QStringLiteral("ola-%1.conf").arg(plugin), "enabled = false\n");
        Write("ola-artnet.conf", "enabled = true\n" + artnetConfig);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setStandardOutputFile(m_dir.filePath("olad.log"));
        const QStringList command =
            network.InPeer({"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups",
                            "olad", "-c", m_dir.path(), "-l", "3", "--no-http"});
        m_process.start(command.front(), command.mid(1));
        RunUntil(network.InPeer({"ola_dev_info"}), [this](const QString& devices) {
            const auto match = QRegularExpression("Device (\\d+): ArtNet").match(devices);
            m_device = match.hasMatch() ? match.captured(1) : QString();
            return !m_device.isEmpty();
        });
    }
    ~TOlad()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
    TOlad(const TOlad&) = delete;
    TOlad& operator=(const TOlad&) = delete;

    bool Ready() const { return !m_device.isEmpty(); }
    // The device's first output port sends OLA universe 1 as Art-Net universe 1.
    bool PatchUniverseOne() const
    {
        return Run(m_network.InPeer({"ola_patch", "-d", m_device, "-p", "0", "-u", "1"}))
                   .exitCode == 0;
    }
    bool Knows(const QString& address) const
    {
        return RunUntil(m_network.InPeer({"ola_artnet", "-d", m_device, "-u", "1"}),
                        [&](const QString& nodes) { return nodes.contains(address); });
    }
    bool SetChannelFive(int value) const
    {
        return Run(m_network.InPeer(
                       {"ola_set_dmx", "-u", "1", "-d", QStringLiteral("0,0,0,0,%1").arg(value)}))
                   .exitCode == 0;
    }
    QString Log() const
    {
        QFile file(m_dir.filePath("olad.log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    void Write(const QString& name, const QString& text)
    {
        QFile file(m_dir.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toUtf8());
        file.setPermissions(file.permissions() | QFileDevice::ReadOther | QFileDevice::WriteOther);
    }

    const TPeerNetwork& m_network;
    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_device;
};

QString Missing()
{
    if (geteuid() != 0)
        return "not root";
    for (const char* tool :
         {"ip", "setpriv", "olad", "ola_dev_info", "ola_patch", "ola_artnet", "ola_set_dmx"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            return QStringLiteral("no %1").arg(tool);
    return {};
}

struct TDelivery
{
    const char* name;
    const char* artnetConfig;
    bool subscribes; // OLA sends only to the nodes whose replies take the universe
};

class OlaPeerTest : public ::testing::TestWithParam<TDelivery>
{
};

// olad with its default configuration unicasts to the nodes that declare a port taking the
// universe; with always_broadcast it sends to the network's broadcast address. Either way a
// rising channel 5 of universe 1 reaches the engine bound to its address.
TEST_P(OlaPeerTest, OladsFramesTriggerTheBoundEngine)
{
    if (const QString missing = Missing(); !missing.isEmpty())
        GTEST_SKIP() << missing.toStdString();
    TestApp();
    const TPeerNetwork network;
    ASSERT_TRUE(network.Error.isEmpty()) << network.Error.toStdString();
    const TOlad olad(network, GetParam().artnetConfig);
    ASSERT_TRUE(olad.Ready()) << olad.Log().toStdString();

    QTemporaryDir logDir;
    TRecordingReceiver receiver;
    TArtNetOptions options;
    options.BindAddress = network.OurAddress;
    options.Receiver = &receiver;
    options.LogFileName = logDir.filePath("ArtNet_log.txt");
    TArtNetThread engine(std::move(options));
    engine.SetTriggerUniverses({1});
    // Patching a port makes olad poll at once, and our reply is there to answer it.
    ASSERT_TRUE(olad.PatchUniverseOne());
    if (GetParam().subscribes) {
        ASSERT_TRUE(olad.Knows(network.OurAddress)) << olad.Log().toStdString();
    }

    // Each rise is a trigger; a frame OLA sent before our socket was up is simply lost, so
    // rise again (at most 20 times) until one arrives.
    for (int i = 0; i < 20 && receiver.Triggers.empty(); ++i) {
        ASSERT_TRUE(olad.SetChannelFive(0));
        ASSERT_TRUE(olad.SetChannelFive(255));
        PumpUntil([&] { return !receiver.Triggers.empty(); }, 500ms);
    }
    ASSERT_FALSE(receiver.Triggers.empty()) << olad.Log().toStdString();
    EXPECT_EQ(receiver.Triggers.front(), std::make_pair(1, 5));
    if (GetParam().subscribes) {
        EXPECT_FALSE(olad.Log().contains("Suppressing data transmit")) << olad.Log().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Delivery, OlaPeerTest,
                         ::testing::Values(TDelivery{"unicast", "", true},
                                           TDelivery{"broadcast", "always_broadcast = true\n",
                                                     false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
