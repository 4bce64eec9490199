#pragma once
// One sACN source's stream of one universe, cycle by cycle: which data packets go out and
// when the stream ends. The stream runs while the show output is armed. A changed frame goes
// out at once and in the next two cycles (three packets of the same data); after that an
// unchanged frame is sent again as a keep-alive so that no second passes without a packet.
// When the output is disarmed (or the universe changes, or the engine stops) the stream ends
// with three packets of zeros and then three packets with the stream-terminated option, so a
// receiver that keeps the last data it saw keeps zeros. Sequence numbers count every packet.

#include "artnet/SacnPacket.h"

#include <chrono>
#include <optional>
#include <vector>

class TSacnStream
{
public:
    using TTimePoint = std::chrono::steady_clock::time_point;

    TSacnStream(const TSacnCid& cid, const QString& sourceName,
                uint8_t priority = kSacnDefaultPriority);

    // The packets of this cycle: live is whether the output is armed, universe the sACN
    // universe, interval the pause between cycles (for the keep-alive).
    std::vector<TSacnBytes> Cycle(bool live, uint16_t universe, const TDmxFrame& channels,
                                  TTimePoint now, std::chrono::milliseconds interval);
    // The end of a running stream (nothing when none runs).
    std::vector<TSacnBytes> Close();
    bool IsRunning() const { return m_universe.has_value(); }
    const TSacnCid& Cid() const { return m_frame.Cid; }
    // The universe of the running stream (none when none runs).
    std::optional<uint16_t> Universe() const { return m_universe; }

private:
    TSacnBytes packet(uint16_t universe, const TDmxFrame& channels, bool terminated);

    TSacnFrame m_frame;
    std::optional<uint16_t> m_universe; // the running stream's
    TDmxFrame m_last{};
    int m_repeats = 0;
    TTimePoint m_lastSend{};
};
