#pragma once
// Sections that drive the same channel at the same time, on one track or on several. The
// frame still follows the output list (the later section wins); this only finds where two
// sections compete, so that an author can see it.

#include "scenario/TimeLineTypes.h"

#include <cstdint>
#include <vector>

struct TSectionRef
{
    int Track = 0;   // 0-based, into TimeLinePanels
    int Section = 0; // 0-based, into the track's Sections
    friend bool operator==(const TSectionRef&, const TSectionRef&) = default;
};

struct TChannelConflict
{
    int FirstChannel = 0; // 1-based: the channels both sections write
    int LastChannel = 0;
    int64_t Start = 0; // the film time both are active in, ends included
    int64_t End = 0;
    TSectionRef Earlier; // in output order
    TSectionRef Later;   // the one whose value is sent
    friend bool operator==(const TChannelConflict&, const TChannelConflict&) = default;
};

// Every pair of sections of the unmuted tracks whose channels (DmxChannel, DmxChannelWidth
// wide) and times overlap, one entry per pair, ordered by first channel, then start. Sections
// whose channels do not fit 1..512 are never sent and compete with none.
std::vector<TChannelConflict> FindChannelConflicts(const TTimeLinePanelDataList& tracks);
