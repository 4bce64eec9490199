#pragma once
// The live values of a track at its current time: what the header's value label shows and
// which sections changed since the last evaluation.

#include "scenario/ChannelMap.h"
#include "scenario/TimeLineTypes.h"

#include <QString>
#include <cstdint>
#include <vector>

struct TTrackValues
{
    QString
        label; // "DMX c = v" ("DMX c — name = v" with a map) of the last active section, or empty
    std::vector<int> changed; // indexes whose value differs from the previous one
};

// values holds the previous values (resized to the sections) and receives the new ones; map
// (may be nullptr) names the channels.
TTrackValues UpdateTrackValues(const TSectionList& sections, bool mute, int64_t time,
                               std::vector<int64_t>& values, const TChannelMap* map);
