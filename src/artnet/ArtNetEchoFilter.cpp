#include "artnet/ArtNetEchoFilter.h"

#include <algorithm>

void TArtNetEchoFilter::Remember(const TArtDmxBytes& frame)
{
    std::lock_guard guard(m_lock);
    const size_t newest = (m_next + kHistory - 1) % kHistory;
    if (m_count > 0 && m_sent[newest] == frame)
        return; // an unchanged frame sent again
    m_sent[m_next] = frame;
    m_next = (m_next + 1) % kHistory;
    m_count = std::min(m_count + 1, kHistory);
}

bool TArtNetEchoFilter::IsEcho(const TUdpDatagram& datagram, IArtNetSocket& socket)
{
    if (datagram.SourcePort != socket.LocalPort() || datagram.Bytes.size() != kArtDmxFrameSize)
        return false;
    bool sentByUs = false;
    {
        std::lock_guard guard(m_lock);
        for (size_t i = 0; i < m_count && !sentByUs; ++i)
            sentByUs = std::equal(m_sent[i].begin(), m_sent[i].end(), datagram.Bytes.begin());
    }
    return sentByUs && socket.IsLocalAddress(datagram.SourceAddress);
}
