#pragma once
// E1.31 (streaming ACN) data packets, socket-free: the root, framing and DMP layers of one
// universe of 512 channels with start code 0, and the reading of received ones.

#include "scenario/DmxFrame.h"

#include <QString>
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

inline constexpr uint16_t kSacnPort = 5568;
inline constexpr int kSacnUniverseMin = 1;
inline constexpr int kSacnUniverseMax = 63999;
inline constexpr uint8_t kSacnDefaultPriority = 100;
inline constexpr int kSacnDataPacketSize = 638;
using TSacnCid = std::array<uint8_t, 16>;
using TSacnBytes = std::array<uint8_t, kSacnDataPacketSize>;

struct TSacnFrame
{
    TSacnCid Cid{};
    QString SourceName; // UTF-8, up to 63 bytes go out
    uint8_t Priority = kSacnDefaultPriority;
    uint8_t Sequence = 0;
    bool StreamTerminated = false;
    uint16_t Universe = kSacnUniverseMin;
};

// A whole data packet. Universes outside 1..63999 are the caller's fault (no receiver
// listens there); the builder does not check them.
TSacnBytes BuildSacnDataPacket(const TSacnFrame& frame, const TDmxFrame& channels);

// A universe discovery packet (E1.31's extended discovery): the source's CID and name and
// one page of the universes it sends, sorted, at most 512 to a page. Sent every 10 s to
// the discovery universe's group.
inline constexpr uint16_t kSacnDiscoveryUniverse = 64214;
inline constexpr auto kSacnDiscoveryPeriod = std::chrono::seconds(10);
std::vector<uint8_t> BuildSacnDiscoveryPacket(const TSacnCid& cid, const QString& sourceName,
                                              uint8_t page, uint8_t lastPage,
                                              std::vector<uint16_t> universes);

// A received data packet: every layer's vector, the flags of the three lengths and the
// lengths themselves must agree with the datagram; start code 0 only. Data views the
// datagram (1..512 channels).
struct TSacnPacket
{
    TSacnFrame Frame;
    bool Preview = false;
    std::span<const uint8_t> Data;
};
std::optional<TSacnPacket> ParseSacnDataPacket(std::span<const uint8_t> datagram);

// The multicast group of a universe: 239.255.high byte.low byte (host byte order).
uint32_t SacnMulticastAddress(uint16_t universe);

// The sACN universe that carries an Art-Net universe: one more (Art-Net counts from 0).
inline int SacnUniverseOf(int artNetUniverse)
{
    return artNetUniverse + 1;
}
inline bool IsSacnUniverse(int universe)
{
    return universe >= kSacnUniverseMin && universe <= kSacnUniverseMax;
}

// A CID as its text form ("xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx", braces optional), or
// nothing when text is not one.
std::optional<TSacnCid> ParseSacnCid(const QString& text);
QString SacnCidText(const TSacnCid& cid);
// A fresh random (version 4) CID.
TSacnCid NewSacnCid();
