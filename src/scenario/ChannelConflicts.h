#pragma once
// Sections that drive the same channel at the same time, on one track or on several. The
// frame still follows the output list (the later section wins); this only finds where two
// sections compete, so that an author can see it.

#include "scenario/TimeLineTypes.h"

#include <cstdint>
#include <vector>

// A section of a conflict (its own name: the timeline's TSectionRef is another type).
struct TConflictSection
{
    int Track = 0;   // 0-based, into TimeLinePanels
    int Section = 0; // 0-based, into the track's Sections
    friend bool operator==(const TConflictSection&, const TConflictSection&) = default;
};

struct TChannelConflict
{
    int FirstChannel = 0; // 1-based: the channels both sections write
    int LastChannel = 0;
    int64_t Start = 0; // the film time both are active in, ends included
    int64_t End = 0;
    TConflictSection Earlier; // in output order
    TConflictSection Later;   // the one whose value is sent
    friend bool operator==(const TChannelConflict&, const TChannelConflict&) = default;
};

// Every pair of sections of the unmuted tracks whose channels (DmxChannel, DmxChannelWidth
// wide) and times overlap, one entry per pair, ordered by first channel, then start. Sections
// whose channels do not fit 1..512 are never sent and compete with none.
std::vector<TChannelConflict> FindChannelConflicts(const TTimeLinePanelDataList& tracks);

// The sections that take part in any of the conflicts, per track (trackCount lists, each in
// ascending section order without repeats), as the editor marks them.
std::vector<std::vector<int>> ConflictingSections(const std::vector<TChannelConflict>& conflicts,
                                                  size_t trackCount);
