// The ruler's scale: its mapping, the zoom ladder with both its limits, and the labels.

#include "timeline/TimeScale.h"
#include "timeline/TrackScale.h"

#include <gtest/gtest.h>

namespace {

TTimeScale zoomedIn(int times)
{
    TTimeScale s;
    for (int i = 0; i < times; ++i)
        s.ZoomIn();
    return s;
}

TEST(TimeScale, InitialScaleIsOneHundredMsPerPixel)
{
    TTimeScale s;
    EXPECT_EQ(s.IntervalPixels(), 100);
    EXPECT_EQ(s.XToTime(1), 100);
    EXPECT_EQ(s.TimeToX(10000), 100);
    s.SetTimeFrom(5000);
    EXPECT_EQ(s.TimeToX(5000), 0);
    EXPECT_EQ(s.XToTime(-10), 4000); // no clamping: extrapolates left of the edge
    s.SetTimeFrom(-3);
    EXPECT_EQ(s.TimeFrom(), 0);
}

TEST(TimeScale, MappingsRoundTiesToEven)
{
    TTimeScale s;                 // 100 ms per pixel
    EXPECT_EQ(s.TimeToX(50), 0);  // 0.5 -> 0
    EXPECT_EQ(s.TimeToX(150), 2); // 1.5 -> 2
    EXPECT_EQ(s.TimeToX(250), 2); // 2.5 -> 2
    s.SetScale(10, 60);           // 10 ms over 600 px
    EXPECT_EQ(s.XToTime(30), 0);  // 0.5 ms -> 0
    EXPECT_EQ(s.XToTime(90), 2);  // 1.5 ms -> 2
}

// The ruler maps through its tick spacing, a track through its range and width: the same
// time can land a pixel apart, which is why each keeps its own formula.
TEST(TimeScale, RulerAndTrackMappingsDiffer)
{
    TTimeScale ruler;
    ruler.SetScale(10000, 12); // 120 px per 10 s
    const int width = 1001;
    const TTrackScale track(0, ruler.XToTime(width), width);
    EXPECT_EQ(ruler.XToTime(width), 83417);
    EXPECT_EQ(ruler.TimeToX(125), 2); // 1.5 px, tie to even
    EXPECT_EQ(track.TimeToX(125), 1); // 1.49998 px
    EXPECT_EQ(TTrackScale(0, 10000, 1000).XToTime(15), 150);
    EXPECT_EQ(TTrackScale(0, 0, 1000).TimeToX(5), -1);
    EXPECT_EQ(TTrackScale(0, 10000, 0).XToTime(5), -1);
}

TEST(TimeScale, ZoomInLadder)
{
    struct Case
    {
        int zoomIns;
        int64_t interval;
        int spacing;
        int subTicks;
    };
    const Case cases[] = {
        {1, 10000, 12, 9}, {25, 10000, 60, 9}, {26, 1000, 10, 9}, {52, 100, 10, 9},
        {78, 10, 10, 9},   {103, 10, 60, 9},   {104, 10, 60, 9}, // the limit of zooming in
    };
    for (const Case& c : cases) {
        const TTimeScale s = zoomedIn(c.zoomIns);
        EXPECT_EQ(s.TickInterval(), c.interval) << c.zoomIns;
        EXPECT_EQ(s.TickSpacing(), c.spacing) << c.zoomIns;
        EXPECT_EQ(s.SubTicks(), c.subTicks) << c.zoomIns;
    }
    TTimeScale limit;
    limit.SetScale(10, 60);
    EXPECT_FALSE(limit.ZoomIn());
    EXPECT_EQ(limit.TickInterval(), 10);
    EXPECT_EQ(limit.TickSpacing(), 60);
}

TEST(TimeScale, ZoomSwitchesBetweenNamedIntervals)
{
    struct Case
    {
        int64_t interval;
        int spacing;
        bool in;
        int64_t newInterval;
        int newSpacing;
        int subTicks;
        TTickFormat format;
    };
    const Case cases[] = {
        {10000, 10, false, 60000, 60, 5, TTickFormat::MinSec},
        {60000, 10, false, 600000, 60, 9, TTickFormat::MinSec},
        {600000, 10, false, 3600000, 60, 5, TTickFormat::HourMin},
        {1000, 10, false, 10000, 60, 9, TTickFormat::MinSec},
        {10, 10, false, 100, 60, 9, TTickFormat::MinSecMillis},
        {600000, 60, true, 60000, 10, 5, TTickFormat::MinSec},
        {60000, 60, true, 10000, 10, 9, TTickFormat::MinSec},
        {3600000, 60, true, 600000, 10, 9, TTickFormat::MinSec},
        {1000, 60, true, 100, 10, 9, TTickFormat::MinSecMillis},
    };
    for (const Case& c : cases) {
        TTimeScale s;
        s.SetScale(c.interval, c.spacing);
        EXPECT_TRUE(c.in ? s.ZoomIn() : s.ZoomOut());
        EXPECT_EQ(s.TickInterval(), c.newInterval) << c.interval;
        EXPECT_EQ(s.TickSpacing(), c.newSpacing) << c.interval;
        EXPECT_EQ(s.SubTicks(), c.subTicks) << c.interval;
        EXPECT_EQ(s.TimeFormat(), c.format) << c.interval;
    }
}

TEST(TimeScale, OneZoomOutGivesThreeHundredSixtyPixelsPerMinute)
{
    TTimeScale s;
    s.ZoomOut();
    EXPECT_EQ(s.IntervalPixels(), 360);
    EXPECT_EQ(s.TimeToX(60000), 360);
}

// Zooming out stops at one hour per labelled tick instead of overflowing the interval.
TEST(TimeScale, ZoomOutStopsAtTheLargestInterval)
{
    TTimeScale s;
    int changes = 0;
    for (int i = 0; i < 1000; ++i)
        changes += s.ZoomOut() ? 1 : 0;
    EXPECT_EQ(s.TickInterval(), TTimeScale::kLargestInterval);
    EXPECT_EQ(s.TickSpacing(), TTimeScale::kMinSpacing);
    EXPECT_LT(changes, 100);
    EXPECT_EQ(s.XToTime(1600), 96000000); // 60 px per hour: a screen shows 26.7 h
}

TEST(TimeScale, LabelsFollowTheFormat)
{
    EXPECT_EQ(FormatTickLabel(83456, TTickFormat::MinSec), "01:23");
    EXPECT_EQ(FormatTickLabel(83456, TTickFormat::MinSecMillis), "01:23.456");
    EXPECT_EQ(FormatTickLabel(5400000, TTickFormat::HourMin), "01:30");
    EXPECT_EQ(FormatTickLabel(3600000 + 60000, TTickFormat::MinSec), "01:00"); // no hours
    EXPECT_EQ(FormatTickLabel(25 * 3600000LL, TTickFormat::HourMin), "01:00"); // wraps
}

TEST(TimeScale, TicksStartAtTheFirstLabelledTime)
{
    TTimeScale s;
    s.SetTimeFrom(2500); // first label at 10 000, x = 75
    const std::vector<TTick> ticks = s.Ticks(200);
    ASSERT_FALSE(ticks.empty());
    // Leftwards minor ticks down to the first negative one.
    EXPECT_EQ(ticks.front().x, 65);
    EXPECT_FALSE(ticks.front().labelled);
    int labelled = 0;
    for (const TTick& t : ticks) {
        EXPECT_LE(t.x, 200);
        if (t.labelled) {
            EXPECT_EQ(t.time % 10000, 0);
            ++labelled;
        }
    }
    EXPECT_EQ(labelled, 2); // 10 000 at 75, 20 000 at 175
    EXPECT_LT(ticks[7].x, 0);
    EXPECT_EQ(ticks[8].x, 75);
    EXPECT_TRUE(ticks[8].labelled);
}

} // namespace
