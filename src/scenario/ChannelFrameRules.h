#pragma once
// What the channel map does to the frames, worked out once per map so that a frame pays a
// table lookup per channel:
// - lead time: a section feeds its channels early, so at film time t they carry the value
//   the section has at t + LeadTime of its first channel (a value of two channels is one
//   device's, so it follows its first channel);
// - rest value: a channel no active section drives carries its rest value, not 0;
// - limit: a section's value, cut to its channels' bytes and read as one number (the first
//   channel the lowest byte), goes no higher than the number its channels' maxima make; a
//   one-channel value is clamped to its MaxValue, a pair as a pair. A rest value above its
//   channel's maximum is sent as the maximum;
// - pause: channels whose OnPause is "rest" carry their rest value while the film is paused.
// Without an entry a channel has rest 0, maximum 255, no lead time and holds when paused: a
// map of defaults only gives the frames of no map. Immutable, so it may be shared by threads.

#include "scenario/ChannelMap.h"
#include "scenario/DmxChannels.h"
#include "scenario/DmxFrame.h"

#include <array>
#include <cstdint>

class TChannelFrameRules
{
public:
    explicit TChannelFrameRules(const TChannelMap& map);

    // Indexes are 0-based channels.
    int32_t LeadTime(int index) const { return m_leadTime[index]; }
    uint8_t Limit(int index) const { return m_limit[index]; }
    const TDmxFrame& RestFrame() const { return m_rest; }

    // Whether the value, cut to width bytes, lies above the limit of the channels
    // [first, first + width).
    bool Exceeds(int64_t value, int first, int width) const
    {
        // Compared as numbers: from the highest byte down, the first that differs decides.
        for (int u = width - 1; u >= 0; --u) {
            const uint8_t byte = ValueByte(value, u);
            if (byte != m_limit[first + u])
                return byte > m_limit[first + u];
        }
        return false;
    }
    // Writes the value on those channels: its bytes, or the channels' limits when it
    // exceeds them.
    void Place(int64_t value, int first, int width, TDmxFrame& frame) const;
    // The frame as sent while the film is paused.
    void ApplyPause(TDmxFrame& frame) const;

private:
    std::array<int32_t, kDmxChannelCount> m_leadTime{};
    TDmxFrame m_limit;
    TDmxFrame m_rest{};
    std::array<bool, kDmxChannelCount> m_restWhenPaused{};
};

// t + lead, kept within the 64-bit range.
int64_t LeadFilmTime(int64_t t, int32_t lead);
