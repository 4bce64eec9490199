// The monitor rule of the settings window: the work screen and an image never share a
// monitor, the two images may.
#include "screen/MonitorChoice.h"

#include <gtest/gtest.h>

namespace {

struct TClickCase
{
    const char* what;
    TMonitorChoice before; // the clicked group already holds its new monitor
    TMonitorGroup clicked;
    TMonitorChoice after;
};

class MonitorClickTest : public ::testing::TestWithParam<TClickCase>
{
};

TEST_P(MonitorClickTest, CollidingGroupsMoveToTheLowestFreeMonitor)
{
    const TClickCase& c = GetParam();
    EXPECT_EQ(ApplyMonitorClick(c.before, c.clicked), c.after) << c.what;
}

constexpr TMonitorGroup kMain = TMonitorGroup::MainScreen;
constexpr TMonitorGroup kLeft = TMonitorGroup::LeftImage;
constexpr TMonitorGroup kRight = TMonitorGroup::RightImage;

INSTANTIATE_TEST_SUITE_P(
    Table, MonitorClickTest,
    ::testing::Values(
        // work screen 0, left 1, right 2: monitor 1 for the work screen moves the left to 0
        TClickCase{"work screen onto the left image", {1, 1, 2}, kMain, {1, 0, 2}},
        // work screen 0, both images on 1: monitor 0 for the left moves the work screen to 2
        TClickCase{"left image onto the work screen", {0, 0, 1}, kLeft, {2, 0, 1}},
        TClickCase{"right image onto the work screen", {0, 1, 0}, kRight, {2, 1, 0}},
        TClickCase{"work screen onto both images", {1, 1, 1}, kMain, {1, 0, 2}},
        TClickCase{"work screen onto the right image", {2, 0, 2}, kMain, {2, 0, 1}},
        TClickCase{"images may share a monitor", {0, 2, 2}, kLeft, {0, 2, 2}},
        TClickCase{"no collision, nothing moves", {2, 0, 1}, kMain, {2, 0, 1}},
        TClickCase{"an image group without selection stays so",
                   {1, kNoMonitor, 1},
                   kMain,
                   {1, kNoMonitor, 0}},
        TClickCase{"both images on the two others: the work screen takes the third",
                   {1, 1, 0},
                   kLeft,
                   {2, 1, 0}}));

TEST(MonitorChoiceTest, ImagesOnTheWorkScreensMonitorOrOutOfRangeShowNoSelection)
{
    EXPECT_EQ(ShownMonitorChoice(0, 1, 2), (TMonitorChoice{0, 1, 2}));
    EXPECT_EQ(ShownMonitorChoice(1, 1, 1), (TMonitorChoice{1, kNoMonitor, kNoMonitor}));
    EXPECT_EQ(ShownMonitorChoice(0, 2, 0), (TMonitorChoice{0, 2, kNoMonitor}));
    EXPECT_EQ(ShownMonitorChoice(-1, 3, 1), (TMonitorChoice{kNoMonitor, kNoMonitor, 1}));
}

TEST(MonitorChoiceTest, AGroupWithoutSelectionKeepsTheStoredValue)
{
    EXPECT_EQ(MonitorToStore(kNoMonitor, 1), 1);
    EXPECT_EQ(MonitorToStore(kNoMonitor, 7), 7);
    EXPECT_EQ(MonitorToStore(2, 1), 2);
}

} // namespace
