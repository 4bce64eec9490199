#include "timecode/ArtNetTimecodeSource.h"

#include "artnet/UdpEndpoint.h"

void TArtNetTimecodeSource::Datagram(std::span<const uint8_t> datagram, const QString& sender,
                                     std::chrono::steady_clock::time_point at)
{
    const TArtTimeCodeRead read = ReadArtTimeCode(datagram);
    if (read.Fault == TArtTimeCodeFault::NotTimeCode)
        return;
    if (!read.Packet) {
        ++m_refused;
        return;
    }
    m_queue.Push({{read.Packet->Timecode,
                   QStringLiteral("%1 stream %2").arg(sender).arg(read.Packet->StreamId)},
                  at});
}

void TArtNetTimecodeSource::Received(const TUdpDatagram& datagram)
{
    Datagram(datagram.Bytes,
             QStringLiteral("%1:%2")
                 .arg(TUdpEndpoint::AddressText(datagram.SourceAddress))
                 .arg(datagram.SourcePort),
             std::chrono::steady_clock::now());
}
