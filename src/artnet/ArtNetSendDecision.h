#pragma once
// Whether a frame cycle sends its frame: a changed frame (or the first) goes out at once and
// in the next three cycles while it stays unchanged; after that an unchanged frame is
// repeated only when 1000 ms have passed since the last send. Times come from a monotonic
// clock, so no wrap-around can stretch or shorten an elapsed time.

#include "artnet/ArtDmxPacket.h"

#include <chrono>
#include <optional>

class TArtNetSendDecision
{
public:
    using TTimePoint = std::chrono::steady_clock::time_point;

    // Counts the frame as this cycle's frame and tells whether to send it.
    bool ShouldSend(const TArtDmxBytes& frame, TTimePoint now);
    // The frame went out at now. A failed send is not reported, so the state keeps the frame
    // that last reached the socket.
    void Sent(const TArtDmxBytes& frame, TTimePoint now);

private:
    std::optional<TArtDmxBytes> m_last;
    int m_repeatCount = 0;
    TTimePoint m_lastSendTime{};
};
