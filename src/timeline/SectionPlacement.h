#pragma once
// Where a group of sections may go: the selection shifted in time as one (a move, a nudge),
// and a block of new sections (a paste, a duplicate) placed as one at the first time from
// which none of them overlaps a section already on its track. The rules are those of one
// section (TTrackRules): never before 0, never past a known film length, no shared instant.

#include "scenario/TimeLineTypes.h"
#include "timeline/SectionSelection.h"

#include <cstdint>
#include <optional>
#include <vector>

enum class TPlacement
{
    Fits,
    Locked,      // a selected section lies on a locked track
    BeforeStart, // a section would begin before the film
    PastEnd,     // a section would end after the film
    Overlaps,    // a section would share an instant with one not moved along
};

// Whether the selected sections, all moved by delta, still fit (timeMax 0: no film length).
TPlacement CheckShift(const TTimeLinePanelDataList& tracks, const TSectionRefs& refs, int64_t delta,
                      int64_t timeMax);

struct TPlacedSection
{
    int Track = 0;
    TTimeLineSection Section;
    friend bool operator==(const TPlacedSection&, const TPlacedSection&) = default;
};
using TPlacedSections = std::vector<TPlacedSection>;

// The smallest shift >= 0 by which the whole block lies clear of every section on the tracks
// the block names (a track past the list counts as empty); empty when the block would then end
// after a known film length.
std::optional<int64_t> FirstFreeShift(const TTimeLinePanelDataList& tracks,
                                      const TPlacedSections& block, int64_t timeMax);

// The span of the selected sections: earliest start and latest end.
struct TTimeSpan
{
    int64_t From = 0;
    int64_t To = 0;
};
std::optional<TTimeSpan> SpanOf(const TTimeLinePanelDataList& tracks, const TSectionRefs& refs);
