// ArtPoll and ArtPollReply against the Art-Net 4 field tables, byte by byte.

#include "artnet/ArtPollPacket.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

struct TPollField
{
    const char* name;
    int offset;
    std::vector<uint8_t> bytes;
};

template <size_t N>
void ExpectFields(const std::array<uint8_t, N>& packet, const std::vector<TPollField>& fields)
{
    for (const TPollField& f : fields) {
        for (size_t i = 0; i < f.bytes.size(); ++i)
            EXPECT_EQ(packet[f.offset + i], f.bytes[i]) << f.name << " byte " << i;
    }
}

std::vector<uint8_t> Text(const char* text, size_t fieldSize)
{
    std::vector<uint8_t> bytes(fieldSize, 0);
    std::memcpy(bytes.data(), text, std::strlen(text));
    return bytes;
}

const std::vector<uint8_t> kId = {'A', 'r', 't', '-', 'N', 'e', 't', 0};

TEST(ArtPollPacket, PollFollowsTheFieldTable)
{
    const TArtPollBytes poll = BuildArtPoll();
    ASSERT_EQ(poll.size(), 14u);
    ExpectFields(poll, {{"ID", 0, kId},
                        {"OpCode (low byte first)", 8, {0x00, 0x20}},
                        {"ProtVerHi, ProtVerLo", 10, {0, 14}},
                        {"Flags", 12, {0}},
                        {"DiagPriority (DpLow)", 13, {0x10}}});
    const auto parsed = ParseArtPoll(poll);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->DiagPriority, 0x10);
}

TEST(ArtPollPacket, ReplyFollowsTheArtNet4FieldTable)
{
    TArtPollReplyInfo info;
    info.Address = 0xC000020A; // 192.0.2.10
    info.Port = 6454;
    info.Version = 0x0102;
    info.PortAddress = 0x1234 & 0x7FFF; // Net 0x12, Sub-Net 3, Universe 4
    info.Sending = true;
    info.ShortName = "Kinetra";
    info.LongName = "Kinetra 0.1.0 show controller";
    info.NodeReport = ArtPollNodeReport(0x0001, 7, "DMX output on");
    info.Mac = {0x02, 0x42, 0xAC, 0x11, 0x00, 0x07};
    const TArtPollReplyBytes reply = BuildArtPollReplies(info).front();
    ASSERT_EQ(reply.size(), 239u);
    ExpectFields(reply,
                 {
                     {"ID", 0, kId},
                     {"OpCode (low byte first)", 8, {0x00, 0x21}},
                     {"IP Address", 10, {192, 0, 2, 10}},
                     {"Port (low byte first)", 14, {0x36, 0x19}},
                     {"VersInfoH, VersInfoL", 16, {1, 2}},
                     {"NetSwitch", 18, {0x12}},
                     {"SubSwitch", 19, {0x03}},
                     {"OemHi, Oem (OemUnknown)", 20, {0x00, 0xFF}},
                     {"Ubea Version", 22, {0}},
                     {"Status1", 23, {0xD0}},
                     {"EstaManLo, EstaManHi", 24, {0, 0}},
                     {"ShortName", 26, Text("Kinetra", 18)},
                     {"LongName", 44, Text("Kinetra 0.1.0 show controller", 64)},
                     {"NodeReport", 108, Text("#0001 [0007] DMX output on", 64)},
                     {"NumPortsHi, NumPortsLo", 172, {0, 1}},
                     {"PortTypes: DMX512 input to the network", 174, {0x40, 0, 0, 0}},
                     {"GoodInput: data received", 178, {0x80, 0, 0, 0}},
                     {"GoodOutputA", 182, {0, 0, 0, 0}},
                     {"SwIn", 186, {0x04, 0, 0, 0}},
                     {"SwOut", 190, {0, 0, 0, 0}},
                     {"AcnPriority, SwMacro, SwRemote", 194, {0, 0, 0}},
                     {"Spare", 197, {0, 0, 0}},
                     {"Style (StController)", 200, {0x01}},
                     {"MAC", 201, {0x02, 0x42, 0xAC, 0x11, 0x00, 0x07}},
                     {"BindIp", 207, {192, 0, 2, 10}},
                     {"BindIndex (root device)", 211, {1}},
                     {"Status2: 15-bit Port-Address", 212, {0x08}},
                     {"GoodOutputB, Status3, DefaultRespUID", 213, std::vector<uint8_t>(11, 0)},
                     {"User, RefreshRate, Filler", 224, std::vector<uint8_t>(15, 0)},
                 });
}

// A console that sends only to subscribed nodes looks for a port taking each universe from
// the network: one per watched trigger universe, grouped four to a reply of one Net and
// Sub-Net, the sending port first.
TEST(ArtPollPacket, RepliesDeclareAPortTakingEachTriggerUniverse)
{
    TArtPollReplyInfo info;
    info.PortAddress = 0x012;
    info.TriggerUniverses = {0x013, 0x010, 0x210, 0x014, 0x015, 0x013};
    const std::vector<TArtPollReplyBytes> replies = BuildArtPollReplies(info);
    const struct
    {
        uint8_t bindIndex;
        uint16_t group; // Net and Sub-Net
        std::vector<uint8_t> types;
        std::vector<uint8_t> swIn;
        std::vector<uint8_t> swOut;
    } expected[] = {
        {1, 0x010, {0x40, 0x80, 0x80, 0x80}, {2, 0, 0, 0}, {0, 3, 0, 4}},
        {2, 0x010, {0x80, 0, 0, 0}, {0, 0, 0, 0}, {5, 0, 0, 0}},
        {3, 0x210, {0x80, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    ASSERT_EQ(replies.size(), std::size(expected));
    for (size_t r = 0; r < replies.size(); ++r) {
        const auto& e = expected[r];
        ExpectFields(replies[r], {{"NetSwitch", 18, {uint8_t(e.group >> 8)}},
                                  {"SubSwitch", 19, {uint8_t((e.group >> 4) & 0x0F)}},
                                  {"NumPortsLo",
                                   173,
                                   {uint8_t(std::count_if(e.types.begin(), e.types.end(),
                                                          [](uint8_t t) { return t != 0; }))}},
                                  {"PortTypes", 174, e.types},
                                  {"SwIn", 186, e.swIn},
                                  {"SwOut", 190, e.swOut},
                                  {"BindIndex", 211, {e.bindIndex}}});
        const auto parsed = ParseArtPollReply(replies[r]);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->OutputsTo(0x013), r == 0);
        EXPECT_EQ(parsed->OutputsTo(0x210), r == 2);
    }
}

TEST(ArtPollPacket, ReplyCutsLongTextsInsideTheirFieldsAndSaysWhenIdle)
{
    TArtPollReplyInfo info;
    info.ShortName = QString(40, QLatin1Char('s'));
    info.LongName = QString(100, QLatin1Char('l'));
    info.NodeReport = ArtPollNodeReport(0x0001, 123456, QString(100, QLatin1Char('r')));
    const TArtPollReplyBytes reply = BuildArtPollReplies(info).front();
    EXPECT_EQ(reply[26 + 16], 's');
    EXPECT_EQ(reply[26 + 17], 0); // the terminating zero stays inside ShortName
    EXPECT_EQ(reply[44 + 63], 0);
    EXPECT_EQ(reply[108 + 63], 0);
    EXPECT_EQ(std::memcmp(reply.data() + 108, "#0001 [3456] ", 13), 0); // count modulo 10000
    EXPECT_EQ(reply[178], 0x08);                                        // GoodInput: disabled
}

TEST(ArtPollPacket, ReplyOfANodeGivesItsOutputPorts)
{
    TArtPollReplyBytes node{};
    std::memcpy(node.data(), "Art-Net", 8);
    node[9] = 0x21;
    node[10] = 10, node[11] = 0, node[12] = 0, node[13] = 7;
    node[18] = 0x01; // Net 1
    node[19] = 0x02; // Sub-Net 2
    std::memcpy(node.data() + 26, "Dimmer", 6);
    node[173] = 2;                      // two ports
    node[174] = 0x80, node[175] = 0xC0; // output; output and input
    node[186] = 0x09, node[187] = 0x0A; // SwIn
    node[190] = 0x05, node[191] = 0x16; // SwOut (only the low nibble counts)
    node[200] = 0x00;
    node[211] = 3;
    const auto reply = ParseArtPollReply(node);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Address, 0x0A000007u);
    EXPECT_EQ(reply->ShortName, "Dimmer");
    EXPECT_EQ(reply->BindIndex, 3);
    ASSERT_EQ(reply->Ports.size(), 2u);
    EXPECT_EQ(reply->Ports[0].OutputAddress, 0x125);
    EXPECT_EQ(reply->Ports[1].OutputAddress, 0x126);
    EXPECT_FALSE(reply->Ports[0].Input);
    EXPECT_EQ(reply->Ports[1].InputAddress, 0x12A);
    EXPECT_TRUE(reply->OutputsTo(0x126));
    EXPECT_FALSE(reply->OutputsTo(0x12A)); // an input port does not receive our frames
    EXPECT_FALSE(reply->OutputsTo(0x005));

    node[173] = 9; // more than four ports claimed: four are read
    EXPECT_EQ(ParseArtPollReply(node)->Ports.size(), 4u);
}

TEST(ArtPollPacket, OurOwnReplyHasNoOutputPort)
{
    TArtPollReplyInfo info;
    info.PortAddress = 5;
    const auto reply = ParseArtPollReply(BuildArtPollReplies(info).front());
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->Ports.size(), 1u);
    EXPECT_TRUE(reply->Ports[0].Input);
    EXPECT_EQ(reply->Ports[0].InputAddress, 5);
    EXPECT_FALSE(reply->OutputsTo(5));
    EXPECT_EQ(reply->Style, 1);
}

TEST(ArtPollPacket, ForeignAndShortDatagramsAreRefused)
{
    const TArtPollBytes poll = BuildArtPoll();
    const std::vector<uint8_t> full(poll.begin(), poll.end());
    auto withByte = [&](size_t at, uint8_t value) {
        auto bytes = full;
        bytes[at] = value;
        return bytes;
    };
    EXPECT_FALSE(ParseArtPoll(std::vector<uint8_t>(full.begin(), full.begin() + 13)));
    EXPECT_FALSE(ParseArtPoll(withByte(9, 0x21))); // an ArtPollReply's OpCode
    EXPECT_FALSE(ParseArtPoll(withByte(0, 'a')));  // not the Art-Net ID
    EXPECT_TRUE(ParseArtPoll(withByte(7, ' ')));   // the ID is compared trimmed, as for ArtDmx
    auto targeted = full;
    targeted.resize(22, 0); // Art-Net 4's targeted-mode fields
    EXPECT_TRUE(ParseArtPoll(targeted));

    const TArtPollReplyBytes reply = BuildArtPollReplies({}).front();
    EXPECT_FALSE(ParseArtPollReply(std::vector<uint8_t>(reply.begin(), reply.begin() + 193)));
    EXPECT_TRUE(ParseArtPollReply(std::vector<uint8_t>(reply.begin(), reply.begin() + 207)));
    EXPECT_FALSE(ParseArtPollReply(full));
}

} // namespace
