// The discovered nodes: who receives our universe, and when a silent node drops out.

#include "artnet/ArtNetNodeList.h"
#include "artnet/ArtPollResponder.h"

#include <gtest/gtest.h>

namespace {

using TTime = std::chrono::steady_clock::time_point;
TTime At(int ms)
{
    return TTime(std::chrono::milliseconds(ms));
}

TArtPollReply Node(uint32_t address, std::vector<uint16_t> outputs, uint8_t bindIndex = 1)
{
    TArtPollReply reply;
    reply.Address = address;
    reply.BindIndex = bindIndex;
    for (uint16_t o : outputs)
        reply.Ports.push_back({true, false, o, 0});
    return reply;
}

TEST(ArtNetNodeList, ReceiversAreTheNodesThatOutputTheUniverse)
{
    TArtNetNodeList list;
    list.Heard(Node(0x7F000010, {0, 1}), 0x7F000010, At(0));
    list.Heard(Node(0x7F000011, {2}), 0x7F000011, At(0));
    list.Heard(Node(0, {0}), 0x7F000012, At(0)); // no IP in the reply: its source
    // one node answering for a second group of ports: still one address
    list.Heard(Node(0x7F000010, {0}, 2), 0x7F000010, At(0));
    EXPECT_EQ(list.Receivers(0, At(10)), (std::vector<uint32_t>{0x7F000010, 0x7F000012}));
    EXPECT_EQ(list.Receivers(2, At(10)), (std::vector<uint32_t>{0x7F000011}));
    EXPECT_TRUE(list.Receivers(3, At(10)).empty());
    EXPECT_EQ(list.Nodes(At(10)).size(), 4u);
}

TEST(ArtNetNodeList, SilentNodesDropOutAfterTheTimeout)
{
    TArtNetNodeList list;
    list.Heard(Node(1, {0}), 1, At(0));
    list.Heard(Node(2, {0}), 2, At(0));
    const int timeout = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(kArtNetNodeTimeout).count());
    list.Heard(Node(2, {0}), 2, At(timeout)); // node 2 answered the next poll
    EXPECT_EQ(list.Receivers(0, At(timeout)), (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(list.Receivers(0, At(timeout + 1)), (std::vector<uint32_t>{2}));
    // a node whose universe changed is no longer a receiver
    list.Heard(Node(2, {5}), 2, At(timeout + 2));
    EXPECT_TRUE(list.Receivers(0, At(timeout + 2)).empty());
}

TEST(ArtNetNodeList, OnlyRepliesFromTheAddressTheyNameAreBelieved)
{
    TArtNetNodeList list;
    const struct
    {
        uint32_t named;
        uint32_t source;
        bool believed;
    } cases[] = {
        {0x0A000007, 0x0A000007, true},  // a node naming itself
        {0x0A000009, 0x0A000007, false}, // naming another machine: frames would go there
        {0, 0x0A000008, true},           // naming none: its source
        {0xC0000201, 0x0A000005, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(list.Heard(Node(c.named, {0}), c.source, At(0)), c.believed) << c.named;
    EXPECT_EQ(list.Receivers(0, At(1)), (std::vector<uint32_t>{0x0A000007, 0x0A000008}));
    EXPECT_EQ(list.Refused(), 2u);
}

TEST(ArtNetNodeList, TheListIsBoundedAndMakesRoomAsNodesDropOut)
{
    TArtNetNodeList list;
    for (uint32_t i = 0; i < kArtNetNodeLimit + 100; ++i)
        list.Heard(Node(0x0A000100 + i, {0}), 0x0A000100 + i, At(0));
    EXPECT_EQ(list.Receivers(0, At(1)).size(), kArtNetNodeLimit);
    EXPECT_EQ(list.Refused(), 100u);
    // a known node is still heard; a new one gets in once the others have gone quiet
    EXPECT_TRUE(list.Heard(Node(0x0A000100, {0}), 0x0A000100, At(5000)));
    EXPECT_FALSE(list.Heard(Node(0x0B000001, {0}), 0x0B000001, At(5000)));
    const int timeout = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(kArtNetNodeTimeout).count());
    EXPECT_TRUE(list.Heard(Node(0x0B000001, {0}), 0x0B000001, At(timeout + 1)));
    EXPECT_EQ(list.Receivers(0, At(timeout + 1)), (std::vector<uint32_t>{0x0A000100, 0x0B000001}));
}

TEST(ArtPollResponder, AnswersABurstThenFourASecond)
{
    TArtPollResponder responder;
    int answered = 0;
    for (int ms = 0; ms < 1000; ++ms) // a poll every millisecond for a second
        answered += responder.Allow(At(ms)) ? 1 : 0;
    EXPECT_GE(answered, 7);
    EXPECT_LE(answered, 8);
    EXPECT_EQ(responder.Replies(), answered);
    EXPECT_TRUE(responder.Allow(At(5000))); // quiet again: answered at once
    // a controller polling every 2.5 s is always answered
    TArtPollResponder normal;
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(normal.Allow(At(2500 * i)));
}

} // namespace
