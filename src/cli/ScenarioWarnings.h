#pragma once
// What in a readable scenario will not play as its author may expect.

#include "scenario/TimeLineTypes.h"

#include <QStringList>

// One line per finding: channels outside 1..512, sections that overlap on one track,
// points outside their section's pattern, sections whose length sends only zeros, video
// files that do not exist, and sections of the unmuted tracks that drive the same channel at
// the same time.
QStringList ScenarioWarnings(const TScenario& scenario);
