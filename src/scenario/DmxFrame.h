#pragma once
// DMX values of sections at a film time.

#include "scenario/TimeLineTypes.h"

#include <array>
#include <cstdint>
#include <memory>

class TChannelFrameRules;

inline constexpr int kDmxChannelCount = 512;
using TDmxFrame = std::array<uint8_t, kDmxChannelCount>; // channel n is byte n-1

// The value of one section at film time t, 0 when the section is not active then. Pure.
int64_t EvaluateSection(const TTimeLineSection& section, int64_t t);

// Overwrites all 512 channels with the values of the sections active at t: the low byte of
// a value on the section's first channel, later sections win, sections whose channels do
// not fit 1..512 are skipped. A plain pass over the whole list.
void ComposeDmxFrame(const TSectionList& sections, int64_t t, TDmxFrame& frame);
// The same under a channel map's rules (scenario/ChannelFrameRules.h): lead times, rest
// values and limits.
void ComposeDmxFrame(const TSectionList& sections, int64_t t, TDmxFrame& frame,
                     const TChannelFrameRules& rules);

// The same frames as ComposeDmxFrame, byte for byte, at a cost that grows with the sections
// active at t rather than with the whole list: an index is built once when the list is
// handed over. Immutable after construction, so one instance may be shared across threads.
// Given rules, it composes as the overload with rules does (it keeps its own copy of them).
class TDmxComposer
{
public:
    explicit TDmxComposer(TSectionList sections, const TChannelFrameRules* rules = nullptr);
    ~TDmxComposer();
    TDmxComposer(const TDmxComposer&) = delete;
    TDmxComposer& operator=(const TDmxComposer&) = delete;

    void Compose(int64_t t, TDmxFrame& frame) const;
    const TSectionList& Sections() const { return m_sections; }

private:
    struct TIndex;
    TSectionList m_sections;
    std::unique_ptr<const TIndex> m_index;
};
