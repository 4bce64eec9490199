// The curve drawn on a section: point positions, exact repeats, the clip, the column limit.

#include "timeline/CurvePath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TTimeLineSection curve(int64_t start, int64_t end, int64_t length, int32_t mode,
                       TSectionPointList points)
{
    TTimeLineSection s;
    s.StartPosition = start;
    s.EndPosition = end;
    s.OriginalLength = length;
    s.StretchMode = mode;
    s.PointList = std::move(points);
    return s;
}

TCurveBox box(double left, double right)
{
    return TCurveBox{0, 100, left, right};
}

TEST(CurvePath, StretchedPointAtTwoThirds)
{
    const TTimeLineSection s = curve(0, 60000, 60000, smStretch, {{40000, 255}});
    const TTrackScale scale(0, 60000, 900);
    const std::vector<QPointF> path = BuildCurvePath(s, scale, box(0, 900));
    ASSERT_EQ(path.size(), 3u);
    EXPECT_EQ(path[0], QPointF(0, 100));
    EXPECT_EQ(path[1], QPointF(600, 0));
    EXPECT_EQ(path[2], QPointF(900, 100));
}

TEST(CurvePath, PointsOutsideTheValueRangeOrPatternAreNotCorners)
{
    TTimeLineSection s =
        curve(0, 1000, 1000, smCopy, {{-5, 10}, {500, 300}, {600, 100}, {1200, 0}});
    const TTrackScale scale(0, 1000, 1000);
    const std::vector<QPointF> path = BuildCurvePath(s, scale, box(0, 1000));
    ASSERT_EQ(path.size(), 3u);
    EXPECT_DOUBLE_EQ(path[1].x(), 600);
    EXPECT_NEAR(path[1].y(), 100 - 100.0 / 255 * 100, 1e-9);
    s.MaxValue = s.MinValue; // no value range: a flat line
    EXPECT_EQ(BuildCurvePath(s, scale, box(0, 1000)).size(), 2u);
}

// Each repeat starts at its exact place: 700 ms on 3 ms per pixel is 233.33 px, and
// the tenth repeat sits at 2333.33 px, not at 10 x a rounded 233.
TEST(CurvePath, CopyRepeatsAtTheirExactPositions)
{
    const TTimeLineSection s = curve(0, 9999, 700, smCopy, {{0, 100}, {350, 255}});
    const TTrackScale scale(0, 9999, 3333);
    const std::vector<QPointF> path = BuildCurvePath(s, scale, box(0, 3333));
    // start, two corners in each of 14 full repeats, the 15th repeat's first corner, the end
    ASSERT_EQ(path.size(), 2u + 2 * 14 + 1);
    for (int k = 0; k < 15; ++k) {
        EXPECT_NEAR(path[size_t(1 + 2 * k)].x(), k * 700 * 3333.0 / 9999, 1e-9) << k;
        if (k < 14) {
            EXPECT_NEAR(path[size_t(2 + 2 * k)].x(), (k * 700 + 350) * 3333.0 / 9999, 1e-9);
        }
    }
    EXPECT_NEAR(path.back().x(), 3333, 1e-9);
}

TEST(CurvePath, OnlyTheClippedPartIsBuilt)
{
    const TTimeLineSection s = curve(0, 99999, 1000, smCopy, {{0, 0}, {500, 255}});
    const TTrackScale scale(0, 100000, 10000); // 10 ms per pixel, a 100-px pattern
    const std::vector<QPointF> path = BuildCurvePath(s, scale, box(5000, 5300));
    // The repeats under the clip and one pattern on either side for the joining lines.
    EXPECT_LE(path.size(), 2u * 6);
    for (const QPointF& p : path) {
        EXPECT_GE(p.x(), 5000 - 100);
        EXPECT_LE(p.x(), 5300 + 200);
    }
    EXPECT_TRUE(BuildCurvePath(s, scale, box(10001, 10100)).empty());
}

// A 1 ms pattern over an hour on 1600 px: about two points per column, and every column
// shows the pattern's whole swing.
TEST(CurvePath, DensePatternIsReducedToTwoPointsPerColumn)
{
    const TTimeLineSection s = curve(0, 3600000, 2, smCopy, {{0, 0}, {1, 255}, {2, 0}});
    const TTrackScale scale(0, 3600000, 1600);
    const std::vector<QPointF> path = BuildCurvePath(s, scale, box(0, 1600));
    EXPECT_LE(path.size(), 2u * 1600 + 2);
    EXPECT_GE(path.size(), 2u * 1600);
    double low = 1e9, high = -1e9;
    for (size_t i = 1; i + 1 < path.size(); ++i) {
        low = std::min(low, path[i].y());
        high = std::max(high, path[i].y());
    }
    EXPECT_DOUBLE_EQ(low, 0);
    EXPECT_DOUBLE_EQ(high, 100);
}

TEST(CurvePath, ReducedStretchCurveKeepsItsPeaks)
{
    TSectionPointList points;
    for (int i = 0; i <= 100000; ++i)
        points.push_back({i, i == 77777 ? 255 : 10});
    const TTimeLineSection s = curve(0, 100000, 100000, smStretch, points);
    const TTrackScale scale(0, 100000, 500);
    const std::vector<QPointF> path = BuildCurvePath(s, scale, box(0, 500));
    EXPECT_LE(path.size(), 2u * 500 + 2);
    bool peak = false;
    for (const QPointF& p : path)
        peak = peak || (p.y() == 0 && std::floor(p.x()) == 388);
    EXPECT_TRUE(peak);
}

} // namespace
