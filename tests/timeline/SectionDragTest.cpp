// Moving and resizing a section: limits, placement against the other sections, snapping,
// what release commits.

#include "timeline/SectionDrag.h"
#include "SectionSpans.h"

#include <gtest/gtest.h>

namespace {

// 0 ... 10 000 on 1000 px: 10 ms per pixel.
const TTrackScale kScale(0, 10000, 1000);

TEST(SectionDrag, ModeDependsOnThePressWithinTheBox)
{
    struct Case
    {
        int64_t x, width;
        TSectionDragMode mode;
    };
    const Case cases[] = {
        {6, 15, TSectionDragMode::RightEdge}, // narrow: the right edge is tested first
        {9, 100, TSectionDragMode::LeftEdge}, {10, 100, TSectionDragMode::Move},
        {90, 100, TSectionDragMode::Move},    {91, 100, TSectionDragMode::RightEdge},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DragModeAt(c.x, c.width), c.mode) << c.x << " of " << c.width;
}

TEST(SectionDrag, MoveByFifteenPixels)
{
    const TTimeLinePanelData data = TrackOf({SectionSpan(2000, 3000)});
    TSectionDrag drag(data, 0, TSectionDragMode::Move, 0, {});
    EXPECT_TRUE(drag.Step(15, kScale, data));
    EXPECT_EQ(drag.Start(), 2150);
    EXPECT_EQ(drag.End(), 3150);
    EXPECT_TRUE(drag.Changed());
    EXPECT_EQ(drag.Result().OriginalLength, 1000);
}

TEST(SectionDrag, ClickAloneCommitsNothing)
{
    // Times off the pixel grid stay as they are when nothing moved.
    const TTimeLinePanelData data = TrackOf({SectionSpan(2003, 3007)});
    TSectionDrag drag(data, 0, TSectionDragMode::Move, 0, {});
    EXPECT_FALSE(drag.Step(0, kScale, data));
    EXPECT_FALSE(drag.Changed());
    EXPECT_EQ(drag.Result(), data.Sections[0]);
}

TEST(SectionDrag, MoveKeepsTheLengthAndEdgesChangeOnlyThemselves)
{
    const TTrackScale scale(0, 10000, 1600); // 6.25 ms per pixel
    const TTimeLinePanelData data = TrackOf({SectionSpan(1003, 2007)});
    TSectionDrag move(data, 0, TSectionDragMode::Move, 0, {});
    move.Step(3, scale, data);
    EXPECT_EQ(move.End() - move.Start(), 1004);
    TSectionDrag left(data, 0, TSectionDragMode::LeftEdge, 0, {});
    left.Step(3, scale, data);
    EXPECT_EQ(left.End(), 2007);
    EXPECT_NE(left.Start(), 1003);
    TSectionDrag right(data, 0, TSectionDragMode::RightEdge, 0, {});
    right.Step(-3, scale, data);
    EXPECT_EQ(right.Start(), 1003);
    EXPECT_EQ(right.EdgeTime(), right.End());
}

TEST(SectionDrag, LimitsOfTheFilm)
{
    const TTimeLinePanelData data = TrackOf({SectionSpan(500, 1500)});
    struct Case
    {
        TSectionDragMode mode;
        int64_t dx;
        int64_t start, end;
    };
    const int64_t timeMax = 3000;
    const Case cases[] = {
        {TSectionDragMode::Move, -100, 0, 1000},       // not before 0
        {TSectionDragMode::Move, 400, 2000, 3000},     // not after the film's end
        {TSectionDragMode::LeftEdge, -100, 0, 1500},   // not before 0
        {TSectionDragMode::RightEdge, 400, 500, 3000}, // not after the film's end
        {TSectionDragMode::LeftEdge, 400, 1490, 1500}, // one pixel stays
        {TSectionDragMode::RightEdge, -400, 500, 510}, // one pixel stays
    };
    for (const Case& c : cases) {
        TSectionDrag drag(data, 0, c.mode, timeMax, {});
        EXPECT_TRUE(drag.Step(c.dx, kScale, data)) << int(c.mode) << " " << c.dx;
        EXPECT_EQ(drag.Start(), c.start) << int(c.mode) << " " << c.dx;
        EXPECT_EQ(drag.End(), c.end) << int(c.mode) << " " << c.dx;
    }
}

TEST(SectionDrag, NeverOverlapsAnotherSectionVisibleOrNot)
{
    // The neighbour at 50 000 is far outside the visible range.
    const TTimeLinePanelData data =
        TrackOf({SectionSpan(2000, 3000), SectionSpan(3500, 4000), SectionSpan(50000, 51000)});
    TSectionDrag right(data, 0, TSectionDragMode::RightEdge, 0, {});
    EXPECT_TRUE(right.Step(49, kScale, data)); // end 3490
    EXPECT_FALSE(right.Step(1, kScale, data)); // 3500 would share an instant
    EXPECT_EQ(right.End(), 3490);
    EXPECT_FALSE(right.Step(100, kScale, data)); // jumping over is no escape either
    EXPECT_TRUE(right.Step(-10, kScale, data));  // and it resumes where it fits
    EXPECT_EQ(right.End(), 3390);

    TSectionDrag move(data, 0, TSectionDragMode::Move, 0, {});
    EXPECT_FALSE(move.Step(4750, kScale, data)); // onto the far section
    EXPECT_TRUE(move.Step(5200, kScale, data));  // beyond it
    EXPECT_EQ(move.Start(), 54000);
}

TEST(SectionDrag, TouchingInTimeIsAllowedOneMillisecondApart)
{
    const TTimeLinePanelData data = TrackOf({SectionSpan(0, 999), SectionSpan(2000, 2999)});
    const TTrackScale scale(0, 10000, 10000); // 1 ms per pixel
    TSectionDrag move(data, 1, TSectionDragMode::Move, 0, {});
    EXPECT_TRUE(move.Step(-1000, scale, data));
    EXPECT_EQ(move.Start(), 1000);
    EXPECT_FALSE(move.Step(-1, scale, data));
}

TEST(SectionDrag, EdgesSnapToTheExactIndicatorTime)
{
    const TTimeLinePanelData data = TrackOf({SectionSpan(2000, 3000)});
    const auto snap = [](int64_t& t) {
        if (t > 3990 && t < 4010) {
            t = 4003;
            return true;
        }
        return false;
    };
    TSectionDrag right(data, 0, TSectionDragMode::RightEdge, 0, snap);
    right.Step(100, kScale, data);
    EXPECT_EQ(right.End(), 4003);
    TSectionDrag move(data, 0, TSectionDragMode::Move, 0, snap);
    move.Step(200, kScale, data); // only the start snaps
    EXPECT_EQ(move.Start(), 4003);
    EXPECT_EQ(move.End(), 5003);
}

// Every step asks the track's rules: a track locked in the middle of a drag holds the section
// where it is until it is unlocked.
TEST(SectionDrag, ALockedTrackRefusesEveryStep)
{
    TTimeLinePanelData data = TrackOf({SectionSpan(2000, 3000)});
    TSectionDrag drag(data, 0, TSectionDragMode::Move, 0, {});
    EXPECT_TRUE(drag.Step(10, kScale, data));
    data.Lock = true;
    EXPECT_FALSE(drag.Step(10, kScale, data));
    EXPECT_EQ(drag.Start(), 2100);
    data.Lock = false;
    EXPECT_TRUE(drag.Step(10, kScale, data));
    EXPECT_EQ(drag.Start(), 2200);
}

// The drag holds times, so a range jump between two steps does not move the section.
TEST(SectionDrag, RangeJumpBetweenStepsKeepsTheHeldTimes)
{
    const TTimeLinePanelData data = TrackOf({SectionSpan(2000, 3000)});
    TSectionDrag drag(data, 0, TSectionDragMode::Move, 0, {});
    drag.Step(10, kScale, data); // 2100
    const TTrackScale jumped(2100, 12100, 1000);
    drag.Step(10, jumped, data); // 10 px more on the new range
    EXPECT_EQ(drag.Start(), 2200);
    EXPECT_EQ(drag.End(), 3200);
}

} // namespace
