#include "SectionBuilder.h"
#include "scenario/DmxFrame.h"

#include <gtest/gtest.h>

namespace {

// A flat section of the given value over 0..1000 on the given channels.
TTimeLineSection Flat(int32_t value, int32_t channel, int32_t width = 1)
{
    return MakeSection(0, 1000, 1000, {{0, value}, {1000, value}}, smStretch, channel, width);
}

struct TChannelCase
{
    const char* name;
    TSectionList sections;
    std::vector<std::pair<int, int>> expected; // channel (1-based), value; the rest are 0
};

void PrintTo(const TChannelCase& c, std::ostream* os)
{
    *os << c.name;
}

class ComposeDmxFrameTable : public testing::TestWithParam<TChannelCase>
{
};

TEST_P(ComposeDmxFrameTable, WritesTheChannels)
{
    const TChannelCase& c = GetParam();
    TDmxFrame frame;
    frame.fill(0xAA); // every channel is overwritten
    ComposeDmxFrame(c.sections, 500, frame);
    TDmxFrame expected{};
    for (auto [channel, value] : c.expected)
        expected[channel - 1] = uint8_t(value);
    EXPECT_EQ(frame, expected) << c.name;

    TDmxComposer composer(c.sections);
    frame.fill(0xAA);
    composer.Compose(500, frame);
    EXPECT_EQ(frame, expected) << c.name << " (indexed)";
}

INSTANTIATE_TEST_SUITE_P(
    Channels, ComposeDmxFrameTable,
    testing::Values(
        TChannelCase{"low byte first", {Flat(0x1234, 10, 2)}, {{10, 0x34}, {11, 0x12}}},
        TChannelCase{
            "cut to one byte", {Flat(256, 1), Flat(-1, 2), Flat(0x1FF, 3)}, {{2, 255}, {3, 0xFF}}},
        TChannelCase{"negative over two bytes", {Flat(-2, 7, 2)}, {{7, 0xFE}, {8, 0xFF}}},
        TChannelCase{"later wins even with zero", {Flat(200, 5), Flat(0, 5)}, {}},
        TChannelCase{
            "later wins one byte of two", {Flat(0x0102, 5, 2), Flat(9, 6)}, {{5, 0x02}, {6, 9}}},
        TChannelCase{"width two on 512 skipped", {Flat(7, 512, 2)}, {}},
        TChannelCase{"width two on 511", {Flat(0x0304, 511, 2)}, {{511, 4}, {512, 3}}},
        TChannelCase{"channel zero and negative skipped", {Flat(7, 0), Flat(7, -3)}, {}},
        TChannelCase{"width zero skipped", {Flat(7, 4, 0)}, {}},
        TChannelCase{"huge width skipped", {Flat(7, 4, std::numeric_limits<int32_t>::max())}, {}},
        TChannelCase{
            "bytes beyond the eighth are zero",
            {Flat(-1, 1, 10)},
            {{1, 255}, {2, 255}, {3, 255}, {4, 255}, {5, 255}, {6, 255}, {7, 255}, {8, 255}}},
        TChannelCase{"inactive sections leave zero",
                     {MakeSection(501, 900, 400, {{0, 9}}, smStretch, 1),
                      MakeSection(0, 499, 400, {{0, 9}}, smStretch, 2)},
                     {}},
        TChannelCase{
            "zero length still overwrites", {Flat(50, 3), MakeSection(0, 1000, 0, {}, 0, 3)}, {}}));

TEST(ComposeDmxFrame, BothEndsAreInside)
{
    const TSectionList sections{MakeSection(100, 200, 100, {{0, 50}, {100, 50}})};
    TDmxFrame frame;
    for (auto [t, expected] : {std::pair{99, 0}, {100, 50}, {200, 50}, {201, 0}}) {
        ComposeDmxFrame(sections, t, frame);
        EXPECT_EQ(frame[0], expected) << "t " << t;
    }
}

} // namespace
