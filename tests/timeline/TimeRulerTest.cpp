// The ruler's behaviour without a display: following the time, the film length, indicators
// and snapping, the cursor drag with its autoscroll zones, the marker drag.

#include "timeline/TimeRuler.h"

#include <gtest/gtest.h>

namespace {

// A ruler 1000 px wide at the initial scale: 100 ms per pixel, 0 ... 100 000 visible.
struct RulerFixture : ::testing::Test
{
    RulerFixture()
    {
        ruler.SetWidth(1000);
        ruler.CreateCursor();
        ruler.OnTimeChange = [this](int64_t t) { changes.push_back(t); };
        ruler.OnTimeChangeOuter = [this](int64_t t) { outer.push_back(t); };
    }
    TTimeRuler ruler;
    std::vector<int64_t> changes;
    std::vector<int64_t> outer;
};

TEST_F(RulerFixture, SetTimeFollowsWithTheRange)
{
    struct Case
    {
        int64_t from;
        int64_t time;
        int64_t newFrom;
    };
    const Case cases[] = {
        {0, 99000, 0},            // x = 983: still inside
        {0, 99200, 99200},        // x = 985 = width - cursor: jumps, t at the left edge
        {0, 150000, 150000},      // far right
        {50000, 20000, 0},        // before the range: back one span, not below 0
        {250000, 200000, 100000}, // back one span: t at the right edge
        {50000, 50000, 50000},    // at the left edge: cursor tip at x 0 stays
    };
    for (const Case& c : cases) {
        ruler.SetTimeFrom(c.from);
        ruler.SetTime(c.time);
        EXPECT_EQ(ruler.TimeFrom(), c.newFrom) << c.time;
        EXPECT_EQ(ruler.Time(), c.time);
        EXPECT_EQ(ruler.CursorLeft(), ruler.TimeToX(c.time) - 7);
    }
    EXPECT_EQ(outer.size(), std::size(cases));
    EXPECT_TRUE(changes.empty());
}

TEST_F(RulerFixture, SetTimeWithoutCursorOrChangeDoesNothing)
{
    TTimeRuler bare;
    bare.SetWidth(1000);
    bare.SetTime(5000);
    EXPECT_EQ(bare.Time(), 0);
    ruler.SetTime(0);
    EXPECT_TRUE(outer.empty());
}

TEST_F(RulerFixture, ChangeTimeIgnoresTimesOutsideTheFilm)
{
    ruler.ChangeTime(-1);
    EXPECT_TRUE(changes.empty());
    ruler.SetTimeMax(5000);
    ruler.ChangeTime(6000);
    EXPECT_TRUE(changes.empty());
    ruler.ChangeTime(4000);
    ruler.SetTimeMax(3000);
    EXPECT_EQ(ruler.Time(), 3000);
    EXPECT_EQ(changes, (std::vector<int64_t>{4000, 3000}));
    ruler.SetTimeMax(0);
    ruler.GoToEnd();
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(RulerFixture, GoesToIndicatorsAndEnds)
{
    ruler.GoToPrevIndicator(); // none: 0
    EXPECT_EQ(changes, (std::vector<int64_t>{0}));
    ruler.GoToNextIndicator(); // none and no film length: nothing
    EXPECT_EQ(changes.size(), 1u);
    ruler.AddIndicator("b", 30000);
    ruler.AddIndicator("a", 10000);
    ruler.AddIndicator("zero", 0);
    ruler.GoToNextIndicator();
    ruler.GoToNextIndicator();
    ruler.GoToPrevIndicator();
    ruler.GoToPrevIndicator(); // the indicator at 0 does not count: 0 anyway
    ruler.SetTimeMax(50000);
    ruler.GoToNextIndicator();
    ruler.GoToNextIndicator();
    EXPECT_EQ(changes, (std::vector<int64_t>{0, 10000, 30000, 10000, 0, 10000, 30000}));
    ruler.ChangeTime(40000);
    ruler.GoToNextIndicator();
    EXPECT_EQ(ruler.Time(), 50000);
}

TEST_F(RulerFixture, IndicatorsRefuseAnOccupiedTimeAndCutTheDescription)
{
    EXPECT_TRUE(ruler.AddIndicator("one", 5000));
    EXPECT_FALSE(ruler.AddIndicator("two", 5000));
    EXPECT_TRUE(ruler.AddIndicator(QString(300, QLatin1Char('x')), 6000, 0xFF));
    ASSERT_EQ(ruler.IndicatorCount(), 2);
    EXPECT_EQ(ruler.GetIndicator(0).Desc, "one");
    EXPECT_EQ(ruler.GetIndicator(0).Color, kDefaultIndicatorColor);
    EXPECT_EQ(ruler.GetIndicator(1).Desc.size(), 255);
    EXPECT_FALSE(ruler.Modified); // adding by the host is not a change
    ruler.UserAddIndicator();     // the add button, at Time 0
    EXPECT_TRUE(ruler.Modified);
    EXPECT_EQ(ruler.IndicatorCount(), 3);
}

TEST_F(RulerFixture, SnapsAtOnePixelButNotTwo)
{
    ruler.AddIndicator("first", 10000);
    ruler.AddIndicator("second", 10150);
    struct Case
    {
        int64_t t;
        bool snaps;
        int64_t result;
    };
    const Case cases[] = {
        {10100, true, 10000}, // 1 px from both: the earlier-added wins
        {9900, true, 10000},  // 1 px
        {9800, false, 9800},  // 2 px
        {10250, true, 10150}, // 2 px from the first, on the second (10150 -> x 102)
        {10400, false, 10400},
    };
    for (const Case& c : cases) {
        int64_t t = c.t;
        EXPECT_EQ(ruler.SnapToIndicator(t), c.snaps) << c.t;
        EXPECT_EQ(t, c.result) << c.t;
        EXPECT_EQ(ruler.SnappedIndicator() >= 0, c.snaps);
    }
    ruler.SnapToIndicators = false;
    int64_t t = 10000;
    EXPECT_FALSE(ruler.SnapToIndicator(t));
    EXPECT_EQ(ruler.SnappedIndicator(), -1);
}

// Cursor left for a given time under its tip, and the drag step that brings it there.
int dragTo(TTimeRuler& r, int left)
{
    return r.MoveCursorDrag(left - r.CursorLeft());
}

TEST_F(RulerFixture, CursorDragZonesAndTimerIntervals)
{
    ruler.SetTimeFrom(50000);
    ruler.SetTime(100000); // cursor in the middle
    ruler.BeginCursorDrag();
    EXPECT_EQ(dragTo(ruler, 960), 0); // right zone, but blocked until the middle was visited
    struct Case
    {
        int left;
        int expectLeft;
        int interval;
    };
    const Case cases[] = {
        {500, 500, 0},   // middle: stops, lifts the block
        {925, 925, 500}, // right zone's inner edge: R - 60 with R = 985
        {955, 955, 16},  // 500 / 31
        {985, 985, 8},   // at R
        {2000, 985, 8},  // beyond R: limited to R, interval from the limited left
        {41, 41, 0},     // middle
        {40, 40, 500},   // left zone's inner edge
        {0, 0, 12},      // 500 / 41
        {-300, -7, 10},  // before TimeFrom: the tip stays on TimeFrom, 500 / 48
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dragTo(ruler, c.left), c.interval) << c.left;
        EXPECT_EQ(ruler.CursorLeft(), c.expectLeft) << c.left;
    }
    ruler.SetTimeFrom(0);
    EXPECT_EQ(dragTo(ruler, -300), 0); // before film time 0: clamped and stopped
    EXPECT_EQ(ruler.CursorLeft(), -7);
}

TEST_F(RulerFixture, AutoscrollStepsAtLeastOneMillisecond)
{
    std::vector<int64_t> changing;
    ruler.OnTimeChanging = [&](int64_t t) { changing.push_back(t); };
    ruler.SetScale(10, 60); // 600 px per 10 ms: one pixel is 1/60 ms
    ruler.SetTimeFrom(1000);
    ruler.SetTime(1005);
    ruler.BeginCursorDrag();
    dragTo(ruler, 500);
    ASSERT_GT(dragTo(ruler, 980), 0);
    ruler.AutoscrollTick();
    EXPECT_EQ(ruler.TimeFrom(), 1001);
    dragTo(ruler, 500);
    dragTo(ruler, 10);
    ruler.AutoscrollTick();
    EXPECT_EQ(ruler.TimeFrom(), 1000);
    EXPECT_EQ(ruler.CursorLeft(), 10); // the dragged cursor stays under the pointer
    ruler.EndCursorDrag();
    EXPECT_EQ(changes.back(), ruler.XToTime(10 + 7));
    EXPECT_FALSE(changing.empty());
}

TEST_F(RulerFixture, AutoscrollAtTheStartAndNormalScale)
{
    ruler.SetTime(50000);
    ruler.BeginCursorDrag();
    dragTo(ruler, 500);
    dragTo(ruler, 960);
    ruler.AutoscrollTick();
    EXPECT_EQ(ruler.TimeFrom(), 100); // one pixel's worth
    dragTo(ruler, 500);
    dragTo(ruler, 10);
    ruler.AutoscrollTick();
    ruler.AutoscrollTick(); // at 0 it stays
    EXPECT_EQ(ruler.TimeFrom(), 0);
    ruler.EndCursorDrag();
    EXPECT_EQ(ruler.Time(), 1700);
}

TEST_F(RulerFixture, MarkerDragHeldAsTimeAndDropOnOccupiedTimeGoesBack)
{
    ruler.AddIndicator("a", 10000);
    ruler.AddIndicator("b", 20000);
    ruler.BeginMarkerDrag(0);
    ruler.MoveMarkerDrag(50); // +5000
    EXPECT_EQ(ruler.Time(), 15000);
    ruler.SetTimeFrom(12000); // a range jump
    EXPECT_EQ(ruler.MarkerLeft(0), ruler.TimeToX(15000) - 5);
    ruler.MoveMarkerDrag(50); // +5000 from the held time
    EXPECT_EQ(ruler.Time(), 20000);
    ruler.EndMarkerDrag(); // onto "b": back to where it began
    EXPECT_EQ(ruler.GetIndicator(0).Time, 10000);
    EXPECT_FALSE(ruler.Modified);

    ruler.BeginMarkerDrag(0);
    ruler.MoveMarkerDrag(-300); // before 0: clamped at 0
    ruler.EndMarkerDrag();
    EXPECT_EQ(ruler.GetIndicator(0).Time, 0);
    EXPECT_TRUE(ruler.Modified);
    EXPECT_EQ(changes.back(), 0);
}

TEST_F(RulerFixture, IndicatorEditsGoToTheHostWhenItListens)
{
    std::vector<int> deleted;
    TIndicator changed;
    ruler.OnIndicatorDelete = [&](int i) { deleted.push_back(i); };
    ruler.OnIndicatorChange = [&](int, const TIndicator& c) { changed = c; };
    ruler.AddIndicator("a", 10000);
    ruler.UserDeleteIndicator(0);
    EXPECT_EQ(deleted, (std::vector<int>{0}));
    EXPECT_EQ(ruler.IndicatorCount(), 1); // the host decides
    ruler.BeginMarkerDrag(0);
    ruler.MoveMarkerDrag(10);
    ruler.EndMarkerDrag();
    EXPECT_EQ(changed.Time, 11000);
    EXPECT_EQ(ruler.GetIndicator(0).Time, 10000);
}

TEST_F(RulerFixture, ScrollingAndZoomReportTheRange)
{
    std::vector<std::pair<int64_t, int64_t>> ranges;
    ruler.OnRangeChange = [&](int64_t a, int64_t b) { ranges.emplace_back(a, b); };
    ruler.ScrollForward();
    ruler.ScrollBack();
    ruler.ScrollBack();
    ruler.ZoomOut();
    using P = std::pair<int64_t, int64_t>;
    EXPECT_EQ(ranges, (std::vector<P>{{10000, 110000}, {0, 100000}, {0, 100000}, {0, 166667}}));
}

} // namespace
