#pragma once
// Sections that are only their times, and a track of them, for the tests of the rules that
// place sections.

#include "scenario/TimeLineTypes.h"

#include <cstdint>
#include <utility>

inline TTimeLineSection SectionSpan(int64_t start, int64_t end)
{
    TTimeLineSection s;
    s.StartPosition = start;
    s.EndPosition = end;
    s.OriginalLength = end - start;
    return s;
}

inline TTimeLinePanelData TrackOf(TSectionList sections)
{
    TTimeLinePanelData track;
    track.Sections = std::move(sections);
    return track;
}
