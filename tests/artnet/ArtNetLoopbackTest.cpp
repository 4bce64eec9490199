// The engine on real sockets: output to a receiver on 127.0.0.2, input from a sender to the
// engine bound to 127.0.0.1, and a port held by other software.

#include "LoopbackSupport.h"
#include "ShowTestSupport.h"
#include "artnet/ArtNetThread.h"
#include "artnet/ArtPollPacket.h"

#include <QFile>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

class ArtNetLoopbackTest : public ::testing::Test
{
protected:
    TArtNetOptions Options(uint16_t port, bool enabled)
    {
        TestApp();
        TArtNetOptions options;
        options.Port = port;
        options.Enabled = enabled;
        options.Universe = 5;
        options.Interval = 10;
        options.Destination = "127.0.0.2";
        options.BindAddress = "127.0.0.1";
        options.Receiver = &m_receiver;
        options.LogFileName = m_logDir.filePath("ArtNet_log.txt");
        return options;
    }
    QString Log()
    {
        QFile file(m_logDir.filePath("ArtNet_log.txt"));
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }

    QTemporaryDir m_logDir;
    TRecordingReceiver m_receiver;
};

TEST_F(ArtNetLoopbackTest, EngineFramesReachAReceiverOn127002)
{
    const uint16_t port = FreeUdpPort();
    TUdpEndpoint receiver(port, "127.0.0.2");
    TArtNetThread engine(Options(port, true));
    TUdpDatagram got;
    ASSERT_TRUE(ReceiveWithin(receiver, got));
    EXPECT_EQ(got.Bytes.size(), 530u);
    EXPECT_EQ(got.SourceAddress, 0x7F000001u);
    EXPECT_EQ(got.SourcePort, port); // frames leave from the bound port
    const auto packet = ParseArtDmx(got.Bytes);
    ASSERT_TRUE(packet);
    EXPECT_EQ(packet->Universe, 5);
}

TEST_F(ArtNetLoopbackTest, SenderTriggersTheEngineBoundTo127001)
{
    const uint16_t port = FreeUdpPort();
    TArtNetThread engine(Options(port, false));
    TUdpEndpoint sender(port, "127.0.0.2");
    TDmxFrame channels{};
    channels[4] = 200;
    channels[99] = 127;
    // The engine's receiving thread may not be up yet: send until the triggers arrive
    // (at most 50 times); repeats of a held frame add no triggers.
    const auto frame = BuildArtDmxFrame(3, channels);
    for (int i = 0; i < 50 && m_receiver.Triggers.empty(); ++i) {
        sender.SendTo(frame, "127.0.0.1", port);
        PumpUntil([&] { return m_receiver.Triggers.size() >= 2; }, std::chrono::milliseconds(100));
    }
    PumpUntil([] { return false; }, std::chrono::milliseconds(50));
    EXPECT_EQ(m_receiver.Triggers, (std::vector<std::pair<int, int>>{{3, 5}, {3, 100}}));
}

TEST_F(ArtNetLoopbackTest, PortHeldByOtherSoftwareIsLoggedAndTakenOnceFree)
{
    const uint16_t port = FreeUdpPort();
    const int plain = ::socket(AF_INET, SOCK_DGRAM, 0); // no SO_REUSEADDR
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(0x7F000001);
    ASSERT_EQ(::bind(plain, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);

    TUdpEndpoint receiver(port, "127.0.0.2");
    TArtNetThread engine(Options(port, true));
    ASSERT_TRUE(PumpUntil([&] { return Log().contains("UDP port create exception"); }));
    ::close(plain);
    TUdpDatagram got;
    EXPECT_TRUE(ReceiveWithin(receiver, got)); // retried about once a second
    engine.Stop();
    const QString log = Log();
    EXPECT_TRUE(log.contains(QString("UDP port create exception: bind 127.0.0.1:%1: Address "
                                     "already in use")
                                 .arg(port)))
        << log.toStdString();
    EXPECT_TRUE(log.contains("Art-Net thread exception: UDP port not open"));
    EXPECT_TRUE(log.endsWith("   Thread finished\r\n"));
}

TEST_F(ArtNetLoopbackTest, SharedPortIsLoggedOnceWhenListeningOnEveryAddress)
{
    const uint16_t port = FreeUdpPort();
    TUdpEndpoint other(port, "127.0.0.2"); // another Art-Net program, bound earlier
    const QString warning = QString("UDP port %1 is shared with another program").arg(port);
    {
        TArtNetOptions options = Options(port, false);
        options.BindAddress.clear();
        TArtNetThread engine(options);
        ASSERT_TRUE(PumpUntil([&] { return Log().contains("UDP port created"); }));
        engine.Stop();
        EXPECT_EQ(Log().count(warning), 1) << Log().toStdString();
    }
    {
        TArtNetThread engine(Options(port, false)); // bound to 127.0.0.1: nothing to say
        engine.Stop();
        EXPECT_EQ(Log().count(warning), 0);
    }
}

TEST_F(ArtNetLoopbackTest, PollFromANodeListIsAnsweredOnLoopback)
{
    const uint16_t port = FreeUdpPort();
    TArtNetThread engine(Options(port, false));
    const TArtPollBytes poll = BuildArtPoll();
    TUdpDatagram got;
    // The receiving thread may not be up yet: poll until answered (at most 20 times), each
    // time from a new socket (a receive that timed out shuts its socket down).
    bool answered = false;
    for (int i = 0; i < 20 && !answered; ++i) {
        TUdpEndpoint poller(0, "127.0.0.2");
        poller.SendTo(poll, "127.0.0.1", port);
        answered = ReceiveWithin(poller, got, std::chrono::milliseconds(250));
    }
    ASSERT_TRUE(answered);
    EXPECT_EQ(got.SourceAddress, 0x7F000001u);
    EXPECT_EQ(got.SourcePort, port);
    const auto reply = ParseArtPollReply(got.Bytes);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Address, 0x7F000001u); // the bound address
    EXPECT_EQ(reply->Ports.at(0).InputAddress, 5);
}

} // namespace
