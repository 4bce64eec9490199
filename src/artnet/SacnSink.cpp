#include "artnet/SacnSink.h"

#include "artnet/ArtNetFailure.h"
#include "artnet/ArtNetSocket.h"

namespace {

TSacnCid DefaultedCid(const TSacnCid& cid)
{
    return cid == TSacnCid{} ? NewSacnCid() : cid;
}

} // namespace

TSacnSink::TSacnSink(TDmxSinkLink& link, TSacnSinkOptions options)
    : IDmxSink(link), m_stream(DefaultedCid(options.Cid), QStringLiteral("Kinetra")),
      m_port(options.Port), m_fixed(std::move(options.Destinations))
{
}

void TSacnSink::Send(uint16_t universe, const TDmxSinkFrame& frame, TTimePoint now)
{
    try {
        IArtNetSocket& out = socket();
        sendPackets(out,
                    m_stream.Cycle(frame.Armed, static_cast<uint16_t>(SacnUniverseOf(universe)),
                                   frame.Channels, now, frame.Interval));
        sendSucceeded();
    } catch (...) {
        sendFailed(QStringLiteral("sACN exception: "), CurrentFailureText());
    }
}

void TSacnSink::Close()
{
    if (!m_stream.IsRunning())
        return;
    try {
        IArtNetSocket& out = socket();
        sendPackets(out, m_stream.Close());
        sendSucceeded();
    } catch (...) {
        sendFailed(QStringLiteral("sACN exception: "), CurrentFailureText());
    }
}

void TSacnSink::sendPackets(IArtNetSocket& out, const std::vector<TSacnBytes>& packets)
{
    if (packets.empty())
        return;
    const uint16_t universe =
        static_cast<uint16_t>((packets.front()[113] << 8) | packets.front()[114]);
    const auto failed = [this](const QString& reason) {
        logOnce(m_lastResolveFailure, "Art-Net thread exception: " + reason);
    };
    const std::vector<uint32_t> targets =
        SacnTargets(m_fixed.Resolved(failed), !m_fixed.IsEmpty(), universe);
    for (const TSacnBytes& packet : packets)
        out.SendToAddresses(packet, targets, m_port);
}
