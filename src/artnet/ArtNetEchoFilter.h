#pragma once
// Recognises the engine's own frames heard back on its socket: a broadcast or loopback send
// reaches the sender's socket too, and those frames are not input. A datagram is an echo when
// it comes from our bound port on an address of this machine and its bytes equal one of the
// last frames we sent. The content check keeps the frames of other Art-Net software on this
// machine that shares the port; the short history covers a receiver that lags a few cycles.

#include "artnet/ArtDmxPacket.h"
#include "artnet/ArtNetSocket.h"

#include <array>
#include <mutex>

class TArtNetEchoFilter
{
public:
    // The worker, just before it sends frame.
    void Remember(const TArtDmxBytes& frame);
    // The receiving thread.
    bool IsEcho(const TUdpDatagram& datagram, IArtNetSocket& socket);

private:
    static constexpr size_t kHistory = 8;
    std::mutex m_lock;
    std::array<TArtDmxBytes, kHistory> m_sent{};
    size_t m_count = 0;
    size_t m_next = 0;
};
