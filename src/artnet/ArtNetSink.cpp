#include "artnet/ArtNetSink.h"

#include "artnet/ArtNetEchoFilter.h"
#include "artnet/ArtNetFailure.h"
#include "artnet/ArtNetNodeList.h"
#include "artnet/ArtPollPacket.h"

TArtNetSink::TArtNetSink(TDmxSinkLink& link, TArtNetSinkOptions options)
    : IDmxSink(link), m_port(options.Port != 0 ? options.Port : link.Port),
      m_fixed(std::move(options.Destinations))
{
}

void TArtNetSink::Send(uint16_t universe, const TDmxSinkFrame& frame, TTimePoint now)
{
    if (frame.Destination != m_decisionDestination) {
        m_decisionDestination = frame.Destination;
        m_decision = TArtNetSendDecision(); // the new destination has seen nothing yet
    }
    const TArtDmxBytes bytes = BuildArtDmxFrame(universe, frame.Channels);
    if (m_decision.ShouldSend(bytes, now)) {
        try {
            TArtDmxBytes numbered = bytes;
            numbered[12] = static_cast<uint8_t>(m_sequence % 255 + 1);
            sendFrame(numbered, universe, frame.Destination, now);
            m_sequence = numbered[12];
            m_decision.Sent(bytes, now);
            sendSucceeded();
        } catch (...) {
            sendFailed(QStringLiteral("Art-Net thread exception: "), CurrentFailureText());
        }
    }
    if (m_link.Nodes)
        poll(frame.Destination, now);
}

void TArtNetSink::sendFrame(const TArtDmxBytes& bytes, uint16_t universe,
                            const QString& destination, TTimePoint now)
{
    IArtNetSocket& out = socket();
    if (m_link.Echo)
        m_link.Echo->Remember(bytes); // before the send: the echo may come back at once
    if (m_fixed.IsEmpty() && !m_link.Nodes) {
        out.SendTo(bytes, destination, m_port);
        return;
    }
    const auto failed = [this](const QString& reason) {
        logOnce(m_lastResolveFailure, "Art-Net thread exception: " + reason);
    };
    const std::vector<uint32_t> targets = ArtNetTargets(
        m_fixed.Resolved(failed),
        m_link.Nodes ? m_link.Nodes->Receivers(universe, now) : std::vector<uint32_t>{});
    if (targets.empty() && m_fixed.IsEmpty())
        out.SendTo(bytes, destination, m_port);
    out.SendToAddresses(bytes, targets, m_port);
}

void TArtNetSink::poll(const QString& destination, TTimePoint now)
{
    if (now < m_nextPoll)
        return;
    m_nextPoll = now + kArtPollPeriod;
    try {
        socket().SendTo(BuildArtPoll(), destination, m_port);
        m_lastPollFailure.clear();
    } catch (...) {
        logOnce(m_lastPollFailure, "ArtPoll exception: " + CurrentFailureText());
    }
}
