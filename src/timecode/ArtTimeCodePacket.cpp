#include "timecode/ArtTimeCodePacket.h"

#include "artnet/ArtDmxPacket.h"

#include <cstring>

namespace {

constexpr uint16_t kOpTimeCode = 0x9700;

TArtTimeCodeRead refused(TArtTimeCodeFault fault)
{
    return {std::nullopt, fault};
}

} // namespace

TArtTimeCodeBytes BuildArtTimeCode(const TTimecode& timecode, uint8_t streamId)
{
    TArtTimeCodeBytes packet{};
    std::memcpy(packet.data(), "Art-Net", 8); // with its zero byte
    packet[8] = kOpTimeCode & 0xFF;
    packet[9] = kOpTimeCode >> 8;
    packet[10] = 0;
    packet[11] = kArtNetProtocolVersion;
    packet[12] = 0; // Filler1
    packet[13] = streamId;
    packet[14] = static_cast<uint8_t>(timecode.Frames);
    packet[15] = static_cast<uint8_t>(timecode.Seconds);
    packet[16] = static_cast<uint8_t>(timecode.Minutes);
    packet[17] = static_cast<uint8_t>(timecode.Hours);
    packet[18] = static_cast<uint8_t>(timecode.Type);
    return packet;
}

TArtTimeCodeRead ReadArtTimeCode(std::span<const uint8_t> datagram)
{
    if (datagram.size() < 10 || !HasArtNetId(datagram) ||
        (datagram[8] | (datagram[9] << 8)) != kOpTimeCode)
        return refused(TArtTimeCodeFault::NotTimeCode);
    if (datagram.size() < kArtTimeCodeSize)
        return refused(TArtTimeCodeFault::TooShort);
    if ((datagram[10] << 8 | datagram[11]) < kArtNetProtocolVersion)
        return refused(TArtTimeCodeFault::OldProtocol);
    const std::optional<TTimecodeType> type = TimecodeTypeFromCode(datagram[18]);
    if (!type)
        return refused(TArtTimeCodeFault::UnknownType);
    const std::optional<TTimecode> timecode =
        MakeTimecode(datagram[17], datagram[16], datagram[15], datagram[14], *type);
    if (!timecode)
        return refused(TArtTimeCodeFault::ImpossibleFields);
    return {TArtTimeCodePacket{*timecode, datagram[13]}, TArtTimeCodeFault::None};
}

const char* ArtTimeCodeFaultText(TArtTimeCodeFault fault)
{
    switch (fault) {
    case TArtTimeCodeFault::None:
        return "none";
    case TArtTimeCodeFault::NotTimeCode:
        return "not ArtTimeCode";
    case TArtTimeCodeFault::TooShort:
        return "ArtTimeCode too short";
    case TArtTimeCodeFault::OldProtocol:
        return "ArtTimeCode of a protocol version below 14";
    case TArtTimeCodeFault::UnknownType:
        return "ArtTimeCode of an unknown type";
    case TArtTimeCodeFault::ImpossibleFields:
        return "ArtTimeCode with impossible fields";
    }
    return "unknown";
}
