// E1.31 data packets against the standard's field tables (root, framing and DMP layers),
// byte by byte, and the stream's send rule.

#include "artnet/SacnPacket.h"
#include "artnet/DmxOutputTargets.h"
#include "artnet/SacnStream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

struct TSacnField
{
    const char* name;
    int offset;
    std::vector<uint8_t> bytes;
};

const TSacnCid kCid = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x46, 0x17,
                       0x98, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F};

TEST(SacnPacket, DataPacketFollowsTheLayerTables)
{
    TSacnFrame frame;
    frame.Cid = kCid;
    frame.SourceName = "Kinetra";
    frame.Priority = 100;
    frame.Sequence = 0xFE;
    frame.Universe = 0x0102;
    TDmxFrame channels{};
    channels[0] = 0xAA;
    channels[511] = 0x55;
    const TSacnBytes p = BuildSacnDataPacket(frame, channels);
    ASSERT_EQ(p.size(), 638u);
    std::vector<uint8_t> name(64, 0);
    std::memcpy(name.data(), "Kinetra", 7);
    const std::vector<TSacnField> fields = {
        // root layer
        {"Preamble Size", 0, {0x00, 0x10}},
        {"Post-amble Size", 2, {0x00, 0x00}},
        {"ACN Packet Identifier",
         4,
         {0x41, 0x53, 0x43, 0x2D, 0x45, 0x31, 0x2E, 0x31, 0x37, 0, 0, 0}},
        {"Root Flags and Length (638 - 16)", 16, {0x72, 0x6E}},
        {"Root Vector VECTOR_ROOT_E131_DATA", 18, {0, 0, 0, 0x04}},
        {"CID", 22, std::vector<uint8_t>(kCid.begin(), kCid.end())},
        // framing layer
        {"Framing Flags and Length (638 - 38)", 38, {0x72, 0x58}},
        {"Framing Vector VECTOR_E131_DATA_PACKET", 40, {0, 0, 0, 0x02}},
        {"Source Name", 44, name},
        {"Priority", 108, {100}},
        {"Synchronization Address", 109, {0, 0}},
        {"Sequence Number", 111, {0xFE}},
        {"Options", 112, {0x00}},
        {"Universe", 113, {0x01, 0x02}},
        // DMP layer
        {"DMP Flags and Length (638 - 115)", 115, {0x72, 0x0B}},
        {"DMP Vector VECTOR_DMP_SET_PROPERTY", 117, {0x02}},
        {"Address Type and Data Type", 118, {0xA1}},
        {"First Property Address", 119, {0x00, 0x00}},
        {"Address Increment", 121, {0x00, 0x01}},
        {"Property value count", 123, {0x02, 0x01}},
        {"START Code", 125, {0x00}},
        {"first channel", 126, {0xAA}},
        {"channel 512", 637, {0x55}},
    };
    for (const TSacnField& f : fields) {
        for (size_t i = 0; i < f.bytes.size(); ++i)
            EXPECT_EQ(p[f.offset + i], f.bytes[i]) << f.name << " byte " << i;
    }

    frame.StreamTerminated = true;
    EXPECT_EQ(BuildSacnDataPacket(frame, channels)[112], 0x40);
}

TEST(SacnPacket, ParsesWhatItBuildsAndRefusesBrokenLayers)
{
    TSacnFrame frame;
    frame.Cid = kCid;
    frame.SourceName = QString::fromUtf8("Kinetra – sala 2");
    frame.Universe = 63999;
    frame.Sequence = 3;
    TDmxFrame channels{};
    channels[4] = 200;
    const TSacnBytes p = BuildSacnDataPacket(frame, channels);
    const auto parsed = ParseSacnDataPacket(p);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->Frame.Cid, kCid);
    EXPECT_EQ(parsed->Frame.SourceName, frame.SourceName);
    EXPECT_EQ(parsed->Frame.Universe, 63999);
    EXPECT_EQ(parsed->Frame.Sequence, 3);
    EXPECT_EQ(parsed->Frame.Priority, 100);
    EXPECT_FALSE(parsed->Frame.StreamTerminated);
    ASSERT_EQ(parsed->Data.size(), 512u);
    EXPECT_EQ(parsed->Data[4], 200);

    struct TBreak
    {
        const char* what;
        int offset;
        uint8_t value;
    };
    for (const TBreak& b : std::vector<TBreak>{{"preamble", 1, 0x11},
                                               {"identifier", 4, 'a'},
                                               {"root flags", 16, 0x62},
                                               {"root vector", 21, 0x08},
                                               {"framing length", 39, 0x59},
                                               {"framing vector", 43, 0x01},
                                               {"dmp vector", 117, 0x01},
                                               {"address type", 118, 0xA2},
                                               {"value count", 124, 0x00},
                                               {"start code", 125, 0xDD}}) {
        TSacnBytes broken = p;
        broken[b.offset] = b.value;
        EXPECT_FALSE(ParseSacnDataPacket(broken)) << b.what;
    }
    EXPECT_FALSE(ParseSacnDataPacket(std::span(p).first(126)));
}

TEST(SacnPacket, SourceNameIsCutOnACharacterBoundary)
{
    TSacnFrame frame;
    frame.SourceName = QString(40, QChar(0x0105)); // "ą", two bytes each: 80 bytes
    const TSacnBytes p = BuildSacnDataPacket(frame, TDmxFrame{});
    EXPECT_EQ(p[44 + 62], 0); // 31 characters = 62 bytes, then the terminating zero
    EXPECT_EQ(ParseSacnDataPacket(p)->Frame.SourceName, QString(31, QChar(0x0105)));
}

TEST(SacnPacket, UniversesGroupsAndCids)
{
    EXPECT_EQ(SacnUniverseOf(0), 1);
    EXPECT_TRUE(IsSacnUniverse(1));
    EXPECT_TRUE(IsSacnUniverse(63999));
    EXPECT_FALSE(IsSacnUniverse(0));
    EXPECT_FALSE(IsSacnUniverse(64000));
    EXPECT_EQ(SacnMulticastAddress(1), 0xEFFF0001u);      // 239.255.0.1
    EXPECT_EQ(SacnMulticastAddress(0x1234), 0xEFFF1234u); // 239.255.18.52

    const QString text = SacnCidText(kCid);
    EXPECT_EQ(text, "10111213-1415-4617-9819-1a1b1c1d1e1f");
    EXPECT_EQ(ParseSacnCid("{" + text + "}"), kCid);
    EXPECT_FALSE(ParseSacnCid("not a cid"));
    EXPECT_NE(NewSacnCid(), NewSacnCid());
}

TEST(SacnPacket, TargetsAreTheGroupOrTheFixedList)
{
    EXPECT_EQ(SacnTargets({}, false, 1), (std::vector<uint32_t>{0xEFFF0001u}));
    EXPECT_EQ(SacnTargets({0x7F000002}, true, 1), (std::vector<uint32_t>{0x7F000002}));
    // a configured list that did not resolve yet sends nowhere, not to the group
    EXPECT_TRUE(SacnTargets({}, true, 1).empty());
}

class SacnStreamTest : public ::testing::Test
{
protected:
    using TTime = TSacnStream::TTimePoint;
    std::vector<TSacnBytes> At(int ms, bool live, const TDmxFrame& channels, uint16_t universe = 1)
    {
        return m_stream.Cycle(live, universe, channels, TTime(std::chrono::milliseconds(ms)),
                              std::chrono::milliseconds(100));
    }
    static std::vector<std::pair<uint8_t, bool>> SequencesAndEnds(const std::vector<TSacnBytes>& ps)
    {
        std::vector<std::pair<uint8_t, bool>> out;
        for (const TSacnBytes& p : ps)
            out.push_back({p[111], p[112] == 0x40});
        return out;
    }
    TSacnStream m_stream{kCid, "Kinetra"};
};

TEST_F(SacnStreamTest, ChangeGoesOutThreeTimesThenKeepAliveWithinASecond)
{
    TDmxFrame frame{};
    frame[0] = 9;
    std::vector<int> sentAt;
    for (int t = 0; t <= 3000; t += 100) {
        if (!At(t, true, frame).empty())
            sentAt.push_back(t);
    }
    // three after the change, then never more than a second between two packets
    EXPECT_EQ(sentAt, (std::vector<int>{0, 100, 200, 1200, 2200}));
    frame[0] = 10;
    EXPECT_EQ(At(3100, true, frame).size(), 1u);
}

TEST_F(SacnStreamTest, DisarmEndsWithZerosAndThreeTerminatedPackets)
{
    EXPECT_TRUE(At(0, false, TDmxFrame{}).empty()); // no stream before the show is armed
    TDmxFrame frame{};
    frame[3] = 77;
    ASSERT_EQ(At(100, true, frame).size(), 1u);
    const std::vector<TSacnBytes> end = At(200, false, frame);
    EXPECT_EQ(SequencesAndEnds(end),
              (std::vector<std::pair<uint8_t, bool>>{
                  {1, false}, {2, false}, {3, false}, {4, true}, {5, true}, {6, true}}));
    for (const TSacnBytes& p : end)
        EXPECT_EQ(p[126 + 3], 0) << "every closing packet carries zeros";
    EXPECT_FALSE(m_stream.IsRunning());
    EXPECT_TRUE(At(300, false, frame).empty());
    EXPECT_TRUE(m_stream.Close().empty());
}

TEST_F(SacnStreamTest, NewUniverseEndsTheOldStreamFirst)
{
    TDmxFrame frame{};
    frame[0] = 1;
    At(0, true, frame, 1);
    const std::vector<TSacnBytes> packets = At(100, true, frame, 2);
    ASSERT_EQ(packets.size(), 7u);
    EXPECT_EQ(packets[5][113 + 1], 1); // the last terminated packet is universe 1's
    EXPECT_EQ(packets[5][112], 0x40);
    EXPECT_EQ(packets[6][113 + 1], 2);
    EXPECT_EQ(packets[6][126], 1);
}

TEST(DmxOutputTargets, ProtocolsAndAddressLists)
{
    EXPECT_EQ(ParseDmxProtocol(" art-net "), TDmxProtocol::ArtNet);
    EXPECT_EQ(ParseDmxProtocol("ArtNet"), TDmxProtocol::ArtNet);
    EXPECT_EQ(ParseDmxProtocol("sACN"), TDmxProtocol::Sacn);
    EXPECT_EQ(ParseDmxProtocol("E1.31"), TDmxProtocol::Sacn);
    EXPECT_EQ(ParseDmxProtocol("Both"), TDmxProtocol::Both);
    EXPECT_FALSE(ParseDmxProtocol("dmx"));
    for (TDmxProtocol p : {TDmxProtocol::ArtNet, TDmxProtocol::Sacn, TDmxProtocol::Both})
        EXPECT_EQ(ParseDmxProtocol(DmxProtocolText(p)), p);

    EXPECT_EQ(ParseAddressList(" 192.0.2.1, ,192.0.2.2,192.0.2.1 "),
              (QStringList{"192.0.2.1", "192.0.2.2"}));
    EXPECT_TRUE(ParseAddressList("").isEmpty());
    EXPECT_EQ(ArtNetTargets({1, 2}, {2, 3}), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_TRUE(ArtNetTargets({}, {}).empty());
}

} // namespace
