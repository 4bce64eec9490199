#pragma once
// The input flood the engine's tests and benchmarks send: frame k raises channel k % 512 + 1
// of universe k / 512 alone, so every datagram delivered is one rising edge and trigger
// (u, c) names the frame it came from; the receiver counts the triggers and those that came
// after a later one. Header-only, for the benchmarks too (they do not link the test support).

#include "artnet/ArtDmxPacket.h"
#include "artnet/ArtNetTriggerReceiver.h"
#include "scenario/DmxFrame.h"

inline TArtDmxBytes FloodFrame(long k)
{
    TDmxFrame channels{};
    channels[k % kDmxChannelCount] = 255;
    return BuildArtDmxFrame(static_cast<uint16_t>(k / kDmxChannelCount), channels);
}

class TFloodTriggerCounter : public IArtNetTriggerReceiver
{
public:
    void OnArtNetCommand(int universe, int channel) override
    {
        const long frame = universe * long{kDmxChannelCount} + channel - 1;
        if (frame <= Last)
            ++OutOfOrder;
        Last = frame;
        ++Count;
    }
    long Count = 0;
    long OutOfOrder = 0;
    long Last = -1;
};
