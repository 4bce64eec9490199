// Each output sink alone on a fake socket, its times given by the test: the bytes it sends,
// to where, and what it counts when the socket fails.

#include "ArtNetFakes.h"
#include "artnet/ArtNetNodeList.h"
#include "artnet/ArtNetSink.h"
#include "artnet/ArtPollPacket.h"
#include "artnet/SacnSink.h"
#include "core/FileLogMsg.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using TTime = IDmxSink::TTimePoint;

TTime At(int ms)
{
    return TTime(std::chrono::milliseconds(ms));
}

class DmxSinkTest : public ::testing::Test
{
protected:
    DmxSinkTest() { m_link.Log = &m_log; }
    void Open() { m_link.Socket = &m_socket; }
    TDmxSinkFrame Frame(bool armed, uint8_t first = 0)
    {
        TDmxSinkFrame frame;
        frame.Armed = armed;
        frame.Channels[0] = first;
        frame.Destination = "127.0.0.2";
        return frame;
    }
    QString LogText()
    {
        QFile file(m_log.FileName());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    std::vector<uint8_t> Bytes(std::span<const uint8_t> bytes)
    {
        return {bytes.begin(), bytes.end()};
    }

    QTemporaryDir m_dir;
    TFileLogMsg m_log{m_dir.filePath("ArtNet_log.txt")};
    TFakeSocket m_socket{6454};
    TDmxSinkLink m_link;
};

TEST_F(DmxSinkTest, ArtNetSendsTheFrameByTheSendRuleToMask)
{
    Open();
    TArtNetSink sink(m_link, {6454, {}});
    // A changed frame goes out four times, then once a second; a new destination starts over.
    const struct
    {
        int ms;
        uint8_t value;
        const char* destination;
        bool sent;
    } cases[] = {
        {0, 5, "127.0.0.2", true},    {100, 5, "127.0.0.2", true},  {200, 5, "127.0.0.2", true},
        {300, 5, "127.0.0.2", true},  {400, 5, "127.0.0.2", false}, {1300, 5, "127.0.0.2", true},
        {1400, 6, "127.0.0.2", true}, {1500, 6, "127.0.0.3", true}, {1600, 6, "127.0.0.3", true}};
    size_t count = 0;
    for (const auto& c : cases) {
        TDmxSinkFrame frame = Frame(true, c.value);
        frame.Destination = c.destination;
        sink.Send(3, frame, At(c.ms));
        const auto sent = m_socket.Sent();
        ASSERT_EQ(sent.size(), count + (c.sent ? 1 : 0)) << c.ms << " ms";
        if (!c.sent)
            continue;
        count = sent.size();
        TDmxFrame channels{};
        channels[0] = c.value;
        const auto sequence = static_cast<uint8_t>(count); // numbered from 1
        EXPECT_EQ(sent.back().Bytes, Bytes(BuildArtDmxFrame(3, channels, sequence)));
        EXPECT_EQ(sent.back().Host, c.destination);
        EXPECT_EQ(sent.back().Port, 6454);
    }
    EXPECT_EQ(sink.Failures().Count, 0u);
}

TEST_F(DmxSinkTest, ArtNetSequenceRunsFromOneTo255AndRoundAgain)
{
    Open();
    TArtNetSink sink(m_link, {6454, {}});
    m_socket.FailSends = true;
    sink.Send(0, Frame(true, 1), At(0)); // a frame that did not go out takes no number
    m_socket.FailSends = false;
    for (int i = 0; i < 300; ++i)
        sink.Send(0, Frame(true, static_cast<uint8_t>(i)), At(10 * i)); // each one changed
    const auto sent = m_socket.Sent();
    ASSERT_EQ(sent.size(), 300u);
    for (size_t i = 0; i < sent.size(); ++i)
        ASSERT_EQ(sent[i].Bytes[12], i % 255 + 1) << i;
}

TEST_F(DmxSinkTest, ArtNetCountsFailuresAndLogsEachOnce)
{
    TArtNetSink sink(m_link, {6454, {}});
    sink.Send(0, Frame(false), At(0)); // no socket yet
    Open();
    m_socket.FailSends = true;
    sink.Send(0, Frame(false), At(100));
    sink.Send(0, Frame(false), At(200));
    EXPECT_EQ(sink.Failures().Count, 3u);
    EXPECT_EQ(sink.Failures().Last, "network is unreachable");
    EXPECT_EQ(LogText().count("Art-Net thread exception: UDP port not open"), 1);
    EXPECT_EQ(LogText().count("Art-Net thread exception: network is unreachable"), 1);
    m_socket.FailSends = false;
    sink.Send(0, Frame(false), At(300)); // not sent yet: still a new frame
    EXPECT_EQ(m_socket.Sent().size(), 1u);
    EXPECT_EQ(sink.Failures().Count, 3u);
}

TEST_F(DmxSinkTest, ArtNetGoesToTheFixedListAndTheDiscoveredNodes)
{
    Open();
    TArtNetNodeList nodes;
    m_link.Nodes = &nodes;
    TArtPollReply node;
    node.Address = 0x0A000007;
    node.Ports = {{true, false, 4, 0}};
    nodes.Heard(node, 0x0A000007, At(0));
    TArtNetSink sink(m_link, {6454, {"127.0.0.3"}});
    sink.Send(4, Frame(true, 9), At(0));
    const auto sent = m_socket.Sent();
    ASSERT_EQ(sent.size(), 3u); // the list, the node, then the poll to Mask
    EXPECT_EQ(sent[0].Host, "127.0.0.3");
    EXPECT_EQ(sent[1].Host, "10.0.0.7");
    EXPECT_EQ(sent[0].Bytes, sent[1].Bytes);
    EXPECT_EQ(sent[2].Bytes, Bytes(BuildArtPoll()));
    EXPECT_EQ(sent[2].Host, "127.0.0.2");
}

TEST_F(DmxSinkTest, SacnStreamsWhileArmedAnnouncesItsUniverseAndCloseTerminatesIt)
{
    const TSacnCid cid = {1, 2, 3, 4, 5, 6, 0x47, 8, 0x89, 10, 11, 12, 13, 14, 15, 16};
    // the configured universe and priority, or the engine's universe + 1 and 100
    const struct
    {
        uint16_t universe;
        uint8_t priority;
        uint16_t sent;
        const char* group;
    } cases[] = {{0, 100, 5, "239.255.0.5"},
                 {300, 150, 300, "239.255.1.44"},
                 {63999, 0, 63999, "239.255.249.255"}};
    for (const auto& c : cases) {
        const auto own = std::make_shared<TFakeSocket>(49152);
        m_link.OpenOwnSocket = [own] { return std::make_unique<TForwardingSocket>(own); };
        TSacnSink sink(m_link, {cid, 15568, {}, c.universe, c.priority});
        sink.Send(4, Frame(false), At(0)); // disarmed: no stream
        EXPECT_TRUE(own->Sent().empty());
        for (int i = 0; i < 3; ++i)
            sink.Send(4, Frame(true, 200), At(6000 * i)); // a discovery every 10 s
        sink.Close();
        sink.Close(); // nothing more: the stream has ended
        const auto sent = own->Sent();
        ASSERT_EQ(sent.size(), 11u);
        TSacnFrame expected;
        expected.Cid = cid;
        expected.SourceName = "Kinetra";
        expected.Universe = c.sent;
        expected.Priority = c.priority;
        uint8_t sequence = 0;
        for (size_t i = 0; i < sent.size(); ++i) {
            EXPECT_EQ(sent[i].Port, 15568);
            if (i == 1 || i == 4) { // after the stream's first packet, and 10 s later
                EXPECT_EQ(sent[i].Bytes, BuildSacnDiscoveryPacket(cid, "Kinetra", 0, 0, {c.sent}));
                EXPECT_EQ(sent[i].Host, "239.255.250.214");
                continue;
            }
            TDmxFrame channels{};
            channels[0] = i < 5 ? 200 : 0;
            expected.Sequence = sequence++;
            expected.StreamTerminated = i >= 8;
            EXPECT_EQ(sent[i].Bytes, Bytes(BuildSacnDataPacket(expected, channels))) << i;
            EXPECT_EQ(sent[i].Host, c.group);
        }
    }
    EXPECT_TRUE(m_socket.Sent().empty()); // nothing from the Art-Net port
}

TEST_F(DmxSinkTest, SacnCountsFailuresOfItsOwnAndOpensItsSocketAgain)
{
    int opened = 0;
    const auto own = std::make_shared<TFakeSocket>(49152);
    m_link.OpenOwnSocket = [&]() -> std::unique_ptr<IArtNetSocket> {
        if (++opened == 1)
            throw std::runtime_error("no free port");
        return std::make_unique<TForwardingSocket>(own);
    };
    TSacnSink sink(m_link, {{}, 15568, {"127.0.0.3"}});
    sink.Send(0, Frame(true), At(0));
    EXPECT_EQ(sink.Failures().Count, 1u);
    EXPECT_EQ(sink.Failures().Last, "no free port");
    sink.Send(0, Frame(true), At(100));
    ASSERT_EQ(own->Sent().size(), 2u); // the data, then the discovery
    EXPECT_EQ(own->Sent()[0].Host, "127.0.0.3");
    EXPECT_EQ(own->Sent()[1].Host, "127.0.0.3");
    EXPECT_EQ(sink.Failures().Count, 1u);
    EXPECT_EQ(opened, 2);
}

} // namespace
