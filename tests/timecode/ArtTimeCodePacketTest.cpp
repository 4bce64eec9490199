// ArtTimeCode against the Art-Net 4 field table, and the datagrams a receiver refuses.

#include "timecode/ArtTimeCodePacket.h"
#include "artnet/ArtDmxPacket.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using enum TTimecodeType;

// The offsets and bytes are written out by hand instead of being read back through
// ReadArtTimeCode, so a mistake shared by builder and reader can't hide here. The four time values
// differ from one another, so a swapped pair shows: 10:20:30:23 must go out as 23, 30, 20, 10,
// frames first.
TEST(ArtTimeCodePacket, FollowsTheFieldTable)
{
    const TArtTimeCodeBytes packet = BuildArtTimeCode({10, 20, 30, 23, Film}, 7);
    const struct
    {
        const char* name;
        int offset;
        std::vector<uint8_t> bytes;
    } fields[] = {
        {"ID", 0, {'A', 'r', 't', '-', 'N', 'e', 't', 0}},
        {"OpCode (low byte first)", 8, {0x00, 0x97}},
        {"ProtVerHi, ProtVerLo", 10, {0, 14}},
        {"Filler1", 12, {0}},
        {"StreamId", 13, {7}},
        {"Frames, Seconds, Minutes, Hours", 14, {23, 30, 20, 10}},
        {"Type (film)", 18, {0}},
    };
    for (const auto& f : fields) {
        for (size_t i = 0; i < f.bytes.size(); ++i)
            EXPECT_EQ(packet[f.offset + i], f.bytes[i]) << f.name << " byte " << i;
    }
}

TEST(ArtTimeCodePacket, EveryTypeReadsBack)
{
    // One label per rate, picked at the edges: 24 and 29 are the last frame numbers at 25 and 30
    // fps, and 01:01:00;02 is the first label of its minute, since drop-frame skips ;00 and ;01
    // there.
    for (const TTimecode& t : {TTimecode{0, 0, 0, 0, Film}, TTimecode{23, 59, 59, 24, Ebu},
                               TTimecode{1, 1, 0, 2, DropFrame}, TTimecode{12, 0, 0, 29, Smpte}}) {
        const TArtTimeCodeRead read = ReadArtTimeCode(BuildArtTimeCode(t, 3));
        // Must be an ASSERT: the lines below dereference the optional.
        ASSERT_TRUE(read.Packet) << FormatTimecode(t).toStdString();
        EXPECT_EQ(read.Fault, TArtTimeCodeFault::None);
        EXPECT_EQ(read.Packet->Timecode, t);
        EXPECT_EQ(read.Packet->StreamId, 3);
    }
}

TEST(ArtTimeCodePacket, RefusedDatagramsSayWhy)
{
    struct TCase
    {
        // Shown on failure, as the cases share one loop.
        const char* name;
        // Edits a valid packet in place; it takes a vector because some cases change the length
        // too.
        std::function<void(std::vector<uint8_t>&)> change;
        TArtTimeCodeFault fault;
    };
    // The fault also pins which check wins. Ten bytes still hold the ID and OpCode, so "header
    // only" is TooShort, while an empty datagram is NotTimeCode. The skipped label keeps the
    // base's hour and becomes 01:01:00;00, where each field is in range alone but the combination
    // doesn't exist.
    const std::vector<TCase> cases = {
        {"as built", [](auto&) {}, TArtTimeCodeFault::None},
        {"filler set", [](auto& b) { b[12] = 0xFF; }, TArtTimeCodeFault::None},
        {"a newer protocol", [](auto& b) { b[10] = 1; }, TArtTimeCodeFault::None},
        {"fields appended", [](auto& b) { b.resize(40, 0xAA); }, TArtTimeCodeFault::None},
        {"id blank-padded", [](auto& b) { b[7] = ' '; }, TArtTimeCodeFault::None},
        {"empty", [](auto& b) { b.clear(); }, TArtTimeCodeFault::NotTimeCode},
        {"another id", [](auto& b) { b[0] = 'a'; }, TArtTimeCodeFault::NotTimeCode},
        {"ArtDmx", [](auto& b) { b[8] = 0x00, b[9] = 0x50; }, TArtTimeCodeFault::NotTimeCode},
        {"OpCode high byte first", [](auto& b) { b[8] = 0x97, b[9] = 0x00; },
         TArtTimeCodeFault::NotTimeCode},
        {"one byte short", [](auto& b) { b.pop_back(); }, TArtTimeCodeFault::TooShort},
        {"header only", [](auto& b) { b.resize(10); }, TArtTimeCodeFault::TooShort},
        {"protocol 13", [](auto& b) { b[11] = 13; }, TArtTimeCodeFault::OldProtocol},
        {"type 4", [](auto& b) { b[18] = 4; }, TArtTimeCodeFault::UnknownType},
        {"type 255", [](auto& b) { b[18] = 255; }, TArtTimeCodeFault::UnknownType},
        {"hours 24", [](auto& b) { b[17] = 24; }, TArtTimeCodeFault::ImpossibleFields},
        {"minutes 60", [](auto& b) { b[16] = 60; }, TArtTimeCodeFault::ImpossibleFields},
        {"seconds 60", [](auto& b) { b[15] = 60; }, TArtTimeCodeFault::ImpossibleFields},
        {"frame 25 at 25 fps", [](auto& b) { b[14] = 25; }, TArtTimeCodeFault::ImpossibleFields},
        {"frame 24 at 24 fps", [](auto& b) { b[14] = 24, b[18] = 0; },
         TArtTimeCodeFault::ImpossibleFields},
        {"a skipped drop-frame label", [](auto& b) { b[14] = 0, b[15] = 0, b[16] = 1, b[18] = 2; },
         TArtTimeCodeFault::ImpossibleFields},
    };
    // 01:02:03:04 is valid, so a refusal comes from the case's own edit.
    const TArtTimeCodeBytes base = BuildArtTimeCode({1, 2, 3, 4, Ebu});
    for (const TCase& c : cases) {
        // A fresh copy for each case, so edits don't add up.
        std::vector<uint8_t> bytes(base.begin(), base.end());
        c.change(bytes);
        const TArtTimeCodeRead read = ReadArtTimeCode(bytes);
        EXPECT_EQ(read.Fault, c.fault) << c.name << ": " << ArtTimeCodeFaultText(read.Fault);
        // A packet is handed out exactly when there is no fault.
        EXPECT_EQ(read.Packet.has_value(), c.fault == TArtTimeCodeFault::None) << c.name;
    }
}

TEST(ArtTimeCodePacket, NeitherReaderTakesTheOthersPacket)
{
    // Both packets are well formed, so each reader has to refuse by the OpCode, not by damage.
    const TArtDmxBytes dmx = BuildArtDmxFrame(0, TDmxFrame{});
    EXPECT_EQ(ReadArtTimeCode(dmx).Fault, TArtTimeCodeFault::NotTimeCode);
    EXPECT_FALSE(ParseArtDmx(BuildArtTimeCode({0, 0, 0, 0, Ebu})));
}

} // namespace
