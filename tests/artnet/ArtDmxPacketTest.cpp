#include "artnet/ArtDmxPacket.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

std::vector<uint8_t> Datagram(const char* id, uint16_t opCode, size_t size)
{
    std::vector<uint8_t> bytes(size, 0);
    std::memcpy(bytes.data(), id, std::min<size_t>(8, std::strlen(id)));
    if (size > 9) {
        bytes[8] = opCode & 0xFF;
        bytes[9] = opCode >> 8;
    }
    return bytes;
}

TEST(ArtDmxPacket, BuildsTheFullFrameByteForByte)
{
    TDmxFrame channels{};
    channels[9] = 0x34;  // channel 10
    channels[10] = 0x12; // channel 11
    channels[511] = 0xAB;
    const TArtDmxBytes frame = BuildArtDmxFrame(7, channels);

    const uint8_t header[18] = {'A',  'r', 't', '-', 'N', 'e', 't', 0, 0x00,
                                0x50, 0,   14,  0,   1,   7,   0,   2, 0};
    EXPECT_EQ(std::memcmp(frame.data(), header, sizeof(header)), 0);
    ASSERT_EQ(frame.size(), 530u);
    EXPECT_EQ(frame[27], 0x34);
    EXPECT_EQ(frame[28], 0x12);
    EXPECT_EQ(frame[529], 0xAB); // channel 512 is the last byte
    for (size_t i = 18; i < 529; ++i) {
        if (i != 27 && i != 28) {
            EXPECT_EQ(frame[i], 0) << "offset " << i;
        }
    }
}

TEST(ArtDmxPacket, UniverseAboveTwoHundredFiftyFiveGoesIntoNet)
{
    const TArtDmxBytes frame = BuildArtDmxFrame(258, TDmxFrame{}, 9);
    EXPECT_EQ(frame[12], 9); // sequence
    EXPECT_EQ(frame[14], 2); // SubUni
    EXPECT_EQ(frame[15], 1); // Net
    const auto packet = ParseArtDmx(frame);
    ASSERT_TRUE(packet);
    EXPECT_EQ(packet->Universe, 258);
    EXPECT_EQ(packet->Sequence, 9);
    EXPECT_EQ(packet->Length, 512);
    EXPECT_EQ(packet->Data.size(), 512u);
}

struct TParseCase
{
    const char* name;
    std::vector<uint8_t> bytes;
    bool accepted;
    size_t dataSize = 0;
};

TEST(ArtDmxPacket, AcceptsOnlyArtDmx)
{
    auto withBlankId = Datagram("Art-Net ", 0x5000, 530);
    auto leadingBlank = Datagram(" Art-Net", 0x5000, 20);
    auto shortLength = Datagram("Art-Net", 0x5000, 25);
    shortLength[16] = 0;
    shortLength[17] = 2; // the Length field says 2, the data is what follows the header
    const TParseCase cases[] = {
        {"full frame", Datagram("Art-Net", 0x5000, 530), true, 512},
        {"one channel", Datagram("Art-Net", 0x5000, 19), true, 1},
        {"header only (18 bytes)", Datagram("Art-Net", 0x5000, 18), false},
        {"nine bytes", Datagram("Art-Net", 0x5000, 9), false},
        {"ArtPoll", Datagram("Art-Net", 0x2000, 14), false},
        {"ArtPollReply", Datagram("Art-Net", 0x2100, 239), false},
        {"OpCode high byte first", Datagram("Art-Net", 0x0050, 530), false},
        {"blank instead of the zero byte", withBlankId, true, 512},
        {"leading blank", leadingBlank, true, 2},
        {"another id", Datagram("Art-Nex", 0x5000, 530), false},
        {"id with a tail", Datagram("Art-Nets", 0x5000, 530), false},
        {"Length field ignored", shortLength, true, 7},
        {"empty", {}, false},
    };
    for (const auto& c : cases) {
        const auto packet = ParseArtDmx(c.bytes);
        EXPECT_EQ(packet.has_value(), c.accepted) << c.name;
        if (packet && c.accepted) {
            EXPECT_EQ(packet->Data.size(), c.dataSize) << c.name;
        }
    }
}

TEST(ArtDmxPacket, UniverseIsSubUniPlusNetTimes256)
{
    auto bytes = Datagram("Art-Net", 0x5000, 530);
    bytes[14] = 2;
    bytes[15] = 1;
    bytes[18] = 200;
    const auto packet = ParseArtDmx(bytes);
    ASSERT_TRUE(packet);
    EXPECT_EQ(packet->Universe, 258);
    EXPECT_EQ(packet->Data[0], 200);
}

} // namespace
