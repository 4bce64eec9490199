#pragma once
// What in a readable scenario will not play as its author may expect.

#include "scenario/TimeLineTypes.h"

#include <QStringList>

// One line per finding: channels outside 1..512, sections that overlap on one track,
// points outside their section's pattern, sections whose length sends only zeros, and
// video files that do not exist.
QStringList ScenarioWarnings(const TScenario& scenario);
