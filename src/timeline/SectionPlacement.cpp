#include "timeline/SectionPlacement.h"

#include "timeline/TrackRules.h"

#include <algorithm>

namespace {

bool valid(const TTimeLinePanelDataList& tracks, const TSectionRef& ref)
{
    return ref.Track >= 0 && ref.Track < int(tracks.size()) && ref.Index >= 0 &&
           ref.Index < int(tracks[size_t(ref.Track)].Sections.size());
}

} // namespace

TPlacement CheckShift(const TTimeLinePanelDataList& tracks, const TSectionRefs& refs, int64_t delta,
                      int64_t timeMax)
{
    for (const TSectionRef& ref : refs) {
        if (!valid(tracks, ref))
            continue;
        const TTimeLinePanelData& track = tracks[size_t(ref.Track)];
        if (!TTrackRules(track).Allows(TTrackEdit::MoveSection))
            return TPlacement::Locked;
        const TTimeLineSection& s = track.Sections[size_t(ref.Index)];
        const int64_t start = s.StartPosition + delta;
        const int64_t end = s.EndPosition + delta;
        if (start < 0)
            return TPlacement::BeforeStart;
        if (timeMax > 0 && end > timeMax)
            return TPlacement::PastEnd;
        // Sections moved along keep their distances: only the others can be in the way.
        for (size_t i = 0; i < track.Sections.size(); ++i) {
            const TTimeLineSection& other = track.Sections[i];
            if (other.StartPosition <= end && other.EndPosition >= start &&
                !std::binary_search(refs.begin(), refs.end(), TSectionRef{ref.Track, int(i)}))
                return TPlacement::Overlaps;
        }
    }
    return TPlacement::Fits;
}

std::optional<int64_t> FirstFreeShift(const TTimeLinePanelDataList& tracks,
                                      const TPlacedSections& block, int64_t timeMax)
{
    // Every step moves the block past one section in its way; the shift only grows, so the
    // loop ends once the block lies past everything it met.
    int64_t shift = 0;
    for (bool moved = true; moved;) {
        moved = false;
        for (const TPlacedSection& placed : block) {
            if (placed.Track < 0 || placed.Track >= int(tracks.size()))
                continue;
            const int64_t start = placed.Section.StartPosition + shift;
            const int64_t end = placed.Section.EndPosition + shift;
            for (const TTimeLineSection& other : tracks[size_t(placed.Track)].Sections)
                if (other.StartPosition <= end && other.EndPosition >= start) {
                    shift += other.EndPosition + 1 - start;
                    moved = true;
                    break;
                }
        }
    }
    if (timeMax > 0)
        for (const TPlacedSection& placed : block)
            if (placed.Section.EndPosition + shift > timeMax)
                return std::nullopt;
    return shift;
}

std::optional<TTimeSpan> SpanOf(const TTimeLinePanelDataList& tracks, const TSectionRefs& refs)
{
    std::optional<TTimeSpan> span;
    for (const TSectionRef& ref : refs) {
        if (!valid(tracks, ref))
            continue;
        const TTimeLineSection& s = tracks[size_t(ref.Track)].Sections[size_t(ref.Index)];
        if (!span)
            span = TTimeSpan{s.StartPosition, s.EndPosition};
        span->From = std::min(span->From, s.StartPosition);
        span->To = std::max(span->To, s.EndPosition);
    }
    return span;
}
