// Rescaling a read element to the present panel, bringing it into view, and anchors.
#include "screen/ScreenPlacement.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

struct RescaleCase
{
    int32_t value, present, stored, expected;
};

class Rescale : public ::testing::TestWithParam<RescaleCase>
{
};

TEST_P(Rescale, NearestWithHalvesToEven)
{
    const RescaleCase c = GetParam();
    EXPECT_EQ(RescaleCoordinate(c.value, c.present, c.stored), c.expected)
        << c.value << " x " << c.present << " / " << c.stored;
}

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Table, Rescale,
    ::testing::Values(RescaleCase{101, 1500, 1000, 152}, // 151.5 up to the even 152
                      RescaleCase{100, 1500, 1000, 150}, RescaleCase{103, 1500, 1000, 154},
                      RescaleCase{105, 1500, 1000, 158},                // 157.5 up
                      RescaleCase{1, 3, 2, 2}, RescaleCase{3, 1, 2, 2}, // 1.5 → 2
                      RescaleCase{5, 1, 2, 2},                          // 2.5 → 2
                      RescaleCase{-101, 1500, 1000, -152}, RescaleCase{-5, 1, 2, -2},
                      RescaleCase{-7, 1, 2, -4},         // -3.5 → -4
                      RescaleCase{400, 1000, 1000, 400}, // same size: unchanged
                      RescaleCase{400, 1000, 0, 400},    // stored 0: no rescale
                      RescaleCase{400, 1000, -20, 400},  // stored < 0: no rescale
                      RescaleCase{400, 0, 1000, 0},      // a panel of no size
                      RescaleCase{kMax, kMax, 1, kMax},  // kept within 32 bits
                      RescaleCase{-kMax, kMax, 1, std::numeric_limits<int32_t>::min()}));

struct ViewCase
{
    int32_t left, top, width, height;
    int32_t expectedLeft, expectedTop;
};

class IntoView : public ::testing::TestWithParam<ViewCase>
{
};

TEST_P(IntoView, BeyondTheBorderMovesInsideNeverBelowZero)
{
    const ViewCase c = GetParam();
    TScreenElement e = NewScreenElement(TScreenElementKind::Text);
    e.Left = c.left, e.Top = c.top, e.Width = c.width, e.Height = c.height;
    BringIntoView(e, QSize(800, 600));
    EXPECT_EQ(e.Left, c.expectedLeft);
    EXPECT_EQ(e.Top, c.expectedTop);
    EXPECT_EQ(e.Width, c.width);
}

INSTANTIATE_TEST_SUITE_P(Table, IntoView,
                         ::testing::Values(ViewCase{10, 20, 100, 50, 10, 20},
                                           ViewCase{800, 600, 100, 50, 800, 600}, // on the edge
                                           ViewCase{801, 20, 100, 50, 700, 20},
                                           ViewCase{10, 900, 100, 50, 10, 550},
                                           ViewCase{5000, 5000, 1000, 700, 0, 0}, // wider
                                           ViewCase{-30, -1, 100, 50, 0, 0}));

struct AnchorCase
{
    TScreenAnchors anchors;
    QRect expected; // at origin (100, 50, 40, 20) on 400 × 300, the panel now 600 × 400
};

class Anchors : public ::testing::TestWithParam<AnchorCase>
{
};

TEST_P(Anchors, KeepTheirDistanceToTheAnchoredSides)
{
    EXPECT_EQ(
        AnchoredRect(QRect(100, 50, 40, 20), GetParam().anchors, QSize(400, 300), QSize(600, 400)),
        GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Anchors,
    ::testing::Values(AnchorCase{{true, true, false, false}, QRect(100, 50, 40, 20)},
                      AnchorCase{{false, false, true, true}, QRect(300, 150, 40, 20)},
                      AnchorCase{{true, true, true, true}, QRect(100, 50, 240, 120)},
                      AnchorCase{{false, false, false, false}, QRect(160, 70, 40, 20)}));

TEST(Anchors, ShrinkingBelowTheElementKeepsAZeroSize)
{
    EXPECT_EQ(AnchoredRect(QRect(10, 10, 40, 20), {true, true, true, true}, QSize(400, 300),
                           QSize(300, 200))
                  .size(),
              QSize(0, 0));
}

} // namespace
