#include "artnet/ArtDmxPacket.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr char kArtNetId[] = "Art-Net";
constexpr int kIdSize = 8;
constexpr uint16_t kOpDmx = 0x5000;

} // namespace

bool HasArtNetId(std::span<const uint8_t> datagram)
{
    if (datagram.size() < kIdSize)
        return false;
    auto first = datagram.begin();
    auto last = datagram.begin() + kIdSize;
    while (first != last && *first <= 32)
        ++first;
    while (last != first && *(last - 1) <= 32)
        --last;
    const auto idLength = std::strlen(kArtNetId);
    return static_cast<size_t>(last - first) == idLength &&
           std::equal(first, last, reinterpret_cast<const uint8_t*>(kArtNetId));
}

TArtDmxBytes BuildArtDmxFrame(uint16_t universe, const TDmxFrame& channels, uint8_t sequence)
{
    TArtDmxBytes frame{};
    std::memcpy(frame.data(), kArtNetId, sizeof(kArtNetId)); // with its zero byte
    frame[8] = kOpDmx & 0xFF;
    frame[9] = kOpDmx >> 8;
    frame[10] = 0;
    frame[11] = kArtNetProtocolVersion;
    frame[12] = sequence;
    frame[13] = 1; // Physical
    frame[14] = universe & 0xFF;
    frame[15] = universe >> 8;
    frame[16] = kDmxChannelCount >> 8;
    frame[17] = kDmxChannelCount & 0xFF;
    std::copy(channels.begin(), channels.end(), frame.begin() + kArtDmxHeaderSize);
    return frame;
}

std::optional<TArtDmxPacket> ParseArtDmx(std::span<const uint8_t> datagram)
{
    if (datagram.size() < 10 || !HasArtNetId(datagram))
        return std::nullopt;
    if ((datagram[8] | (datagram[9] << 8)) != kOpDmx)
        return std::nullopt;
    if (datagram.size() < kArtDmxHeaderSize + 1)
        return std::nullopt;
    TArtDmxPacket packet;
    packet.Universe = datagram[14] + 256 * datagram[15];
    packet.Sequence = datagram[12];
    packet.Length = static_cast<uint16_t>((datagram[16] << 8) | datagram[17]);
    packet.Data = datagram.subspan(kArtDmxHeaderSize);
    return packet;
}
