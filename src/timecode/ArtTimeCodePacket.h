#pragma once
// ArtTimeCode datagrams (OpCode 0x9700), socket-free: bytes in, bytes out. The packet is 19
// bytes: ID "Art-Net\0", OpCode low byte first, ProtVerHi/Lo (14), Filler1, StreamId (0 is
// the master stream), then Frames, Seconds, Minutes, Hours and Type (0..3). Longer datagrams
// are read as far as the fields go, since later protocol revisions may append fields.

#include "timecode/Timecode.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

inline constexpr int kArtTimeCodeSize = 19;
using TArtTimeCodeBytes = std::array<uint8_t, kArtTimeCodeSize>;

TArtTimeCodeBytes BuildArtTimeCode(const TTimecode& timecode, uint8_t streamId = 0);

struct TArtTimeCodePacket
{
    TTimecode Timecode;
    uint8_t StreamId = 0;
};

// Why a datagram gave no timecode. NotTimeCode is any other datagram (not Art-Net, or
// another OpCode); the rest are ArtTimeCode packets that are refused, which a receiver counts.
enum class TArtTimeCodeFault
{
    None,
    NotTimeCode,
    TooShort,
    OldProtocol,      // ProtVer below 14
    UnknownType,      // Type beyond 3
    ImpossibleFields, // hours over 23, frames at or over the rate, a skipped drop-frame label...
};

struct TArtTimeCodeRead
{
    std::optional<TArtTimeCodePacket> Packet;
    TArtTimeCodeFault Fault = TArtTimeCodeFault::None;
};

TArtTimeCodeRead ReadArtTimeCode(std::span<const uint8_t> datagram);
// The fault in a few words, for logs and the command line.
const char* ArtTimeCodeFaultText(TArtTimeCodeFault fault);
