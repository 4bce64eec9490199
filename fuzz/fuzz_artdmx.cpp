// Any bytes as a received datagram, split into several datagrams at 0xFF 0xFF marks: the
// parsers (ArtDmx, ArtPoll, ArtPollReply, E1.31, ArtTimeCode) must never read outside the
// datagram, a datagram is at most one kind, a timecode read is always a possible timecode,
// the node list keeps what replies say, and the trigger detector must report only rising
// channels of the frame it was fed, in ascending order.
#include "artnet/ArtDmxPacket.h"
#include "artnet/ArtNetNodeList.h"
#include "artnet/ArtNetTriggerDetector.h"
#include "artnet/ArtPollPacket.h"
#include "artnet/SacnPacket.h"
#include "timecode/ArtTimeCodePacket.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TArtNetTriggerDetector detector;
    TArtNetNodeList nodes;
    size_t begin = 0;
    for (size_t i = 0; i <= size; ++i) {
        const bool mark = i + 1 < size && data[i] == 0xFF && data[i + 1] == 0xFF;
        if (i < size && !mark)
            continue;
        const std::span<const uint8_t> datagram(data + begin, i - begin);
        const bool poll = ParseArtPoll(datagram).has_value();
        const auto reply = ParseArtPollReply(datagram);
        if (poll && reply)
            std::abort();
        if (reply) {
            if (reply->Ports.size() > 4)
                std::abort();
            nodes.Heard(*reply, 0x7F000001, std::chrono::steady_clock::time_point{});
            for (const TArtPollReply::TPort& port : reply->Ports) {
                if (port.Output && !reply->OutputsTo(port.OutputAddress))
                    std::abort();
                if (port.OutputAddress > kArtNetPortAddressMax)
                    std::abort();
            }
        }
        if (const auto sacn = ParseSacnDataPacket(datagram)) {
            if (poll || reply || sacn->Data.empty() || sacn->Data.size() > kDmxChannelCount ||
                sacn->Data.data() + sacn->Data.size() != datagram.data() + datagram.size())
                std::abort();
        }
        const TArtTimeCodeRead timecode = ReadArtTimeCode(datagram);
        if (timecode.Packet && (poll || reply || datagram.size() < kArtTimeCodeSize ||
                                !IsValidTimecode(timecode.Packet->Timecode)))
            std::abort();
        if (const auto packet = ParseArtDmx(datagram)) {
            if (timecode.Fault != TArtTimeCodeFault::NotTimeCode)
                std::abort();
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
