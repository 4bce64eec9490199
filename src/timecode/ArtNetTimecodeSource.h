#pragma once
// ArtTimeCode as a timecode source. The engine's receiver thread hands it every datagram it
// does not take itself; ArtTimeCode packets are decoded there and handed over with the time
// they arrived, other datagrams ignored, refused packets counted. Each sender's stream is a
// source of its own to the chase (which follows the first).

#include "artnet/ArtNetSocket.h"
#include "timecode/ArtTimeCodePacket.h"
#include "timecode/TimecodeSource.h"

#include <atomic>
#include <span>

class TArtNetTimecodeSource final : public ITimecodeSource
{
public:
    // The receiver thread; never waits for the show.
    void Datagram(std::span<const uint8_t> datagram, const QString& sender,
                  std::chrono::steady_clock::time_point at);
    // The same for what the engine's tap hands over, arriving now.
    void Received(const TUdpDatagram& datagram);

    std::vector<TTimedTimecode> TakeTimecode() override { return m_queue.TakeAll(); }
    uint64_t TakeLost() override { return m_queue.TakeLost(); }
    QString Description() const override { return QStringLiteral("artnet"); }
    // ArtTimeCode packets refused (too short, old protocol, unknown type, impossible fields).
    uint64_t Refused() const { return m_refused; }

private:
    TTimecodeQueue m_queue;
    std::atomic<uint64_t> m_refused = 0;
};
