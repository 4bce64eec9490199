// Where a group of sections may go: the selection shifted as one, and a block of new
// sections placed at the first time from which it overlaps nothing.

#include "timeline/SectionPlacement.h"
#include "SectionSpans.h"

#include <gtest/gtest.h>

namespace {

// Track 0: 1000-1999, 3000-3999, 6000-6999; track 1: 2000-2999.
TTimeLinePanelDataList tracks()
{
    return {TrackOf({SectionSpan(1000, 1999), SectionSpan(3000, 3999), SectionSpan(6000, 6999)}),
            TrackOf({SectionSpan(2000, 2999)})};
}

TEST(SectionPlacement, AShiftedSelectionMovesAsOneOrNotAtAll)
{
    struct Case
    {
        TSectionRefs refs;
        int64_t delta, timeMax;
        TPlacement expected;
        const char* why;
    };
    const Case cases[] = {
        {{{0, 0}, {0, 1}}, 1000, 0, TPlacement::Fits, "clear of the third"},
        {{{0, 0}, {0, 1}}, 2000, 0, TPlacement::Fits, "onto a selected one's old place"},
        {{{0, 0}, {0, 1}}, 2001, 0, TPlacement::Overlaps, "the second touching the third"},
        {{{0, 0}, {1, 0}}, -1000, 0, TPlacement::Fits, "on two tracks"},
        {{{0, 0}, {1, 0}}, -1001, 0, TPlacement::BeforeStart, "one before the film"},
        {{{0, 2}}, 1000, 7998, TPlacement::PastEnd, "past the film's end"},
        {{{0, 2}}, 1000, 7999, TPlacement::Fits, "ending with the film"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckShift(tracks(), c.refs, c.delta, c.timeMax), c.expected) << c.why;

    TTimeLinePanelDataList locked = tracks();
    locked[1].Lock = true;
    EXPECT_EQ(CheckShift(locked, {{0, 0}, {1, 0}}, 10, 0), TPlacement::Locked);
}

TEST(SectionPlacement, ABlockGoesToTheFirstPlaceWhereAllOfItFits)
{
    const auto block = [](std::initializer_list<std::tuple<int, int64_t, int64_t>> items) {
        TPlacedSections b;
        for (const auto& [track, start, end] : items)
            b.push_back({track, SectionSpan(start, end)});
        return b;
    };
    struct Case
    {
        TPlacedSections block;
        int64_t timeMax;
        std::optional<int64_t> shift;
        const char* why;
    };
    const Case cases[] = {
        {block({{0, 4000, 5999}}), 0, 0, "free where it is"},
        {block({{0, 4000, 6000}}), 0, 3000, "past the section it touches"},
        {block({{0, 1500, 2500}}), 0, 2500, "past two that follow closely"},
        {block({{0, 2000, 2500}, {1, 2500, 2600}}), 0, 2000, "one track pushes the other on"},
        {block({{5, 0, 100}}), 0, 0, "a track past the list is empty"},
        {block({{0, 4000, 6000}}), 8000, std::nullopt, "then past the film's end"},
        {block({{0, 4000, 6000}}), 9000, 3000, "then ending with the film"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FirstFreeShift(tracks(), c.block, c.timeMax), c.shift) << c.why;

    // A busy track where no gap takes the block: after its last section.
    TSectionList busy;
    for (int64_t i = 0; i < 200; ++i)
        busy.push_back(SectionSpan(i * 1000, i * 1000 + 900));
    EXPECT_EQ(FirstFreeShift({TrackOf(busy)}, block({{0, 0, 950}}), 0), 199901);
    EXPECT_EQ(FirstFreeShift({TrackOf(busy)}, block({{0, 0, 50}}), 0), 901) << "a gap takes it";
}

} // namespace
