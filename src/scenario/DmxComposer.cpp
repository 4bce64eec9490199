// The indexed composer. A centred interval tree over the sections with a usable channel
// range answers "which sections are active at t" in O(log n + active). Of the active
// sections only the last one in list order decides each channel, so every channel keeps
// the highest list index that covers it and only those winners are evaluated.

#include "DmxFrame.h"

#include "DmxChannels.h"

#include <algorithm>

namespace {

struct TSpan
{
    int64_t start;
    int64_t end;
    int32_t index; // into the section list
};

struct TNode
{
    int64_t center;
    int32_t begin; // range in byStart and byEnd
    int32_t count;
    int32_t left = -1;
    int32_t right = -1;
};

} // namespace

struct TDmxComposer::TIndex
{
    std::vector<TNode> nodes;
    std::vector<TSpan> byStart; // per node, ascending start
    std::vector<TSpan> byEnd;   // per node, descending end
    std::vector<int16_t> firstChannel;
    std::vector<int16_t> width;
    int32_t root = -1;

    int32_t build(std::vector<TSpan>& spans);
    template <class Visit> void query(int64_t t, Visit&& visit) const;
};

int32_t TDmxComposer::TIndex::build(std::vector<TSpan>& spans)
{
    if (spans.empty())
        return -1;
    std::vector<int64_t> ends;
    ends.reserve(spans.size() * 2);
    for (const TSpan& s : spans) {
        ends.push_back(s.start);
        ends.push_back(s.end);
    }
    auto middle = ends.begin() + ends.size() / 2;
    std::nth_element(ends.begin(), middle, ends.end());
    const int64_t center = *middle;

    std::vector<TSpan> left, right, here;
    for (const TSpan& s : spans) {
        if (s.end < center)
            left.push_back(s);
        else if (s.start > center)
            right.push_back(s);
        else
            here.push_back(s);
    }
    spans.clear();
    spans.shrink_to_fit();

    const auto id = int32_t(nodes.size());
    nodes.push_back({center, int32_t(byStart.size()), int32_t(here.size())});
    std::sort(here.begin(), here.end(),
              [](const TSpan& a, const TSpan& b) { return a.start < b.start; });
    byStart.insert(byStart.end(), here.begin(), here.end());
    std::sort(here.begin(), here.end(),
              [](const TSpan& a, const TSpan& b) { return a.end > b.end; });
    byEnd.insert(byEnd.end(), here.begin(), here.end());

    const int32_t l = build(left);
    const int32_t r = build(right);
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
                visit(byStart[i].index);
            id = node.left;
        } else if (t > node.center) {
            for (int32_t i = node.begin; i < end && byEnd[i].end >= t; ++i)
                visit(byEnd[i].index);
            id = node.right;
        } else {
            for (int32_t i = node.begin; i < end; ++i)
                visit(byStart[i].index);
            break;
        }
    }
}

TDmxComposer::TDmxComposer(TSectionList sections) : m_sections(std::move(sections))
{
    auto index = std::make_unique<TIndex>();
    std::vector<TSpan> spans;
    index->firstChannel.resize(m_sections.size());
    index->width.resize(m_sections.size());
    for (size_t i = 0; i < m_sections.size(); ++i) {
        const TTimeLineSection& s = m_sections[i];
        const int first = FirstChannelIndex(s);
        if (first < 0 || s.StartPosition > s.EndPosition)
            continue;
        index->firstChannel[i] = int16_t(first);
        index->width[i] = int16_t(s.DmxChannelWidth);
        spans.push_back({s.StartPosition, s.EndPosition, int32_t(i)});
    }
    index->root = index->build(spans);
    m_index = std::move(index);
}

TDmxComposer::~TDmxComposer() = default;

void TDmxComposer::Compose(int64_t t, TDmxFrame& frame) const
{
    std::array<int32_t, kDmxChannelCount> winner;
    winner.fill(-1);
    const TIndex& index = *m_index;
    index.query(t, [&](int32_t i) {
        const int first = index.firstChannel[i];
        const int last = first + index.width[i];
        for (int c = first; c < last; ++c)
            winner[c] = std::max(winner[c], i);
    });

    int32_t evaluated = -1;
    int64_t value = 0;
    for (int c = 0; c < kDmxChannelCount; ++c) {
        const int32_t i = winner[c];
        if (i < 0) {
            frame[c] = 0;
            continue;
        }
        if (i != evaluated) {
            value = EvaluateSection(m_sections[i], t);
            evaluated = i;
        }
        frame[c] = ValueByte(value, c - index.firstChannel[i]);
    }
}
