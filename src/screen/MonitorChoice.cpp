#include "screen/MonitorChoice.h"

namespace {

int shownIndex(int stored)
{
    return stored >= 0 && stored < kMonitorCount ? stored : kNoMonitor;
}

// With three monitors and at most two taken, a free one always exists.
int lowestFreeMonitor(int takenA, int takenB)
{
    for (int monitor = 0; monitor < kMonitorCount; ++monitor) {
        if (monitor != takenA && monitor != takenB)
            return monitor;
    }
    return kNoMonitor;
}

} // namespace

TMonitorChoice ShownMonitorChoice(int mainScreen, int leftImage, int rightImage)
{
    TMonitorChoice choice{shownIndex(mainScreen), shownIndex(leftImage), shownIndex(rightImage)};
    if (choice.MainScreen != kNoMonitor) {
        if (choice.RightImage == choice.MainScreen)
            choice.RightImage = kNoMonitor;
        if (choice.LeftImage == choice.MainScreen)
            choice.LeftImage = kNoMonitor;
    }
    return choice;
}

TMonitorChoice ApplyMonitorClick(TMonitorChoice choice, TMonitorGroup clicked)
{
    if (clicked == TMonitorGroup::MainScreen) {
        if (choice.LeftImage == choice.MainScreen)
            choice.LeftImage = lowestFreeMonitor(choice.MainScreen, choice.RightImage);
        if (choice.RightImage == choice.MainScreen)
            choice.RightImage = lowestFreeMonitor(choice.MainScreen, choice.LeftImage);
        return choice;
    }
    const int image = clicked == TMonitorGroup::LeftImage ? choice.LeftImage : choice.RightImage;
    if (image == choice.MainScreen)
        choice.MainScreen = lowestFreeMonitor(choice.LeftImage, choice.RightImage);
    return choice;
}

int MonitorToStore(int shown, int stored)
{
    return shown == kNoMonitor ? stored : shown;
}
