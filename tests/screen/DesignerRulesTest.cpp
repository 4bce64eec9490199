// The screen designer's rules without a display: the grid, the handles, moving and sizing
// several elements together, the selection, the control under a point, registration and the
// elements dropped from the samples.
#include "screen/DesignerRegistry.h"
#include "screen/DesignerSelection.h"
#include "screen/GridDrag.h"
#include "screen/ScreenSamples.h"
#include "screen/SizeHandles.h"

#include <gtest/gtest.h>

namespace {

using H = TSizeHandle;

TEST(SnapToGrid, NearestLineHalvesAwayFromZero)
{
    const std::vector<std::pair<int, int>> cases = {{0, 0},     {4, 0},       {5, 10},    {14, 10},
                                                    {37, 40},   {60, 60},     {-4, 0},    {-5, -10},
                                                    {-37, -40}, {1005, 1010}, {999, 1000}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(SnapToGrid(value), expected) << value;
    EXPECT_EQ(SnapToGrid(37, 1), 37); // no grid
    EXPECT_EQ(SnapToGrid(37, 0), 37);
}

struct HitCase
{
    QPoint p;
    TSizeHandle expected;
};

class HandleHit : public ::testing::TestWithParam<HitCase>
{
};

// A selection 100 × 50 at (20, 30): corners at (20, 30) and (119, 79), middles at x 69, y 54.
TEST_P(HandleHit, HandlesBeforeTheBodyAndNothingOutside)
{
    const HitCase c = GetParam();
    EXPECT_EQ(HandleAt(QRect(20, 30, 100, 50), c.p), c.expected) << c.p.x() << "," << c.p.y();
}

INSTANTIATE_TEST_SUITE_P(
    Table, HandleHit,
    ::testing::Values(HitCase{{20, 30}, H::TopLeft}, HitCase{{17, 27}, H::TopLeft},
                      HitCase{{16, 27}, H::None}, // just outside the square
                      HitCase{{69, 30}, H::Top}, HitCase{{119, 30}, H::TopRight},
                      HitCase{{122, 54}, H::Right}, HitCase{{119, 79}, H::BottomRight},
                      HitCase{{69, 82}, H::Bottom}, HitCase{{20, 79}, H::BottomLeft},
                      HitCase{{20, 54}, H::Left}, HitCase{{50, 50}, H::Body},
                      HitCase{{23, 31}, H::TopLeft}, // the square overlaps the body
                      HitCase{{40, 31}, H::Body}, HitCase{{200, 200}, H::None},
                      HitCase{{120, 54}, H::Right})); // outside the rect, on the handle

TEST(HandleHit, OnATinyRectangleTheCornersWin)
{
    const QRect tiny(0, 0, 4, 4);
    EXPECT_EQ(HandleAt(tiny, {0, 0}), H::TopLeft);
    EXPECT_EQ(HandleAt(tiny, {3, 3}), H::BottomRight);
    for (TSizeHandle handle : kSizeHandles) {
        EXPECT_EQ(HandleRect(tiny, handle).size(), QSize(kHandleSize, kHandleSize));
        EXPECT_STRNE(HandleAccessibleName(handle), "");
    }
    EXPECT_TRUE(HandleRect(tiny, H::Body).isEmpty());
}

TEST(GridMove, EveryElementLandsOnTheGrid)
{
    const std::vector<QRect> start = {{20, 20, 129, 33}, {23, 101, 50, 50}, {0, 0, 7, 7}};
    EXPECT_EQ(MovedRects(start, {37, 0}),
              std::vector<QRect>({{60, 20, 129, 33}, {60, 100, 50, 50}, {40, 0, 7, 7}}));
    EXPECT_EQ(MovedRects(start, {-37, 14}),
              std::vector<QRect>({{-20, 30, 129, 33}, {-10, 120, 50, 50}, {-40, 10, 7, 7}}));
    EXPECT_EQ(MovedRects(start, {0, 0}),
              std::vector<QRect>({{20, 20, 129, 33}, {20, 100, 50, 50}, {0, 0, 7, 7}}));
    // Body on the resize path is the same move.
    EXPECT_EQ(ResizedRects(start, H::Body, {37, 0}), MovedRects(start, {37, 0}));
    EXPECT_EQ(ResizedRects(start, H::None, {37, 0}), start);
}

struct ResizeCase
{
    TSizeHandle handle;
    QPoint offset;
    QRect expectedA, expectedB;
};

class GroupResize : public ::testing::TestWithParam<ResizeCase>
{
};

// Two selected elements sized together: A on the grid, B off it.
TEST_P(GroupResize, MovedEdgesSnapTheOppositeStaysNothingInverts)
{
    const ResizeCase c = GetParam();
    const std::vector<QRect> start = {{100, 100, 100, 50}, {305, 52, 33, 21}};
    const std::vector<QRect> got = ResizedRects(start, c.handle, c.offset);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], c.expectedA);
    EXPECT_EQ(got[1], c.expectedB);
    for (const QRect& r : got)
        EXPECT_GE(std::min(r.width(), r.height()), kDesignerMinSize);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GroupResize,
    ::testing::Values(
        // right edge: A 200 → 240, B 338 → 380
        ResizeCase{H::Right, {37, 99}, {100, 100, 140, 50}, {305, 52, 75, 21}},
        // bottom-right corner grows both axes
        ResizeCase{H::BottomRight, {12, 26}, {100, 100, 110, 80}, {305, 52, 45, 48}},
        // left edge to the left: A 100 → 60, B 305 → 270
        ResizeCase{H::Left, {-37, 0}, {60, 100, 140, 50}, {270, 52, 68, 21}},
        // top-left: both edges move
        ResizeCase{H::TopLeft, {-12, -12}, {90, 90, 110, 60}, {290, 40, 48, 33}},
        // shrinking past the opposite edge stops at the minimum size
        ResizeCase{H::Right, {-500, 0}, {100, 100, 1, 50}, {305, 52, 1, 21}},
        ResizeCase{H::Left, {500, 0}, {199, 100, 1, 50}, {337, 52, 1, 21}},
        ResizeCase{H::Top, {0, 500}, {100, 149, 100, 1}, {305, 72, 33, 1}},
        ResizeCase{H::Bottom, {0, -500}, {100, 100, 100, 1}, {305, 52, 33, 1}},
        // middle handles leave the other axis alone
        ResizeCase{H::Top, {55, -3}, {100, 100, 100, 50}, {305, 50, 33, 23}},
        ResizeCase{H::Bottom, {0, 4}, {100, 100, 100, 50}, {305, 52, 33, 28}}));

TEST(GroupResize, TheMinimumSizeHoldsButNeverGrowsASmallerElement)
{
    const std::vector<QRect> start = {{0, 0, 100, 100}, {200, 0, 4, 4}, {300, 0, 0, 0}};
    const std::vector<QRect> got = ResizedRects(start, H::BottomRight, {-500, -500}, 10, 10);
    EXPECT_EQ(got, std::vector<QRect>({{0, 0, 10, 10}, {200, 0, 4, 4}, {300, 0, 0, 0}}));
}

TEST(DesignerSelection, ClickShiftClickAndEmptyClick)
{
    TDesignerSelection s;
    // (control, additive) → selection after the press
    const std::vector<std::tuple<TControlId, bool, std::vector<TControlId>>>
        steps =
            {
                {1, false, {1}},    {2, false, {2}}, {3, true, {2, 3}},
                {2, false, {2, 3}}, // a plain click on a selected one keeps the group for a drag
                {2, true, {3}},     {0, true, {3}},  {1, true, {3, 1}},
                {0, false, {}},     {0, false, {}},  {4, true, {4}},
            };
    for (const auto& [control, additive, expected] : steps) {
        s.Click(control, additive);
        EXPECT_EQ(s.Selected(), expected) << "after " << control << (additive ? "+" : "");
    }
    s.Remove(4);
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_FALSE(s.IsSelected(0));
}

TEST(ControlUnderPoint, TopmostFirstAndAmongTheSelectedOnly)
{
    // Bottom to top: 1 large, 2 over its middle, 3 apart.
    const std::vector<TPlacedControl> controls = {
        {1, {0, 0, 200, 200}}, {2, {50, 50, 50, 50}}, {3, {300, 0, 10, 10}}};
    TDesignerSelection s;
    s.Click(1, false);
    const std::vector<std::tuple<QPoint, TControlId, TControlId>> cases = {
        // point, any control, selected control
        {{60, 60}, 2, 1}, {{10, 10}, 1, 1}, {{305, 5}, 3, 0},
        {{250, 5}, 0, 0}, {{99, 99}, 2, 1}, {{100, 100}, 1, 1}};
    for (const auto& [p, any, selected] : cases) {
        EXPECT_EQ(ControlAt(controls, p), any) << p.x() << "," << p.y();
        EXPECT_EQ(SelectedControlAt(controls, s, p), selected) << p.x() << "," << p.y();
    }
    s.Click(2, true);
    EXPECT_EQ(SelectedControlAt(controls, s, {60, 60}), 2u);
}

TEST(DesignerRegistry, OpeningTwiceRegistersEachElementOnceAndNeverTheEditorPanel)
{
    // The panel: three elements, the editor panel (Tag 1) with its samples, and a container
    // of Tag 0 holding one element.
    const std::vector<TControlNode> panel = {
        {1, 0, {}},
        {10, 1, {{11, 0, {}}, {12, 0, {}}}},
        {2, 0, {}},
        {20, 0, {{21, 0, {}}, {22, 5, {}}}},
    };
    TDesignerRegistry registry;
    registry.Register(99); // registered before and no longer on the panel: kept
    registry.Register(11); // a sample registered by mistake: dropped at opening
    EXPECT_FALSE(registry.Register(99));
    EXPECT_FALSE(registry.Register(0));
    for (int opening = 0; opening < 2; ++opening) {
        registry.RegisterForEditing(panel);
        EXPECT_EQ(registry.Registered(), std::vector<TControlId>({99, 1, 2, 20, 21}));
    }
    registry.Unregister(2);
    EXPECT_FALSE(registry.IsRegistered(2));
    EXPECT_TRUE(registry.IsRegistered(21));
}

TEST(ScreenSamples, DroppedElementsFollowTheirSamples)
{
    const QPoint at(123, 45);
    const TScreenElement button = DroppedElement(TScreenElementKind::Button, at);
    EXPECT_EQ(button.Caption, "Przycisk");
    EXPECT_EQ(QRect(button.Left, button.Top, button.Width, button.Height), QRect(123, 45, 129, 33));
    EXPECT_EQ(button.Font, NewScreenElement(TScreenElementKind::Button).Font);
    EXPECT_EQ(button.Action, 0);
    EXPECT_TRUE(button.FileName.isEmpty());

    const TScreenElement image = DroppedElement(TScreenElementKind::Image, at);
    EXPECT_EQ(QSize(image.Width, image.Height), QSize(128, 104));
    for (const TScreenElement& e : {button, image}) {
        EXPECT_EQ(e.ArtnetUniverse, 0);
        EXPECT_EQ(e.ArtnetChannel, 0);
    }

    const TScreenElement text = DroppedElement(TScreenElementKind::Text, at);
    const TScreenElement clock = DroppedElement(TScreenElementKind::Clock, at);
    EXPECT_EQ(QSize(text.Width, text.Height), QSize(111, 55));
    EXPECT_EQ(QSize(clock.Width, clock.Height), QSize(111, 55)); // the text sample's size
    EXPECT_EQ(QSize(SampleElement(TScreenElementKind::Clock).Width,
                    SampleElement(TScreenElementKind::Clock).Height),
              QSize(129, 25));
    EXPECT_EQ(text.Caption, "Tekst");
    EXPECT_EQ(text.Font,
              (TScreenFont{"Times New Roman", 36, clWindowText, {true, false, false, false}}));
    EXPECT_EQ(clock.DateTimeFormat, "hh:nn");
    EXPECT_EQ(clock.Font, (TScreenFont{"Tahoma", 16, kClockColor, {true, true, false, false}}));
    EXPECT_EQ(SampleElement(TScreenElementKind::Clock).Font.Color, kClockSampleColor);
    for (const TScreenElement& e : {text, clock}) {
        EXPECT_EQ(e.ArtnetUniverse, -1); // decoration carries no trigger
        EXPECT_EQ(QPoint(e.Left, e.Top), at);
    }
}

} // namespace
