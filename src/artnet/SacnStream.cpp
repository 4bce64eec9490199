#include "artnet/SacnStream.h"

namespace {
constexpr int kSacnRepeatsAfterChange = 2;
constexpr int kEndPackets = 3;
constexpr auto kKeepAlive = std::chrono::milliseconds(1000);
} // namespace

TSacnStream::TSacnStream(const TSacnCid& cid, const QString& sourceName, uint8_t priority)
{
    m_frame.Cid = cid;
    m_frame.SourceName = sourceName;
    m_frame.Priority = priority;
}

TSacnBytes TSacnStream::packet(uint16_t universe, const TDmxFrame& channels, bool terminated)
{
    m_frame.Universe = universe;
    m_frame.StreamTerminated = terminated;
    const TSacnBytes bytes = BuildSacnDataPacket(m_frame, channels);
    ++m_frame.Sequence; // wraps at 256, as receivers expect
    return bytes;
}

std::vector<TSacnBytes> TSacnStream::Close()
{
    std::vector<TSacnBytes> packets;
    if (!m_universe)
        return packets;
    const TDmxFrame zeros{};
    for (int i = 0; i < kEndPackets; ++i)
        packets.push_back(packet(*m_universe, zeros, false));
    for (int i = 0; i < kEndPackets; ++i)
        packets.push_back(packet(*m_universe, zeros, true));
    m_universe.reset();
    return packets;
}

std::vector<TSacnBytes> TSacnStream::Cycle(bool live, uint16_t universe, const TDmxFrame& channels,
                                           TTimePoint now, std::chrono::milliseconds interval)
{
    std::vector<TSacnBytes> packets;
    if (m_universe && (!live || *m_universe != universe))
        packets = Close();
    if (!live)
        return packets;
    const bool fresh = !m_universe || channels != m_last;
    if (fresh) {
        m_repeats = 0;
    } else if (m_repeats < kSacnRepeatsAfterChange) {
        ++m_repeats;
    } else if (now - m_lastSend + interval <= kKeepAlive) {
        return packets; // the next cycle still comes within the second
    }
    m_universe = universe;
    m_last = channels;
    m_lastSend = now;
    packets.push_back(packet(universe, channels, false));
    return packets;
}
