#pragma once
// The monitors of the settings window's page "Wyświetlanie": the work screen and the left and
// right projected image, each a monitor index 0..2 or kNoMonitor for a group shown without a
// selection. The work screen and an image never share a monitor; the two images may.

inline constexpr int kMonitorCount = 3;
inline constexpr int kNoMonitor = -1;

enum class TMonitorGroup
{
    MainScreen, // rgEkranGlowny
    LeftImage,  // rgObrazLewy
    RightImage, // rgObrazPrawy
};

struct TMonitorChoice
{
    int MainScreen = 0;
    int LeftImage = 1;
    int RightImage = 2;
    friend bool operator==(const TMonitorChoice&, const TMonitorChoice&) = default;
};

// What the groups show for the stored values: an index outside 0..2, or an image on the work
// screen's monitor, shows no selection.
TMonitorChoice ShownMonitorChoice(int mainScreen, int leftImage, int rightImage);

// The operator has just selected a monitor in the clicked group (choice already holds it):
// the groups it now collides with move to the lowest free monitor.
TMonitorChoice ApplyMonitorClick(TMonitorChoice choice, TMonitorGroup clicked);

// The value "OK" stores for a group: its selection, or the stored value when it shows none
// (storing -1 would make every show fail to find its monitor).
int MonitorToStore(int shown, int stored);
