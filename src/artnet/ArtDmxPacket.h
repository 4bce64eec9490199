#pragma once
// ArtDmx datagrams, socket-free: the frames the engine and `kinetra-cli send` build, and the
// reading of received datagrams. Only ArtDmx (OpCode 0x5000) is built or understood.

#include "scenario/DmxFrame.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

inline constexpr uint16_t kArtNetPort = 6454;
inline constexpr uint8_t kArtNetProtocolVersion = 14;
inline constexpr int kArtDmxHeaderSize = 18;
inline constexpr int kArtDmxFrameSize = kArtDmxHeaderSize + kDmxChannelCount; // 530
using TArtDmxBytes = std::array<uint8_t, kArtDmxFrameSize>;

// A full frame of 512 channels. SubUni is the low byte of universe and Net the high byte, so
// the engine's universes 0..255 go out with Net 0. Sequence 0 means sequencing off.
TArtDmxBytes BuildArtDmxFrame(uint16_t universe, const TDmxFrame& channels, uint8_t sequence = 0);

// A received ArtDmx frame. Data views the datagram it was read from.
struct TArtDmxPacket
{
    int Universe = 0;              // SubUni + 256 * Net
    uint8_t Sequence = 0;          // as sent; not used by the engine
    uint16_t Length = 0;           // the Length field as sent; the engine ignores it
    std::span<const uint8_t> Data; // every byte after the header, channel 1 first
};

// Whether the first 8 bytes, trimmed of characters of code 32 or less at both ends, read
// "Art-Net" (every Art-Net datagram starts so).
bool HasArtNetId(std::span<const uint8_t> datagram);

// Accepts a datagram as ArtDmx when its first 8 bytes, trimmed of characters of code 32 or
// less at both ends, read "Art-Net", its OpCode (low byte first) is 0x5000 and it holds at
// least 19 bytes. Everything else gives nothing.
std::optional<TArtDmxPacket> ParseArtDmx(std::span<const uint8_t> datagram);
