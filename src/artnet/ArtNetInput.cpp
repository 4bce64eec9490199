#include "artnet/ArtNetInput.h"

#include "artnet/ArtDmxPacket.h"

void TArtNetInput::Handle(std::span<const uint8_t> datagram)
{
    try {
        const auto packet = ParseArtDmx(datagram);
        if (!packet || m_stopped)
            return;
        for (const int channel : m_detector.Feed(packet->Universe, packet->Data)) {
            if (m_stopped || !m_receiver)
                return;
            m_receiver->OnArtNetCommand(packet->Universe, channel);
        }
    } catch (...) {
        // A failure while handling input must not reach the event loop; it is dropped.
    }
}
