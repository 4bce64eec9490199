#include "editor/SectionPoints.h"
#include "editor/SectionPointDrag.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TSectionPoints MakePoints(TSectionPointList list, int64_t length = 10000, int64_t span = 255)
{
    TSectionPoints points;
    points.Reset(std::move(list), length, span);
    return points;
}

TEST(SectionPoints, AddGoesBeforeTheFirstPointAtTheSameOrALaterPositionAndIsSelected)
{
    TSectionPoints points = MakePoints({{0, 0}, {500, 10}, {1000, 0}});
    EXPECT_EQ(points.AddPoint(500, 99), 1);
    EXPECT_EQ(points.Selected(), 1);
    EXPECT_EQ(points.Points(), (TSectionPointList{{0, 0}, {500, 99}, {500, 10}, {1000, 0}}));
    EXPECT_EQ(points.AddPoint(10000, 5), 4);
}

TEST(SectionPoints, AddRefusesPointsOutsideTheLengthOrTheValueSpan)
{
    // MinValue 10, MaxValue 255: values are offsets 0 … 245 from MinValue.
    TSectionPoints points = MakePoints({}, 10000, 245);
    for (const auto& [position, value] :
         {std::pair<int64_t, int64_t>{-1, 0}, {10001, 0}, {0, -1}, {0, 246}}) {
        EXPECT_EQ(points.AddPoint(position, value), -1) << position << " " << value;
    }
    EXPECT_EQ(points.Count(), 0);
    EXPECT_EQ(points.AddPoint(0, 245), 0);
}

TEST(SectionPoints, KeepsPointsThatCannotBeDrawn)
{
    const TSectionPointList stored{{-5, 1}, {500, 300}, {20000, 5}, {600, 7}};
    TSectionPoints points = MakePoints(stored);
    EXPECT_EQ(points.Points(), stored);
    EXPECT_FALSE(points.IsDrawable(0));
    EXPECT_FALSE(points.IsDrawable(1));
    EXPECT_FALSE(points.IsDrawable(2));
    EXPECT_TRUE(points.IsDrawable(3));
}

TEST(SectionPoints, LimitsLieBetweenTheNeighboursAndTheLength)
{
    const TSectionPoints points = MakePoints({{1000, 0}, {4000, 0}, {9000, 0}});
    using TRange = std::pair<int64_t, int64_t>;
    const auto range = [&](int i) {
        const TPointLimits l = points.Limits(i);
        return TRange{l.minPosition, l.maxPosition};
    };
    EXPECT_EQ(range(0), TRange(0, 4000));
    EXPECT_EQ(range(1), TRange(1000, 9000));
    EXPECT_EQ(range(2), TRange(4000, 10000));
    EXPECT_EQ(points.Limits(1).maxValue, 255);
}

TEST(SectionPoints, TypedPositionAndValueAreStoredExactlyWithinTheLimits)
{
    TSectionPoints points = MakePoints({{1000, 0}, {4000, 0}, {9000, 0}});
    EXPECT_TRUE(points.SetPosition(1, 1234));
    EXPECT_TRUE(points.SetValue(1, 201));
    EXPECT_EQ(points.Points()[1], (TSectionPoint{1234, 201}));
    EXPECT_FALSE(points.SetPosition(1, 999));
    EXPECT_FALSE(points.SetPosition(1, 9001));
    EXPECT_FALSE(points.SetValue(1, 256));
    EXPECT_FALSE(points.SetValue(1, -1));
    EXPECT_EQ(points.Points()[1], (TSectionPoint{1234, 201}));
}

TEST(SectionPoints, DeleteRemovesOnlyTheSelectedPoint)
{
    TSectionPoints points = MakePoints({{1000, 0}, {4000, 0}});
    EXPECT_FALSE(points.DeleteSelected());
    points.Select(0);
    EXPECT_TRUE(points.DeleteSelected());
    EXPECT_EQ(points.Points(), (TSectionPointList{{4000, 0}}));
    EXPECT_EQ(points.Selected(), -1);
}

TEST(SectionPoints, RescalesPositionsAndValuesIn64Bits)
{
    TSectionPoints points = MakePoints({{8000, 255}, {3333, 128}});
    points.RescaleLength(5000);
    EXPECT_EQ(points.Points()[0].Position, 4000);
    EXPECT_EQ(points.Points()[1].Position, 1666);
    points.RescaleSpan(65025);
    EXPECT_EQ(points.Points()[0].Value, 65025);
    EXPECT_EQ(points.Points()[1].Value, 32640);
    points.RescaleSpan(255);
    EXPECT_EQ(points.Points()[0].Value, 255);

    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    TSectionPoints wide = MakePoints({{kMax, kMax}}, kMax, kMax);
    wide.RescaleSpan(255);
    wide.RescaleLength(1000);
    EXPECT_EQ(wide.Points()[0], (TSectionPoint{1000, 255}));
}

TEST(SectionPoints, RescaleFromZeroKeepsWhatIsThere)
{
    TSectionPoints points = MakePoints({{0, 40}}, 0, 0);
    points.RescaleLength(5000);
    points.RescaleSpan(255);
    EXPECT_EQ(points.Points(), (TSectionPointList{{0, 40}}));
    EXPECT_EQ(points.Length(), 5000);
    EXPECT_EQ(points.Span(), 255);
}

// A 400 × 300 px drawing area: x 20 … 420 for 0 … 10000 ms, y 310 … 10 for 0 … 255.
class SectionPointDragTest : public testing::Test
{
protected:
    TSectionCurveScale scale{430, 330, 10000, 0, 255};
    // The middle point is not on a pixel: read back through pixels it would become 5000/200.
    TSectionPoints points = MakePoints({{2000, 100}, {5001, 201}, {8000, 50}, {20000, 9}});
    TSectionPointDrag drag;

    int xOf(int i) const { return scale.TimeToX(points.Points()[size_t(i)].Position); }
    int yOf(int i) const { return scale.ValueToY(points.Points()[size_t(i)].Value); }
};

TEST_F(SectionPointDragTest, HitTestFindsTheMarkerAroundItsReferencePixel)
{
    EXPECT_EQ(TSectionPointDrag::HitTest(points, scale, xOf(1) - 3, yOf(1) - 3), 1);
    EXPECT_EQ(TSectionPointDrag::HitTest(points, scale, xOf(1) + 4, yOf(1) + 4), 1);
    EXPECT_EQ(TSectionPointDrag::HitTest(points, scale, xOf(1) + 5, yOf(1)), -1);
    // The point past the length is not drawn, so it cannot be picked where it would clip.
    EXPECT_EQ(TSectionPointDrag::HitTest(points, scale, 420, 310), -1);
}

TEST_F(SectionPointDragTest, APlainClickDoesNotMoveThePoint)
{
    drag.Begin(points, 1, xOf(1) + 1, yOf(1) + 1);
    EXPECT_EQ(points.Selected(), 1);
    EXPECT_FALSE(drag.End(points, scale, xOf(1) + 1, yOf(1) + 1));
    EXPECT_EQ(points.Points()[1], (TSectionPoint{5001, 201}));
    EXPECT_FALSE(drag.Active());
}

TEST_F(SectionPointDragTest, AHorizontalDragKeepsTheValueExactly)
{
    drag.Begin(points, 1, xOf(1), yOf(1));
    EXPECT_TRUE(drag.Move(points, scale, xOf(1) + 40, yOf(1)));
    EXPECT_EQ(points.Points()[1], (TSectionPoint{6000, 201}));
}

TEST_F(SectionPointDragTest, ADraggedPointStopsAtItsNeighboursAndTheValueRange)
{
    const int x = xOf(1);
    const int y = yOf(1);
    drag.Begin(points, 1, x, y);
    drag.Move(points, scale, x - 300, y - 300);
    EXPECT_EQ(points.Points()[1], (TSectionPoint{2000, 255}));
    drag.Move(points, scale, x + 300, y + 300);
    EXPECT_EQ(points.Points()[1], (TSectionPoint{8000, 0}));
}

TEST_F(SectionPointDragTest, StoppingOnANeighboursPixelTakesItsExactPosition)
{
    // 25 ms a pixel: read back through pixels, 2003 would become 2000 or 2025.
    points = MakePoints({{2003, 100}, {5001, 201}, {7994, 50}});
    drag.Begin(points, 1, xOf(1), yOf(1));
    drag.Move(points, scale, xOf(1) - 300, yOf(1));
    EXPECT_EQ(points.Points()[1].Position, 2003);
    drag.Move(points, scale, xOf(1) + 300, yOf(1));
    EXPECT_EQ(points.Points()[1].Position, 7994);
}

TEST_F(SectionPointDragTest, TheLastDrawnPointStopsAtTheLengthNotAtAPointBeyondIt)
{
    drag.Begin(points, 2, xOf(2), yOf(2));
    drag.End(points, scale, xOf(2) + 300, yOf(2));
    EXPECT_EQ(points.Points()[2].Position, 10000);
}

} // namespace
