#pragma once
// Which sinks the engine sends through and how they are set up: the one place where the
// desktop's settings and the command line's options become the engine's sinks.

#include "artnet/ArtNetThread.h"
#include "artnet/DmxOutputTargets.h"
#include "artnet/SacnPacket.h"

#include <QString>
#include <QStringList>

struct TDmxOutputPlan
{
    QString BindAddress; // empty: every local address
    TDmxProtocol Protocol = TDmxProtocol::ArtNet;
    bool Discovery = false;   // Art-Net: poll, and send to the nodes that answer
    QStringList Destinations; // in place of "Mask" (Art-Net) or the multicast group (sACN)
    TSacnCid SacnCid{};       // all zero: a fresh one for this run
    uint16_t SacnPort = kSacnPort;
    uint16_t SacnUniverse = 0; // 1 .. 63999; 0: the output universe + 1
    uint8_t SacnPriority = kSacnDefaultPriority;
};

// Sets options' bind address, discovery and sinks from plan; the Art-Net sink sends to the
// engine's port.
void ApplyDmxOutputPlan(const TDmxOutputPlan& plan, TArtNetOptions& options);
