#include "editor/SectionCurveScale.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// A 400 × 300 px drawing area: x 20 … 420, y 10 … 310.
const TSectionCurveScale kScale(430, 330, 10000, 0, 255);

TEST(SectionCurveScale, MapsTimeToXWithinTheLength)
{
    EXPECT_EQ(kScale.TimeToX(0), 20);
    EXPECT_EQ(kScale.TimeToX(5000), 220);
    EXPECT_EQ(kScale.TimeToX(10000), 420);
    EXPECT_EQ(kScale.TimeToX(-1), -1);
    EXPECT_EQ(kScale.TimeToX(10001), -1);
    EXPECT_EQ(TSectionCurveScale(430, 330, 0, 0, 255).TimeToX(0), -1);
    // Ties go to the even neighbour: 5 / 2 × 1 = 2.5 -> 2.
    EXPECT_EQ(TSectionCurveScale(35, 330, 2, 0, 255).TimeToX(1), 22);
}

TEST(SectionCurveScale, MapsXToTimeAndSnapsTheLast20MsToTheEnd)
{
    EXPECT_EQ(kScale.XToTime(20), 0);
    EXPECT_EQ(kScale.XToTime(220), 5000);
    EXPECT_EQ(kScale.XToTime(419), 9975);
    EXPECT_EQ(kScale.XToTime(420), 10000);
    // 10 ms a pixel: 3990 and 3980 lie within 20 ms of the end, 3970 does not.
    const TSectionCurveScale fine(430, 330, 4000, 0, 255);
    EXPECT_EQ(fine.XToTime(419), 4000);
    EXPECT_EQ(fine.XToTime(418), 4000);
    EXPECT_EQ(fine.XToTime(417), 3970);
    EXPECT_EQ(kScale.XToTime(19), -1);
    EXPECT_EQ(kScale.XToTime(421), -1);
    EXPECT_EQ(TSectionCurveScale(30, 330, 10000, 0, 255).XToTime(20), -1);
}

TEST(SectionCurveScale, MapsValuesUpwardsFromTheBottomLine)
{
    EXPECT_EQ(kScale.ValueToY(0), 310);
    EXPECT_EQ(kScale.ValueToY(255), 10);
    EXPECT_EQ(kScale.ValueToY(-1), -1);
    EXPECT_EQ(kScale.ValueToY(256), -1);
    EXPECT_EQ(TSectionCurveScale(430, 330, 10000, 7, 7).ValueToY(0), -1);
    EXPECT_EQ(kScale.YToValue(10), 255);
    EXPECT_EQ(kScale.YToValue(310), 0);
    EXPECT_EQ(kScale.YToValue(9), -1);
    EXPECT_EQ(kScale.YToValue(311), -1);
    EXPECT_EQ(TSectionCurveScale(430, 30, 10000, 0, 255).YToValue(10), -1);
}

TEST(SectionCurveScale, ValuesAreOffsetsFromMinValue)
{
    const TSectionCurveScale scale(430, 330, 10000, 100, 355);
    EXPECT_EQ(scale.ValueSpan(), 255);
    EXPECT_EQ(scale.ValueToY(255), 10);
    EXPECT_EQ(scale.ValueToY(300), -1);
}

TEST(SectionCurveScale, ExtremeLengthsAndRangesDoNotOverflow)
{
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    const TSectionCurveScale scale(430, 330, kMax, std::numeric_limits<int32_t>::min(), kMax);
    EXPECT_EQ(scale.ValueSpan(), 4294967295LL);
    EXPECT_EQ(scale.TimeToX(kMax), 420);
    EXPECT_EQ(scale.XToTime(420), kMax);
    EXPECT_EQ(scale.ValueToY(scale.ValueSpan()), 10);
    EXPECT_EQ(scale.YToValue(10), scale.ValueSpan());
}

} // namespace
