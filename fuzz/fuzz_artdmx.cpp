// Any bytes as a received datagram, split into several datagrams at 0xFF 0xFF marks: the
// parser must never read outside the datagram, and the trigger detector must report only
// rising channels of the frame it was fed, in ascending order.
#include "artnet/ArtDmxPacket.h"
#include "artnet/ArtNetTriggerDetector.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TArtNetTriggerDetector detector;
    size_t begin = 0;
    for (size_t i = 0; i <= size; ++i) {
        const bool mark = i + 1 < size && data[i] == 0xFF && data[i + 1] == 0xFF;
        if (i < size && !mark)
            continue;
        const std::span<const uint8_t> datagram(data + begin, i - begin);
        if (const auto packet = ParseArtDmx(datagram)) {
            if (packet->Data.size() + kArtDmxHeaderSize != datagram.size())
                std::abort();
            int last = 0;
            for (int channel : detector.Feed(packet->Universe, packet->Data)) {
                if (channel <= last || channel > int(packet->Data.size()) ||
                    packet->Data[channel - 1] < 127)
                    std::abort();
                last = channel;
            }
        }
        begin = i + 2;
        ++i;
    }
    return 0;
}
