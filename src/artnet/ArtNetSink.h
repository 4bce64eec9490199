#pragma once
// The Art-Net output: one ArtDmx frame per cycle as TArtNetSendDecision allows, from the
// engine's socket (so from the Art-Net port) to the destinations. Those are the fixed list
// and, with discovery, the nodes that output our universe (polled every 2.5 s); with neither,
// the configured address ("Mask"). A fixed list none of which resolved yet sends nothing.
// Each frame that goes out carries the next sequence number, 1 .. 255 and round again (the
// send rule compares frames without it).

#include "artnet/ArtNetSendDecision.h"
#include "artnet/DmxDestinationList.h"
#include "artnet/DmxSink.h"

#include <QStringList>

struct TArtNetSinkOptions
{
    uint16_t Port = 0;        // where the nodes listen; 0: the engine's port
    QStringList Destinations; // in place of "Mask"; addresses or host names
};

class TArtNetSink final : public IDmxSink
{
public:
    TArtNetSink(TDmxSinkLink& link, TArtNetSinkOptions options);

    TDmxProtocol Protocol() const override { return TDmxProtocol::ArtNet; }
    void Send(uint16_t universe, const TDmxSinkFrame& frame, TTimePoint now) override;
    // Art-Net has no end of a stream: nodes keep the last frame, zeros once disarmed.
    void Close() override {}

private:
    void sendFrame(const TArtDmxBytes& bytes, uint16_t universe, const QString& destination,
                   TTimePoint now);
    void poll(const QString& destination, TTimePoint now);

    const uint16_t m_port;
    TDmxDestinationList m_fixed;
    TArtNetSendDecision m_decision;
    QString m_decisionDestination; // where the decision's frames went
    uint8_t m_sequence = 0;        // of the last frame sent
    TTimePoint m_nextPoll{};
    QString m_lastResolveFailure;
    QString m_lastPollFailure;
};
