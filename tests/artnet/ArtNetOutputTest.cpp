// The engine's output beyond its single destination, driven cycle by cycle: answering
// ArtPoll, discovery and unicast to the nodes, the fixed list, and sACN.

#include "ArtNetThreadFixture.h"
#include "artnet/ArtPollPacket.h"
#include "artnet/DmxOutputPlan.h"
#include "artnet/SacnPacket.h"
#include "support/WaitFor.h"

namespace {

constexpr uint32_t kNode = 0x0A000007; // 10.0.0.7
constexpr uint16_t kSacnTestPort = 15568;

std::vector<uint8_t> NodeReply(uint32_t address, uint16_t outputUniverse)
{
    TArtPollReplyBytes reply{};
    std::memcpy(reply.data(), "Art-Net", 8);
    reply[9] = 0x21;
    for (int i = 0; i < 4; ++i)
        reply[10 + i] = static_cast<uint8_t>(address >> (24 - 8 * i));
    reply[18] = static_cast<uint8_t>(outputUniverse >> 8);
    reply[19] = (outputUniverse >> 4) & 0x0F;
    reply[173] = 1;
    reply[174] = 0x80; // an output port
    reply[190] = outputUniverse & 0x0F;
    return {reply.begin(), reply.end()};
}

// The engine's sinks as the settings would make them.
void UsePlan(TArtNetOptions& o, TDmxProtocol protocol, const QStringList& destinations,
             uint16_t sacnPort = kSacnPort)
{
    TDmxOutputPlan plan;
    plan.Protocol = protocol;
    plan.Destinations = destinations;
    plan.SacnPort = sacnPort;
    ApplyDmxOutputPlan(plan, o);
}

std::vector<uint8_t> Poll()
{
    const TArtPollBytes poll = BuildArtPoll();
    return {poll.begin(), poll.end()};
}

class ArtNetOutputTest : public ArtNetThreadTest
{
protected:
    std::vector<TSentDatagram> SentSince(size_t from)
    {
        const auto all = m_socket->Sent();
        return {all.begin() + std::min(from, all.size()), all.end()};
    }
    // Datagrams handled by the receiving thread are done once the reply to a later poll is out.
    void WaitUntilReceived()
    {
        const size_t before = m_socket->Sent().size();
        m_socket->Push(Poll(), 0x7F000009, 40000);
        ASSERT_TRUE(PumpUntil([&] {
            for (const auto& d : SentSince(before))
                if (d.Port == 40000)
                    return true;
            return false;
        }));
    }
    static bool IsArtDmx(const TSentDatagram& d) { return ParseArtDmx(d.Bytes).has_value(); }
    // The sACN data packets of sent, without the universe discovery.
    static std::vector<TSentDatagram> SacnData(const std::vector<TSentDatagram>& sent)
    {
        std::vector<TSentDatagram> data;
        for (const TSentDatagram& d : sent)
            if (ParseSacnDataPacket(d.Bytes))
                data.push_back(d);
        return data;
    }
};

TEST_F(ArtNetOutputTest, PollIsAnsweredToThePollerWithOurUniverseAndPort)
{
    Start(false); // output off: polls are answered all the same
    m_engine->SetUniverse(0x25);
    m_socket->Push(Poll(), 0x7F000005, 50123);
    ASSERT_TRUE(PumpUntil([&] { return !m_socket->Sent().empty(); }));
    const TSentDatagram sent = m_socket->Sent().front();
    EXPECT_EQ(sent.Host, "127.0.0.5");
    EXPECT_EQ(sent.Port, 50123);
    const auto reply = ParseArtPollReply(sent.Bytes);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->ShortName, "Kinetra");
    EXPECT_TRUE(reply->LongName.startsWith("Kinetra "));
    EXPECT_EQ(reply->Port, 6454);
    EXPECT_EQ(reply->Address, 0x7F000001u); // the address that reaches the poller
    EXPECT_EQ(reply->Style, 1);
    ASSERT_EQ(reply->Ports.size(), 1u);
    EXPECT_EQ(reply->Ports[0].InputAddress, 0x25);
    EXPECT_EQ(sent.Bytes[178], 0x08); // GoodInput: output disabled

    // with universes watched for triggers, a port taking each from the network
    m_engine->SetTriggerUniverses({0x21, 0x26});
    m_socket->Push(Poll(), 0x7F000005, 50123);
    ASSERT_TRUE(PumpUntil([&] { return m_socket->Sent().size() == 2; }));
    const auto watched = ParseArtPollReply(m_socket->Sent()[1].Bytes);
    ASSERT_TRUE(watched);
    ASSERT_EQ(watched->Ports.size(), 3u);
    EXPECT_TRUE(watched->OutputsTo(0x21));
    EXPECT_TRUE(watched->OutputsTo(0x26));
}

// The reply tells what goes out, not what was asked for: output on but every frame failing
// is not "DMX output on".
TEST_F(ArtNetOutputTest, PollReplySaysWhenTheFramesDoNotGoOut)
{
    Start(false);
    m_socket->FailFrames = true;
    const int waits = m_clock->Waits();
    m_engine->SetEnabled(true);
    ASSERT_TRUE(m_clock->WaitForWaits(waits + 1)); // a cycle has failed
    const struct
    {
        bool failing;
        uint8_t goodInput;
        const char* report;
    } cases[] = {{true, 0x08, "DMX output failing"}, {false, 0x80, "DMX output on"}};
    for (const auto& c : cases) {
        m_socket->FailFrames = c.failing;
        if (!c.failing)
            NextCycle(); // a frame goes out again
        const size_t before = m_socket->Sent().size();
        m_socket->Push(Poll(), 0x7F000005, 50123);
        ASSERT_TRUE(PumpUntil([&] { return m_socket->Sent().size() > before; }));
        const TSentDatagram reply = m_socket->Sent().back();
        ASSERT_TRUE(ParseArtPollReply(reply.Bytes)) << c.report;
        EXPECT_EQ(reply.Bytes[178], c.goodInput) << c.report;
        const auto parsed = ParseArtPollReply(reply.Bytes);
        EXPECT_TRUE(parsed->NodeReport.endsWith(c.report)) << parsed->NodeReport.toStdString();
    }
}

TEST_F(ArtNetOutputTest, PollFloodGetsAFewReplies)
{
    Start(false);
    for (int i = 0; i < 200; ++i)
        m_socket->Push(Poll(), 0x7F000005, 50000);
    // A frame after them: once its trigger arrives, every poll before it was handled. The
    // clock stands still, so the burst is all the replies there are.
    TDmxFrame high{};
    high[0] = 255;
    const auto marker = BuildArtDmxFrame(1, high);
    m_socket->Push({marker.begin(), marker.end()});
    ASSERT_TRUE(PumpUntil([&] { return !m_receiver.Triggers.empty(); }));
    EXPECT_EQ(m_socket->Sent().size(), 4u);
}

TEST_F(ArtNetOutputTest, DiscoveryPollsAndSendsToTheNodesOfOurUniverse)
{
    Configure = [](TArtNetOptions& o) { o.Discovery = true; };
    Start(true);
    // the first cycle: zeros to "Mask" (no node yet), then the poll
    auto sent = m_socket->Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(IsArtDmx(sent[0]));
    EXPECT_EQ(sent[0].Host, "127.0.0.2");
    EXPECT_TRUE(ParseArtPoll(sent[1].Bytes));
    EXPECT_EQ(sent[1].Host, "127.0.0.2");

    m_socket->Push(NodeReply(kNode, 0), kNode, 6454);
    m_socket->Push(NodeReply(0x0A000008, 1), 0x0A000008, 6454); // another universe
    WaitUntilReceived();
    const size_t before = m_socket->Sent().size();
    m_engine->SetPlaying(true);
    m_engine->SetSections({ConstantSection(1, 1, 99, 0, 100000)});
    ASSERT_TRUE(WaitFor([&] { return m_engine->SectionsReady(); }, 5000));
    NextCycle();
    sent = SentSince(before);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Host, "10.0.0.7"); // unicast, not the broadcast address
    EXPECT_EQ(sent[0].Bytes[18], 99);

    // polls go on every 2.5 s; the node stops answering and drops out
    int polls = 0;
    for (int i = 0; i < 60; ++i) {
        const size_t mark = m_socket->Sent().size();
        NextCycle();
        for (const auto& d : SentSince(mark))
            polls += ParseArtPoll(d.Bytes) ? 1 : 0;
    }
    EXPECT_EQ(polls, 2);                                          // at 2.5 s and 5 s of the 6 s
    m_engine->SetSections({ConstantSection(1, 1, 0, 0, 100000)}); // a change: sent at once
    ASSERT_TRUE(WaitFor([&] { return m_engine->SectionsReady(); }, 5000));
    const size_t mark = m_socket->Sent().size();
    NextCycle();
    sent = SentSince(mark);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0].Host, "127.0.0.2");
}

TEST_F(ArtNetOutputTest, FixedDestinationsTakeThePlaceOfMask)
{
    Configure = [](TArtNetOptions& o) {
        UsePlan(o, TDmxProtocol::ArtNet, {"127.0.0.3", "127.0.0.4"});
    };
    Start(true);
    const auto sent = m_socket->Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Host, "127.0.0.3");
    EXPECT_EQ(sent[1].Host, "127.0.0.4");
    EXPECT_EQ(sent[0].Bytes, sent[1].Bytes);
}

TEST_F(ArtNetOutputTest, UnresolvableDestinationIsLoggedAndNothingGoesToMask)
{
    Configure = [](TArtNetOptions& o) {
        UsePlan(o, TDmxProtocol::ArtNet, {"no-such-host.invalid"});
    };
    Start(true);
    NextCycle();
    for (const auto& d : m_socket->Sent())
        EXPECT_NE(d.Host, "127.0.0.2");
    EXPECT_EQ(LogTexts().filter("cannot resolve").size(), 1); // once, not every cycle
}

TEST_F(ArtNetOutputTest, SacnStreamsWhileArmedAndEndsWithTerminatedPackets)
{
    Configure = [](TArtNetOptions& o) {
        UsePlan(o, TDmxProtocol::Sacn, {"127.0.0.3"}, kSacnTestPort);
        o.Universe = 4;
    };
    Start(true);
    EXPECT_EQ(m_ownSocket, nullptr); // disarmed: no stream, and no Art-Net at all
    EXPECT_TRUE(m_socket->Sent().empty());
    m_engine->SetSections({ConstantSection(2, 1, 150, 0, 100000)});
    ASSERT_TRUE(WaitFor([&] { return m_engine->SectionsReady(); }, 5000));
    m_engine->SetPlaying(true);
    for (int i = 0; i < 3; ++i)
        NextCycle();
    // from a socket of its own (opened on port 0: an ephemeral one), not the Art-Net port's
    ASSERT_NE(m_ownSocket, nullptr);
    EXPECT_TRUE(m_socket->Sent().empty());
    auto sent = SacnData(m_ownSocket->Sent());
    ASSERT_EQ(sent.size(), 3u);
    for (uint8_t i = 0; i < 3; ++i) {
        const auto packet = ParseSacnDataPacket(sent[i].Bytes);
        EXPECT_EQ(sent[i].Host, "127.0.0.3");
        EXPECT_EQ(sent[i].Port, kSacnTestPort);
        EXPECT_EQ(packet->Frame.Universe, 5); // Art-Net universe + 1
        EXPECT_EQ(packet->Frame.SourceName, "Kinetra");
        EXPECT_EQ(packet->Frame.Priority, 100);
        EXPECT_EQ(packet->Frame.Sequence, i);
        EXPECT_EQ(packet->Data[1], 150);
    }
    m_engine->SetPlaying(false); // the show ends
    NextCycle();
    sent = SacnData(m_ownSocket->Sent());
    ASSERT_EQ(sent.size(), 9u);
    for (size_t i = 3; i < 9; ++i) {
        const auto packet = ParseSacnDataPacket(sent[i].Bytes);
        EXPECT_EQ(packet->Data[1], 0);
        EXPECT_EQ(packet->Frame.StreamTerminated, i >= 6);
    }
}

TEST_F(ArtNetOutputTest, BothProtocolsAndAStopWhileArmedLeaveZeros)
{
    Configure = [](TArtNetOptions& o) { UsePlan(o, TDmxProtocol::Both, {}, kSacnTestPort); };
    const auto kept = std::make_shared<TFakeSocket>(6454);
    Start(true, 100, [kept](uint16_t, const QString&) {
        return std::unique_ptr<IArtNetSocket>(new TForwardingSocket(kept));
    });
    m_socket = kept.get();
    m_engine->SetSections({ConstantSection(1, 1, 80, 0, 100000)});
    ASSERT_TRUE(WaitFor([&] { return m_engine->SectionsReady(); }, 5000));
    m_engine->SetPlaying(true);
    NextCycle();
    auto sent = SacnData(m_socket->Sent());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Host, "239.255.0.1"); // universe 1's group: chosen, never sent on loopback
    EXPECT_EQ(sent[0].Port, kSacnTestPort);
    m_engine->Stop(); // the program closes during a show
    sent = SacnData(m_socket->Sent());
    ASSERT_EQ(sent.size(), 7u);
    EXPECT_TRUE(ParseSacnDataPacket(sent.back().Bytes)->Frame.StreamTerminated);
}

TEST_F(ArtNetOutputTest, SwitchingOutputOffEndsTheSacnStream)
{
    Configure = [](TArtNetOptions& o) { UsePlan(o, TDmxProtocol::Sacn, {"127.0.0.3"}); };
    Start(true);
    m_engine->SetPlaying(true);
    NextCycle();
    ASSERT_EQ(SacnData(m_ownSocket->Sent()).size(), 1u);
    m_engine->SetEnabled(false);
    NextCycle();
    const auto sent = SacnData(m_ownSocket->Sent());
    ASSERT_EQ(sent.size(), 7u);
    EXPECT_TRUE(ParseSacnDataPacket(sent.back().Bytes)->Frame.StreamTerminated);
}

} // namespace
