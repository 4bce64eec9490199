// The palette button's gesture: which presses are clicks, which moves start a drag, and that a
// drag whose release was swallowed leaves the next click working.

#include "editor/PaletteGesture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct TStep
{
    char op; // 'P' press, 'M' move, 'R' release, 'D' the drag returned
    int x = 0;
    int y = 0;
    bool result = false; // what Move and Release answer
};

struct TGestureCase
{
    const char* name;
    std::vector<TStep> steps;
};

TEST(PaletteGestureTest, ClicksAndDrags)
{
    const std::vector<TGestureCase> cases = {
        {"press and release is a click", {{'P', 10, 10}, {'R', 0, 0, true}}},
        {"5 px in both directions is still a click",
         {{'P', 10, 10}, {'M', 15, 15}, {'M', 5, 5}, {'R', 0, 0, true}}},
        {"6 px to the right starts a drag at once",
         {{'P', 10, 10}, {'M', 16, 10, true}, {'M', 30, 10}, {'R', 0, 0, false}}},
        {"6 px up starts a drag", {{'P', 10, 10}, {'M', 10, 4, true}, {'R', 0, 0, false}}},
        {"6 px to the left starts a drag", {{'P', 10, 10}, {'M', 4, 12, true}}},
        {"moving without a press does nothing", {{'M', 50, 50}, {'R', 0, 0, false}}},
        {"a release without a press is no click", {{'R', 0, 0, false}}},
        {"a drag whose release the drag took: the next click counts",
         {{'P', 10, 10}, {'M', 40, 10, true}, {'D'}, {'P', 12, 12}, {'R', 0, 0, true}}},
        {"after a drag the next press drags again",
         {{'P', 10, 10}, {'M', 40, 10, true}, {'D'}, {'P', 10, 10}, {'M', 10, 30, true}}},
    };
    for (const TGestureCase& c : cases) {
        TPaletteGesture gesture;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const TStep& s = c.steps[i];
            const std::string where = std::string(c.name) + ", step " + std::to_string(i);
            switch (s.op) {
            case 'P':
                gesture.Press({s.x, s.y});
                EXPECT_TRUE(gesture.Pressed()) << where;
                EXPECT_EQ(gesture.PressPoint(), (TPalettePoint{s.x, s.y})) << where;
                break;
            case 'M':
                EXPECT_EQ(gesture.Move({s.x, s.y}), s.result) << where;
                break;
            case 'R':
                EXPECT_EQ(gesture.Release(), s.result) << where;
                EXPECT_FALSE(gesture.Pressed()) << where;
                EXPECT_FALSE(gesture.Dragging()) << where;
                break;
            case 'D':
                gesture.DragFinished();
                EXPECT_FALSE(gesture.Pressed()) << where;
                EXPECT_FALSE(gesture.Dragging()) << where;
                EXPECT_EQ(gesture.PressPoint(), TPalettePoint()) << where;
                break;
            }
        }
    }
}

TEST(PaletteGestureTest, AClickClearsThePressPoint)
{
    TPaletteGesture gesture;
    EXPECT_EQ(gesture.PressPoint(), (TPalettePoint{-1, -1}));
    gesture.Press({20, 30});
    ASSERT_TRUE(gesture.Release());
    EXPECT_EQ(gesture.PressPoint(), (TPalettePoint{-1, -1}));
}

} // namespace
