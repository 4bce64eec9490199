// The parts of TArtNetThread's cycles beyond the single Art-Net destination: the choice of
// the frame's addresses, the sACN stream, polling, and answering polls.

#include "artnet/ArtNetThread.h"

#include "artnet/ArtNetEchoFilter.h"
#include "artnet/ArtNetFailure.h"
#include "artnet/ArtNetNodeList.h"
#include "artnet/ArtNetSendDecision.h"
#include "artnet/ArtPollPacket.h"
#include "artnet/ArtPollResponder.h"
#include "artnet/SacnStream.h"
#include "artnet/UdpEndpoint.h"
#include "core/FileLogMsg.h"

#include <stdexcept>

#ifndef KINETRA_VERSION
#define KINETRA_VERSION ""
#endif

namespace {

void RequireSocket(const std::unique_ptr<IArtNetSocket>& socket)
{
    if (!socket)
        throw std::runtime_error("UDP port not open");
}

} // namespace

// The fixed destinations resolved so far; a name that does not resolve is tried again at
// the next cycle (and its failure logged once).
std::vector<uint32_t> TArtNetThread::fixedTargets(TFileLogMsg& log)
{
    std::vector<uint32_t> targets;
    for (int i = 0; i < m_destinations.size(); ++i) {
        if (!m_fixed[i]) {
            try {
                m_fixed[i] = TUdpEndpoint::ResolveIpv4(m_destinations[i]);
            } catch (...) {
                logFailure(log, m_lastResolveFailure,
                           "Art-Net thread exception: " + CurrentFailureText());
                continue;
            }
        }
        targets.push_back(*m_fixed[i]);
    }
    return targets;
}

void TArtNetThread::sendArtNet(const TCycle& cycle, TArtNetSendDecision& decision,
                               IArtNetClock::TTimePoint now, TFileLogMsg& log)
{
    TDmxFrame channels{};
    if (cycle.playing && cycle.composer)
        cycle.composer->Compose(cycle.filmTime, channels);
    const TArtDmxBytes frame = BuildArtDmxFrame(cycle.universe, channels);
    if (!decision.ShouldSend(frame, now))
        return;
    RequireSocket(m_socket);
    m_echo->Remember(frame); // before the send: the echo may come back at once
    if (m_destinations.isEmpty() && !m_discovery) {
        m_socket->SendTo(frame, cycle.destination, m_port);
    } else {
        const std::vector<uint32_t> targets = ArtNetTargets(
            m_destinations.isEmpty() ? std::vector<uint32_t>{} : fixedTargets(log),
            m_discovery ? m_nodes->Receivers(cycle.universe, now) : std::vector<uint32_t>{});
        if (targets.empty() && m_destinations.isEmpty())
            m_socket->SendTo(frame, cycle.destination, m_port);
        m_socket->SendToAddresses(frame, targets, m_port);
    }
    decision.Sent(frame, now);
    m_lastCycleFailure.clear();
}

void TArtNetThread::sendSacn(const TCycle& cycle, IArtNetClock::TTimePoint now, TFileLogMsg& log)
{
    try {
        RequireSocket(m_socket);
        TDmxFrame channels{};
        const bool live = cycle.enabled && cycle.playing;
        if (live && cycle.composer)
            cycle.composer->Compose(cycle.filmTime, channels);
        sendSacnPackets(m_sacn->Cycle(live, static_cast<uint16_t>(SacnUniverseOf(cycle.universe)),
                                      channels, now, std::chrono::milliseconds(cycle.interval)),
                        log);
        m_lastSacnFailure.clear();
    } catch (...) {
        const QString reason = CurrentFailureText();
        countFailedSend(reason);
        logFailure(log, m_lastSacnFailure, "sACN exception: " + reason);
    }
}

void TArtNetThread::sendSacnPackets(const std::vector<TSacnBytes>& packets, TFileLogMsg& log)
{
    if (packets.empty())
        return;
    const uint16_t universe =
        static_cast<uint16_t>((packets.front()[113] << 8) | packets.front()[114]);
    const std::vector<uint32_t> targets =
        SacnTargets(fixedTargets(log), !m_destinations.isEmpty(), universe);
    for (const TSacnBytes& packet : packets)
        m_socket->SendToAddresses(packet, targets, m_sacnPort);
}

void TArtNetThread::poll(const QString& destination, IArtNetClock::TTimePoint now, TFileLogMsg& log)
{
    if (now < m_nextPoll)
        return;
    m_nextPoll = now + kArtPollPeriod;
    try {
        RequireSocket(m_socket);
        m_socket->SendTo(BuildArtPoll(), destination, m_port);
        m_lastPollFailure.clear();
    } catch (...) {
        logFailure(log, m_lastPollFailure, "ArtPoll exception: " + CurrentFailureText());
    }
}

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
        enabled = m_enabled;
    }
    info.Sending = enabled && SendsArtNet(m_protocol);
    uint32_t local = 0;
    if (!m_bindAddress.trimmed().isEmpty()) {
        try {
            local = TUdpEndpoint::ResolveIpv4(m_bindAddress);
        } catch (const std::exception&) {
            // the socket is bound, so the name resolved a moment ago; say 0.0.0.0 meanwhile
        }
    }
    info.Address = local != 0 ? local : TUdpEndpoint::LocalAddressTowards(poll.SourceAddress);
    info.Port = m_socket->LocalPort();
    const QString version = QStringLiteral(KINETRA_VERSION);
    const QStringList parts = version.split(QLatin1Char('.'));
    info.Version = static_cast<uint16_t>((parts.value(0).toUInt() << 8) | parts.value(1).toUInt());
    info.ShortName = QStringLiteral("Kinetra");
    info.LongName = QStringLiteral("Kinetra %1 show controller").arg(version).simplified();
    info.NodeReport = ArtPollNodeReport(0x0001, m_responder->Replies(),
                                        info.Sending ? QStringLiteral("DMX output on")
                                                     : QStringLiteral("DMX output off"));
    try {
        m_socket->SendToAddress(BuildArtPollReply(info), poll.SourceAddress, poll.SourcePort);
    } catch (const std::exception&) {
        // a reply that cannot go out is lost, as a datagram on the network would be
    }
}
