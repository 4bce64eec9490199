// TArtNetThread's answer to ArtPoll, on the receiving thread.

#include "artnet/ArtNetThread.h"

#include "artnet/ArtPollPacket.h"
#include "artnet/ArtPollResponder.h"
#include "artnet/UdpEndpoint.h"

#include <stdexcept>

#ifndef KINETRA_VERSION
#define KINETRA_VERSION ""
#endif

// On the receiving thread. The reply goes to the poller's address and port, from our port.
void TArtNetThread::answerPoll(const TUdpDatagram& poll)
{
    if (!m_responder->Allow(m_clock->Now()))
        return;
    TArtPollReplyInfo info;
    bool enabled = false;
    {
        std::lock_guard guard(m_lock);
        info.PortAddress = m_universe;
        info.TriggerUniverses = m_triggerUniverses;
        enabled = m_enabled;
    }
    // What goes out, not what was asked for: a port whose sends fail says so.
    const bool failing = failingSink(TDmxProtocol::ArtNet) != nullptr;
    info.Sending = enabled && m_sendsArtNet && !failing;
    uint32_t local = 0;
    if (!m_bindAddress.trimmed().isEmpty()) {
        try {
            local = TUdpEndpoint::ResolveIpv4(m_bindAddress);
        } catch (const std::exception&) {
            // the socket is bound, so the name resolved a moment ago; say 0.0.0.0 meanwhile
        }
    }
    info.Address = local != 0 ? local : TUdpEndpoint::LocalAddressTowards(poll.SourceAddress);
    info.Mac = TUdpEndpoint::MacAddressOf(info.Address);
    info.Port = m_socket->LocalPort();
    const QString version = QStringLiteral(KINETRA_VERSION);
    const QStringList parts = version.split(QLatin1Char('.'));
    info.Version = static_cast<uint16_t>((parts.value(0).toUInt() << 8) | parts.value(1).toUInt());
    info.ShortName = QStringLiteral("Kinetra");
    info.LongName = QStringLiteral("Kinetra %1 show controller").arg(version).simplified();
    info.NodeReport = ArtPollNodeReport(0x0001, m_responder->Replies(),
                                        info.Sending         ? QStringLiteral("DMX output on")
                                        : enabled && failing ? QStringLiteral("DMX output failing")
                                                             : QStringLiteral("DMX output off"));
    try {
        for (const TArtPollReplyBytes& reply : BuildArtPollReplies(info))
            m_socket->SendToAddress(reply, poll.SourceAddress, poll.SourcePort);
    } catch (const std::exception&) {
        // a reply that cannot go out is lost, as a datagram on the network would be
    }
}
