// Moving and resizing a section: limits, placement against the other sections, snapping,
// what release commits.

#include "timeline/SectionDrag.h"

#include <gtest/gtest.h>

namespace {

TTimeLineSection section(int64_t start, int64_t end)
{
    TTimeLineSection s;
    s.StartPosition = start;
    s.EndPosition = end;
    s.OriginalLength = end - start;
    return s;
}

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
    const TSectionList list{section(2000, 3000)};
    TSectionDrag drag(list, 0, TSectionDragMode::Move, 0, {});
    EXPECT_TRUE(drag.Step(15, kScale));
    EXPECT_EQ(drag.Start(), 2150);
    EXPECT_EQ(drag.End(), 3150);
    EXPECT_TRUE(drag.Changed());
    EXPECT_EQ(drag.Result().OriginalLength, 1000);
}

TEST(SectionDrag, ClickAloneCommitsNothing)
{
    // Times off the pixel grid stay as they are when nothing moved.
    const TSectionList list{section(2003, 3007)};
    TSectionDrag drag(list, 0, TSectionDragMode::Move, 0, {});
    EXPECT_FALSE(drag.Step(0, kScale));
    EXPECT_FALSE(drag.Changed());
    EXPECT_EQ(drag.Result(), list[0]);
}

TEST(SectionDrag, MoveKeepsTheLengthAndEdgesChangeOnlyThemselves)
{
    const TTrackScale scale(0, 10000, 1600); // 6.25 ms per pixel
    const TSectionList list{section(1003, 2007)};
    TSectionDrag move(list, 0, TSectionDragMode::Move, 0, {});
    move.Step(3, scale);
    EXPECT_EQ(move.End() - move.Start(), 1004);
    TSectionDrag left(list, 0, TSectionDragMode::LeftEdge, 0, {});
    left.Step(3, scale);
    EXPECT_EQ(left.End(), 2007);
    EXPECT_NE(left.Start(), 1003);
    TSectionDrag right(list, 0, TSectionDragMode::RightEdge, 0, {});
    right.Step(-3, scale);
    EXPECT_EQ(right.Start(), 1003);
    EXPECT_EQ(right.EdgeTime(), right.End());
}

TEST(SectionDrag, LimitsOfTheFilm)
{
    const TSectionList list{section(500, 1500)};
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
        TSectionDrag drag(list, 0, c.mode, timeMax, {});
        EXPECT_TRUE(drag.Step(c.dx, kScale)) << int(c.mode) << " " << c.dx;
        EXPECT_EQ(drag.Start(), c.start) << int(c.mode) << " " << c.dx;
        EXPECT_EQ(drag.End(), c.end) << int(c.mode) << " " << c.dx;
    }
}

TEST(SectionDrag, NeverOverlapsAnotherSectionVisibleOrNot)
{
    // The neighbour at 50 000 is far outside the visible range.
    const TSectionList list{section(2000, 3000), section(3500, 4000), section(50000, 51000)};
    TSectionDrag right(list, 0, TSectionDragMode::RightEdge, 0, {});
    EXPECT_TRUE(right.Step(49, kScale)); // end 3490
    EXPECT_FALSE(right.Step(1, kScale)); // 3500 would share an instant
    EXPECT_EQ(right.End(), 3490);
    EXPECT_FALSE(right.Step(100, kScale)); // jumping over is no escape either
    EXPECT_TRUE(right.Step(-10, kScale));  // and it resumes where it fits
    EXPECT_EQ(right.End(), 3390);

    TSectionDrag move(list, 0, TSectionDragMode::Move, 0, {});
    EXPECT_FALSE(move.Step(4750, kScale)); // onto the far section
    EXPECT_TRUE(move.Step(5200, kScale));  // beyond it
    EXPECT_EQ(move.Start(), 54000);
}

TEST(SectionDrag, TouchingInTimeIsAllowedOneMillisecondApart)
{
    const TSectionList list{section(0, 999), section(2000, 2999)};
    const TTrackScale scale(0, 10000, 10000); // 1 ms per pixel
    TSectionDrag move(list, 1, TSectionDragMode::Move, 0, {});
    EXPECT_TRUE(move.Step(-1000, scale));
    EXPECT_EQ(move.Start(), 1000);
    EXPECT_FALSE(move.Step(-1, scale));
}

TEST(SectionDrag, EdgesSnapToTheExactIndicatorTime)
{
    const TSectionList list{section(2000, 3000)};
    const auto snap = [](int64_t& t) {
        if (t > 3990 && t < 4010) {
            t = 4003;
            return true;
        }
        return false;
    };
    TSectionDrag right(list, 0, TSectionDragMode::RightEdge, 0, snap);
    right.Step(100, kScale);
    EXPECT_EQ(right.End(), 4003);
    TSectionDrag move(list, 0, TSectionDragMode::Move, 0, snap);
    move.Step(200, kScale); // only the start snaps
    EXPECT_EQ(move.Start(), 4003);
    EXPECT_EQ(move.End(), 5003);
}

// The drag holds times, so a range jump between two steps does not move the section.
TEST(SectionDrag, RangeJumpBetweenStepsKeepsTheHeldTimes)
{
    const TSectionList list{section(2000, 3000)};
    TSectionDrag drag(list, 0, TSectionDragMode::Move, 0, {});
    drag.Step(10, kScale); // 2100
    const TTrackScale jumped(2100, 12100, 1000);
    drag.Step(10, jumped); // 10 px more on the new range
    EXPECT_EQ(drag.Start(), 2200);
    EXPECT_EQ(drag.End(), 3200);
}

} // namespace
