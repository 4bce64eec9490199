#include "timeline/SectionPlacement.h"

#include "timeline/TrackRules.h"

#include <algorithm>
#include <climits>
#include <map>
#include <utility>

namespace {

bool valid(const TTimeLinePanelDataList& tracks, const TSectionRef& ref)
{
    return ref.Track >= 0 && ref.Track < int(tracks.size()) && ref.Index >= 0 &&
           ref.Index < int(tracks[size_t(ref.Track)].Sections.size());
}

// The sections of one track ordered by start, with the latest end among each prefix: which
// of them a span meets is found by one binary search, so large selections and pastes stay
// fast on long tracks.
class TSpanIndex
{
public:
    void Add(int64_t start, int64_t end) { m_spans.emplace_back(start, end); }
    void Build()
    {
        std::sort(m_spans.begin(), m_spans.end());
        m_latestEnd.resize(m_spans.size());
        int64_t latest = INT64_MIN;
        for (size_t i = 0; i < m_spans.size(); ++i)
            m_latestEnd[i] = latest = std::max(latest, m_spans[i].second);
    }
    // The latest end of the sections that share an instant with start..end, if any does.
    std::optional<int64_t> LatestOverlap(int64_t start, int64_t end) const
    {
        const auto after = std::upper_bound(m_spans.begin(), m_spans.end(),
                                            std::pair<int64_t, int64_t>(end, INT64_MAX));
        if (after == m_spans.begin())
            return std::nullopt;
        const int64_t latest = m_latestEnd[size_t(after - m_spans.begin()) - 1];
        return latest >= start ? std::optional<int64_t>(latest) : std::nullopt;
    }
    int64_t LatestEnd() const { return m_latestEnd.empty() ? INT64_MIN : m_latestEnd.back(); }

private:
    std::vector<std::pair<int64_t, int64_t>> m_spans;
    std::vector<int64_t> m_latestEnd;
};

} // namespace

TPlacement CheckShift(const TTimeLinePanelDataList& tracks, const TSectionRefs& refs, int64_t delta,
                      int64_t timeMax)
{
    // Sections moved along keep their distances: only the others can be in the way.
    std::map<int, TSpanIndex> others;
    for (const TSectionRef& ref : refs) {
        if (!valid(tracks, ref) || others.count(ref.Track))
            continue;
        TSpanIndex& index = others[ref.Track];
        const TSectionList& sections = tracks[size_t(ref.Track)].Sections;
        for (size_t i = 0; i < sections.size(); ++i)
            if (!std::binary_search(refs.begin(), refs.end(), TSectionRef{ref.Track, int(i)}))
                index.Add(sections[i].StartPosition, sections[i].EndPosition);
        index.Build();
    }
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
        if (others[ref.Track].LatestOverlap(start, end))
            return TPlacement::Overlaps;
    }
    return TPlacement::Fits;
}

std::optional<int64_t> FirstFreeShift(const TTimeLinePanelDataList& tracks,
                                      const TPlacedSections& block, int64_t timeMax)
{
    std::map<int, TSpanIndex> onTrack;
    int64_t blockStart = INT64_MAX;
    for (const TPlacedSection& placed : block) {
        blockStart = std::min(blockStart, placed.Section.StartPosition);
        if (onTrack.count(placed.Track))
            continue;
        TSpanIndex& index = onTrack[placed.Track];
        if (placed.Track >= 0 && placed.Track < int(tracks.size()))
            for (const TTimeLineSection& s : tracks[size_t(placed.Track)].Sections)
                index.Add(s.StartPosition, s.EndPosition);
        index.Build();
    }
    // Each round moves the block past the sections in its way; the shift only grows. A block
    // that meets no free place within a few rounds (a long paste into a busy track) goes
    // after the last section of the tracks it lies on, which is always free.
    constexpr int kRounds = 64;
    int64_t shift = 0;
    bool moved = true;
    for (int round = 0; moved && round < kRounds; ++round) {
        moved = false;
        for (const TPlacedSection& placed : block) {
            const int64_t start = placed.Section.StartPosition + shift;
            if (const std::optional<int64_t> latest = onTrack[placed.Track].LatestOverlap(
                    start, placed.Section.EndPosition + shift)) {
                shift += *latest + 1 - start;
                moved = true;
            }
        }
    }
    if (moved) {
        int64_t last = INT64_MIN;
        for (const auto& [track, index] : onTrack)
            last = std::max(last, index.LatestEnd());
        shift = std::max(shift, last + 1 - blockStart);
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
