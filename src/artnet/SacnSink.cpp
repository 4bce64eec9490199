#include "artnet/SacnSink.h"

#include "artnet/ArtNetFailure.h"
#include "artnet/ArtNetSocket.h"

#include <algorithm>
#include <stdexcept>

namespace {

TSacnCid DefaultedCid(const TSacnCid& cid)
{
    return cid == TSacnCid{} ? NewSacnCid() : cid;
}

} // namespace

TSacnSink::TSacnSink(TDmxSinkLink& link, TSacnSinkOptions options)
    : IDmxSink(link), m_stream(DefaultedCid(options.Cid), QStringLiteral("Kinetra"),
                               std::min<uint8_t>(options.Priority, 200)),
      m_port(options.Port), m_universe(options.Universe), m_fixed(std::move(options.Destinations))
{
}

void TSacnSink::Send(uint16_t universe, const TDmxSinkFrame& frame, TTimePoint now)
{
    const auto sacnUniverse =
        static_cast<uint16_t>(m_universe != 0 ? m_universe : SacnUniverseOf(universe));
    try {
        sendPackets(m_stream.Cycle(frame.Armed, sacnUniverse, frame.Channels, now, frame.Interval));
        if (m_stream.IsRunning())
            announce(now);
        else
            m_nextDiscovery = {}; // a new stream is announced at once
        sendSucceeded();
    } catch (...) {
        m_socket.reset(); // opened afresh at the next send
        sendFailed(QStringLiteral("sACN exception: "), CurrentFailureText());
    }
}

void TSacnSink::Close()
{
    if (!m_stream.IsRunning())
        return;
    try {
        sendPackets(m_stream.Close());
        m_nextDiscovery = {};
        sendSucceeded();
    } catch (...) {
        m_socket.reset();
        sendFailed(QStringLiteral("sACN exception: "), CurrentFailureText());
    }
}

IArtNetSocket& TSacnSink::ownSocket()
{
    if (!m_socket) {
        if (!m_link.OpenOwnSocket)
            throw std::runtime_error("no socket for sACN");
        m_socket = m_link.OpenOwnSocket();
    }
    return *m_socket;
}

std::vector<uint32_t> TSacnSink::targets(uint16_t universe)
{
    const auto failed = [this](const QString& reason) {
        logOnce(m_lastResolveFailure, "Art-Net thread exception: " + reason);
    };
    return SacnTargets(m_fixed.Resolved(failed), !m_fixed.IsEmpty(), universe);
}

void TSacnSink::sendPackets(const std::vector<TSacnBytes>& packets)
{
    if (packets.empty())
        return;
    const uint16_t universe =
        static_cast<uint16_t>((packets.front()[113] << 8) | packets.front()[114]);
    IArtNetSocket& out = ownSocket();
    const std::vector<uint32_t> to = targets(universe);
    for (const TSacnBytes& packet : packets)
        out.SendToAddresses(packet, to, m_port);
}

void TSacnSink::announce(TTimePoint now)
{
    if (now < m_nextDiscovery)
        return;
    m_nextDiscovery = now + kSacnDiscoveryPeriod;
    const std::vector<uint8_t> packet = BuildSacnDiscoveryPacket(
        m_stream.Cid(), QStringLiteral("Kinetra"), 0, 0, {*m_stream.Universe()});
    ownSocket().SendToAddresses(packet, targets(kSacnDiscoveryUniverse), m_port);
}
