// The ruler's view beyond its zoom buttons and its snapping beyond the indicators: a span
// fitted to the width, zooming around the pointer, the wheel, and the targets a dragged edge
// snaps to.

#include "timeline/SnapTargets.h"
#include "timeline/TimeRuler.h"

#include <gtest/gtest.h>

namespace {

TEST(RulerView, ASpanFitsAtTheLargestZoomThatShowsItWhole)
{
    struct Case
    {
        int width;
        int64_t from, to;
    };
    const Case cases[] = {
        {970, 0, 10000}, {970, 0, 7200000}, {970, 0, 1}, {400, 30000, 95000}, {1500, 0, 5400000},
    };
    for (const Case& c : cases) {
        TTimeRuler ruler;
        ruler.SetWidth(c.width);
        ruler.ZoomToFit(c.from, c.to);
        EXPECT_EQ(ruler.TimeFrom(), c.from) << c.to;
        EXPECT_GE(ruler.TimeTo(), c.to) << c.to;
        // One step in would no longer show it all, unless the scale is at its finest.
        TTimeRuler closer = ruler;
        closer.ZoomIn();
        if (closer.Scale().TickInterval() != ruler.Scale().TickInterval() ||
            closer.Scale().TickSpacing() != ruler.Scale().TickSpacing()) {
            EXPECT_LT(closer.TimeTo(), c.to) << c.to;
        }
    }
}

TEST(RulerView, ZoomingAroundThePointerKeepsItsTimeAndTheWheelScrolls)
{
    TTimeRuler ruler;
    ruler.SetWidth(1000);
    ruler.SetTimeFrom(50000); // 100 ms per pixel
    const int64_t under = ruler.XToTime(300);
    for (bool in : {true, true, false, false, false}) {
        ruler.ZoomAround(300, in);
        EXPECT_NEAR(double(ruler.XToTime(300)), double(under),
                    double(ruler.XToTime(1) - ruler.TimeFrom()))
            << in;
    }
    ruler.SetScale(10000, 10);
    ruler.SetTimeFrom(50000);
    ruler.WheelScroll(-120); // turned towards the operator: forward by a tenth of the span
    EXPECT_EQ(ruler.TimeFrom(), 60000);
    ruler.WheelScroll(240);
    EXPECT_EQ(ruler.TimeFrom(), 40000);
    ruler.WheelScroll(1200);
    EXPECT_EQ(ruler.TimeFrom(), 0) << "not before the film";
    ruler.ZoomAround(0, false);
    EXPECT_EQ(ruler.TimeFrom(), 0);
}

TEST(SnapTargets, AnEdgeWinsOverTheGridAndTheGridOverAFrame)
{
    TSnapTargets targets;
    targets.Edges = {1000, 5040, 9000};
    targets.GridStep = 5000;
    targets.FrameDuration = 40;
    struct Case
    {
        int64_t t;
        std::optional<int64_t> time;
        TSnapKind kind;
    };
    const Case cases[] = {
        {1090, 1000, TSnapKind::Edge},  {910, 1000, TSnapKind::Edge},
        {5010, 5040, TSnapKind::Edge},  {4950, 5040, TSnapKind::Edge},
        {9900, 10000, TSnapKind::Grid}, {3333, 3320, TSnapKind::Frame},
        {8975, 9000, TSnapKind::Edge},
    };
    for (const Case& c : cases) {
        const std::optional<TSnapResult> r = SnapTime(c.t, targets, 100);
        ASSERT_TRUE(r) << c.t;
        EXPECT_EQ(r->Time, *c.time) << c.t;
        EXPECT_EQ(r->Kind, c.kind) << c.t;
    }
    TSnapTargets grid;
    grid.GridStep = 5000;
    EXPECT_FALSE(SnapTime(7000, grid, 100)) << "nothing near";
    EXPECT_EQ(SnapTime(4900, grid, 100)->Time, 5000) << "exactly at the tolerance";
}

TEST(SnapTargets, TheRulerSnapsToEdgesButNotToTheDraggedSectionsOwn)
{
    TTimeRuler ruler;
    ruler.SetWidth(1000); // 100 ms per pixel: 5 px is 500 ms
    ruler.SnapToIndicators = false;
    ruler.SnapEdges = [] { return std::vector<int64_t>{12000, 20000}; };
    int64_t t = 12400;
    EXPECT_TRUE(ruler.Snap(t));
    EXPECT_EQ(t, 12000);
    EXPECT_EQ(ruler.SnapGuide(), 12000);
    t = 12400;
    EXPECT_FALSE(ruler.Snap(t, 12000, 15000)) << "its own edge, and no 10 s grid line near";
    EXPECT_EQ(t, 12400);
    EXPECT_EQ(ruler.SnapGuide(), -1);
    ruler.SnapToTargets = false;
    t = 19900;
    EXPECT_FALSE(ruler.Snap(t));
    ruler.RestoreIndicatorColors();
    EXPECT_EQ(ruler.SnapGuide(), -1);
}

} // namespace
