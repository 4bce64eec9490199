#pragma once
// What "play" checks before the show starts, so that a port or a destination that cannot
// work is an error instead of a show that sends nothing: the destination resolved once
// (within a bounded wait, so the sending worker never waits on a name server), a route to
// it, and the output port opened.

#include "artnet/UdpEndpoint.h"

#include <QString>
#include <chrono>
#include <memory>

struct TPlayOutput
{
    QString Destination;                  // dotted IPv4 address
    std::unique_ptr<TUdpEndpoint> Socket; // bound to the port (and --bind address)
};

inline constexpr std::chrono::milliseconds kResolveWait{3000};

// The output of a show to host:port from bindAddress, or nullptr with the reason in error.
std::unique_ptr<TPlayOutput>
PreparePlayOutput(const QString& host, uint16_t port, const QString& bindAddress, QString& error,
                  std::chrono::milliseconds resolveWait = kResolveWait);
