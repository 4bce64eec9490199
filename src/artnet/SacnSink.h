#pragma once
// The sACN (E1.31) output: the stream of TSacnStream while the output is armed, to the fixed
// destinations or, without any, to the universe's multicast group, and every 10 s while the
// stream runs a universe discovery packet (to the fixed destinations, or the discovery
// group). The universe is the configured one, or the engine's one more (Art-Net counts from
// 0). Packets leave from a socket of the sink's own on an ephemeral port, as receivers
// expect of a source; it is opened at the first send and again after a failure. Close ends
// a running stream.

#include "artnet/DmxDestinationList.h"
#include "artnet/DmxSink.h"
#include "artnet/SacnStream.h"

#include <QStringList>
#include <memory>
#include <vector>

struct TSacnSinkOptions
{
    TSacnCid Cid{}; // all zero: a fresh one for this run
    uint16_t Port = kSacnPort;
    QStringList Destinations;                // empty: the universe's multicast group
    uint16_t Universe = 0;                   // 1 .. 63999; 0: the engine's universe + 1
    uint8_t Priority = kSacnDefaultPriority; // 0 .. 200
};

class TSacnSink final : public IDmxSink
{
public:
    TSacnSink(TDmxSinkLink& link, TSacnSinkOptions options);

    TDmxProtocol Protocol() const override { return TDmxProtocol::Sacn; }
    void Send(uint16_t universe, const TDmxSinkFrame& frame, TTimePoint now) override;
    void Close() override;

private:
    IArtNetSocket& ownSocket();
    std::vector<uint32_t> targets(uint16_t universe);
    void sendPackets(const std::vector<TSacnBytes>& packets);
    void announce(TTimePoint now);

    TSacnStream m_stream;
    const uint16_t m_port;
    const uint16_t m_universe;
    TDmxDestinationList m_fixed;
    std::unique_ptr<IArtNetSocket> m_socket;
    TTimePoint m_nextDiscovery{};
    QString m_lastResolveFailure;
};
