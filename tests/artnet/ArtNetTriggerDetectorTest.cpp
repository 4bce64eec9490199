#include "artnet/ArtNetTriggerDetector.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using TChannels = std::vector<int>;

std::vector<uint8_t> Frame(std::initializer_list<std::pair<int, uint8_t>> set, size_t size = 512)
{
    std::vector<uint8_t> data(size, 0);
    for (const auto& [channel, value] : set)
        data[channel - 1] = value;
    return data;
}

TEST(ArtNetTriggerDetector, FirstFrameTriggersEveryHighChannelInAscendingOrder)
{
    TArtNetTriggerDetector detector;
    EXPECT_EQ(detector.Feed(0, Frame({{300, 255}, {5, 127}, {6, 126}, {512, 200}})),
              (TChannels{5, 300, 512}));
}

TEST(ArtNetTriggerDetector, RisesAcrossTheMiddleValueOnly)
{
    TArtNetTriggerDetector detector;
    struct TStep
    {
        uint8_t value;
        TChannels expected;
    };
    const TStep steps[] = {
        {0, {}},   {200, {5}}, {200, {}},  // held high: once
        {127, {}}, {126, {}},  {127, {5}}, // drop to 126, rise to 127: again
        {255, {}}, {0, {}},    {126, {}},  {128, {5}},
    };
    for (size_t i = 0; i < std::size(steps); ++i)
        EXPECT_EQ(detector.Feed(3, Frame({{5, steps[i].value}})), steps[i].expected)
            << "step " << i;
}

TEST(ArtNetTriggerDetector, KeepsThePreviousInputPerUniverse)
{
    TArtNetTriggerDetector detector;
    const auto high = Frame({{5, 200}});
    const auto low = Frame({});
    EXPECT_EQ(detector.Feed(1, high), (TChannels{5}));
    EXPECT_EQ(detector.Feed(2, low), TChannels{});
    EXPECT_EQ(detector.Feed(1, high), TChannels{}); // universe 2 did not reset universe 1
    EXPECT_EQ(detector.Feed(2, high), (TChannels{5}));
    EXPECT_EQ(detector.Feed(1, high), TChannels{});
}

TEST(ArtNetTriggerDetector, AShorterFrameShortensThePreviousInput)
{
    TArtNetTriggerDetector detector;
    EXPECT_EQ(detector.Feed(0, Frame({{1, 200}, {10, 200}})), (TChannels{1, 10}));
    EXPECT_EQ(detector.Feed(0, Frame({{1, 200}}, 4)), TChannels{});
    // Channel 10 was not in the last frame, so it counts as 0 and rises again.
    EXPECT_EQ(detector.Feed(0, Frame({{1, 200}, {10, 200}})), (TChannels{10}));
}

} // namespace
