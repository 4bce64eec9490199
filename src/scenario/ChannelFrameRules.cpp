#include "scenario/ChannelFrameRules.h"

#include "scenario/DmxChannels.h"

#include <algorithm>
#include <limits>

TChannelFrameRules::TChannelFrameRules(const TChannelMap& map)
{
    m_limit.fill(255);
    for (const TChannelSettings& entry : map) {
        if (entry.DmxChannel < 1 || entry.DmxChannel > kDmxChannelCount)
            continue;
        const int c = entry.DmxChannel - 1;
        m_leadTime[c] = std::clamp(entry.LeadTime, 0, kMaxChannelLeadTime);
        m_limit[c] = uint8_t(std::clamp(entry.MaxValue, 0, 255));
        m_rest[c] = std::min(uint8_t(std::clamp(entry.RestValue, 0, 255)), m_limit[c]);
        m_restWhenPaused[c] = entry.OnPause == TPauseRule::Rest;
    }
}

void TChannelFrameRules::Place(int64_t value, int first, int width, TDmxFrame& frame) const
{
    if (Exceeds(value, first, width)) {
        std::copy_n(m_limit.begin() + first, width, frame.begin() + first);
        return;
    }
    for (int u = 0; u < width; ++u)
        frame[first + u] = ValueByte(value, u);
}

void TChannelFrameRules::ApplyPause(TDmxFrame& frame) const
{
    for (int c = 0; c < kDmxChannelCount; ++c) {
        if (m_restWhenPaused[c])
            frame[c] = m_rest[c];
    }
}

int64_t LeadFilmTime(int64_t t, int32_t lead)
{
    constexpr int64_t kLatest = std::numeric_limits<int64_t>::max();
    return t > kLatest - lead ? kLatest : t + lead;
}
