#pragma once
// The sACN (E1.31) output: the stream of TSacnStream while the output is armed, to the fixed
// destinations or, without any, to the universe's multicast group. The sACN universe carries
// the engine's universe (one more: Art-Net counts from 0). Close ends a running stream.

#include "artnet/DmxDestinationList.h"
#include "artnet/DmxSink.h"
#include "artnet/SacnStream.h"

#include <QStringList>
#include <vector>

struct TSacnSinkOptions
{
    TSacnCid Cid{}; // all zero: a fresh one for this run
    uint16_t Port = kSacnPort;
    QStringList Destinations; // empty: the universe's multicast group
};

class TSacnSink final : public IDmxSink
{
public:
    TSacnSink(TDmxSinkLink& link, TSacnSinkOptions options);

    TDmxProtocol Protocol() const override { return TDmxProtocol::Sacn; }
    void Send(uint16_t universe, const TDmxSinkFrame& frame, TTimePoint now) override;
    void Close() override;

private:
    void sendPackets(IArtNetSocket& out, const std::vector<TSacnBytes>& packets);

    TSacnStream m_stream;
    const uint16_t m_port;
    TDmxDestinationList m_fixed;
    QString m_lastResolveFailure;
};
