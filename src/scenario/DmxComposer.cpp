// The indexed composer. A centred interval tree over the sections with a usable channel
// range answers "which sections are active at t" in O(log n + active). Of the active
// sections only the last one in list order decides each channel, so every channel keeps
// the highest list index that covers it and only those winners are evaluated. Stretch
// sections keep their point times worked out once, so evaluating one is a short scan.
// Under a channel map each span lies earlier by its lead time, so the tree answers "active
// at t + lead" for every span with one query at t.

#include "scenario/DmxFrame.h"

#include "scenario/ChannelFrameRules.h"
#include "scenario/DmxChannels.h"
#include "scenario/SectionCurve.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// What a frame needs of one section, kept together so a pass touches few cache lines.
// Stretch sections keep their point times in curve[curveBegin, curveEnd); curveBegin -1
// marks a section that EvaluateSection handles itself.
struct TSpan
{
    int64_t start;
    int64_t end;
    int32_t index; // into the section list
    int32_t curveBegin;
    int32_t curveEnd;
    int16_t firstChannel;
    int16_t width;
};

struct TNode
{
    int64_t center;
    int32_t begin; // range in byStart and byEnd
    int32_t count;
    int32_t left = -1;
    int32_t right = -1;
};

int64_t earlier(int64_t time, int32_t lead)
{
    constexpr int64_t kEarliest = std::numeric_limits<int64_t>::min();
    return time < kEarliest + lead ? kEarliest : time - lead;
}

} // namespace

struct TDmxComposer::TIndex
{
    std::vector<TNode> nodes;
    std::vector<TSpan> byStart; // per node, ascending start
    std::vector<TSpan> byEnd;   // per node, descending end
    std::vector<TCurvePoint> curve;
    int32_t root = -1;
    std::optional<TChannelFrameRules> rules;

    int32_t build(std::vector<TSpan>& spans, size_t begin, size_t end, std::vector<int64_t>& ends);
    template <class Visit> void query(int64_t t, Visit&& visit) const;
    void addCurve(const TTimeLineSection& section, int32_t lead, TSpan& span);
    int64_t evaluate(const TSectionList& sections, const TSpan& span, int64_t t) const;
    int32_t leadTime(int first) const { return rules ? rules->LeadTime(first) : 0; }
    void placeUnderRules(const std::array<const TSpan*, kDmxChannelCount>& winner,
                         const TSectionList& sections, int64_t t, TDmxFrame& frame) const;
};

void TDmxComposer::TIndex::addCurve(const TTimeLineSection& section, int32_t lead, TSpan& span)
{
    span.curveBegin = span.curveEnd = -1;
    int64_t length;
    if (section.StretchMode != smStretch || section.OriginalLength <= 0 ||
        !SectionSpan(section, length))
        return;
    span.curveBegin = int32_t(curve.size());
    for (const TSectionPoint& p : section.PointList)
        curve.push_back({earlier(StretchedPointTime(section, length, p.Position), lead), p.Value});
    span.curveEnd = int32_t(curve.size());
}

// The stretch scan of EvaluateSection over the stored point times; t lies in the section.
int64_t TDmxComposer::TIndex::evaluate(const TSectionList& sections, const TSpan& span,
                                       int64_t t) const
{
    if (span.curveBegin < 0)
        return EvaluateSection(sections[span.index], LeadFilmTime(t, leadTime(span.firstChannel)));
    TCurvePoint prev{span.start, 0};
    for (int32_t k = span.curveBegin; k < span.curveEnd; ++k) {
        if (curve[k].time > t)
            return InterpolateCurve(prev, curve[k], t);
        prev = curve[k];
    }
    return InterpolateCurve(prev, {span.end, 0}, t);
}

// The winners' values as the rules place them: a value above its channels' limits is sent
// as the limits, a channel without a winner carries its rest value.
void TDmxComposer::TIndex::placeUnderRules(const std::array<const TSpan*, kDmxChannelCount>& winner,
                                           const TSectionList& sections, int64_t t,
                                           TDmxFrame& frame) const
{
    const TSpan* evaluated = nullptr;
    int64_t value = 0;
    bool limited = false;
    for (int c = 0; c < kDmxChannelCount; ++c) {
        const TSpan* span = winner[c];
        if (!span) {
            frame[c] = rules->RestFrame()[c];
            continue;
        }
        if (span != evaluated) {
            value = evaluate(sections, *span, t);
            limited = rules->Exceeds(value, span->firstChannel, span->width);
            evaluated = span;
        }
        frame[c] = limited ? rules->Limit(c) : ValueByte(value, c - span->firstChannel);
    }
}

// Builds the subtree of spans[begin, end), reordering that range in place: no copies of the
// spans per level, one scratch buffer for the ends. Each node's centre is the median of its
// spans' ends, so a subtree holds at most half of its parent's ends: depth O(log n), and
// O(n log n) in all.
int32_t TDmxComposer::TIndex::build(std::vector<TSpan>& spans, size_t begin, size_t end,
                                    std::vector<int64_t>& ends)
{
    if (begin == end)
        return -1;
    ends.clear();
    for (size_t i = begin; i < end; ++i) {
        ends.push_back(spans[i].start);
        ends.push_back(spans[i].end);
    }
    auto middle = ends.begin() + static_cast<std::ptrdiff_t>(ends.size() / 2);
    std::nth_element(ends.begin(), middle, ends.end());
    const int64_t center = *middle;

    // [left of the centre | holding it | right of it]
    const auto first = spans.begin() + static_cast<std::ptrdiff_t>(begin);
    const auto last = spans.begin() + static_cast<std::ptrdiff_t>(end);
    const auto hereBegin =
        std::partition(first, last, [center](const TSpan& s) { return s.end < center; });
    const auto hereEnd =
        std::partition(hereBegin, last, [center](const TSpan& s) { return s.start <= center; });

    const auto id = int32_t(nodes.size());
    nodes.push_back({center, int32_t(byStart.size()), int32_t(hereEnd - hereBegin)});
    std::sort(hereBegin, hereEnd, [](const TSpan& a, const TSpan& b) { return a.start < b.start; });
    byStart.insert(byStart.end(), hereBegin, hereEnd);
    std::sort(hereBegin, hereEnd, [](const TSpan& a, const TSpan& b) { return a.end > b.end; });
    byEnd.insert(byEnd.end(), hereBegin, hereEnd);

    const int32_t l = build(spans, begin, size_t(hereBegin - spans.begin()), ends);
    const int32_t r = build(spans, size_t(hereEnd - spans.begin()), end, ends);
    nodes[id].left = l;
    nodes[id].right = r;
    return id;
}

template <class Visit> void TDmxComposer::TIndex::query(int64_t t, Visit&& visit) const
{
    int32_t id = root;
    while (id >= 0) {
        const TNode& node = nodes[id];
        const int32_t end = node.begin + node.count;
        if (t < node.center) {
            for (int32_t i = node.begin; i < end && byStart[i].start <= t; ++i)
                visit(byStart[i]);
            id = node.left;
        } else if (t > node.center) {
            for (int32_t i = node.begin; i < end && byEnd[i].end >= t; ++i)
                visit(byEnd[i]);
            id = node.right;
        } else {
            for (int32_t i = node.begin; i < end; ++i)
                visit(byStart[i]);
            break;
        }
    }
}

TDmxComposer::TDmxComposer(TSectionList sections, const TChannelFrameRules* rules)
    : m_sections(std::move(sections))
{
    auto index = std::make_unique<TIndex>();
    if (rules)
        index->rules.emplace(*rules);
    std::vector<TSpan> spans;
    spans.reserve(m_sections.size());
    for (size_t i = 0; i < m_sections.size(); ++i) {
        const TTimeLineSection& s = m_sections[i];
        const int first = FirstChannelIndex(s);
        if (first < 0 || s.StartPosition > s.EndPosition)
            continue;
        const int32_t lead = index->leadTime(first);
        TSpan span{earlier(s.StartPosition, lead),
                   earlier(s.EndPosition, lead),
                   int32_t(i),
                   -1,
                   -1,
                   int16_t(first),
                   int16_t(s.DmxChannelWidth)};
        index->addCurve(s, lead, span);
        spans.push_back(span);
    }
    index->byStart.reserve(spans.size());
    index->byEnd.reserve(spans.size());
    std::vector<int64_t> ends;
    ends.reserve(spans.size() * 2);
    index->root = index->build(spans, 0, spans.size(), ends);
    m_index = std::move(index);
}

TDmxComposer::~TDmxComposer() = default;

void TDmxComposer::Compose(int64_t t, TDmxFrame& frame) const
{
    std::array<const TSpan*, kDmxChannelCount> winner{};
    const TIndex& index = *m_index;
    index.query(t, [&](const TSpan& span) {
        const int last = span.firstChannel + span.width;
        for (int c = span.firstChannel; c < last; ++c) {
            if (!winner[c] || winner[c]->index < span.index)
                winner[c] = &span;
        }
    });
    // Start loading every winner's curve before the first one is needed.
    for (const TSpan* span : winner) {
        if (span && span->curveBegin < span->curveEnd) // a curve without points has nothing
            __builtin_prefetch(index.curve.data() + span->curveBegin);
    }

    if (index.rules) {
        index.placeUnderRules(winner, m_sections, t, frame);
        return;
    }
    const TSpan* evaluated = nullptr;
    int64_t value = 0;
    for (int c = 0; c < kDmxChannelCount; ++c) {
        const TSpan* span = winner[c];
        if (!span) {
            frame[c] = 0;
            continue;
        }
        if (span != evaluated) {
            value = index.evaluate(m_sections, *span, t);
            evaluated = span;
        }
        frame[c] = ValueByte(value, c - span->firstChannel);
    }
}
