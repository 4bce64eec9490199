#pragma once
// How a section's value lands on the DMX channels; shared by the plain and the indexed pass.

#include "scenario/DmxFrame.h"

#include <cstdint>

// First channel index (0-based) of a section whose channels fit 1..512, or -1.
inline int FirstChannelIndex(const TTimeLineSection& section)
{
    const int64_t first = section.DmxChannel;
    const int64_t last = first + int64_t(section.DmxChannelWidth) - 1;
    if (first < 1 || section.DmxChannelWidth < 1 || last > kDmxChannelCount)
        return -1;
    return int(first - 1);
}

// Byte u of the value: bits 8u..8u+7 of its unsigned 64-bit form, 0 from the ninth byte on.
inline uint8_t ValueByte(int64_t value, int u)
{
    if (u >= 8)
        return 0;
    return uint8_t(uint64_t(value) >> (8 * u));
}
