#pragma once
// Where the output goes: the protocols, the fixed destination list and the choice of the
// addresses of each frame.
//
// Art-Net: to the fixed destinations and the discovered nodes that output our universe;
// with neither, to the configured address ("Mask", the broadcast address by default).
// sACN: to the fixed destinations, or without any to the universe's multicast group.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

enum class TDmxProtocol
{
    ArtNet,
    Sacn,
    Both,
};

// "Art-Net" (also "ArtNet"), "sACN" (also "E1.31") or "both", in any case; nothing else.
std::optional<TDmxProtocol> ParseDmxProtocol(const QString& text);
QString DmxProtocolText(TDmxProtocol protocol); // "Art-Net", "sACN", "both"
inline bool SendsArtNet(TDmxProtocol p)
{
    return p != TDmxProtocol::Sacn;
}
inline bool SendsSacn(TDmxProtocol p)
{
    return p != TDmxProtocol::ArtNet;
}

// "192.0.2.10, 192.0.2.11": the addresses separated by commas, blanks trimmed, empty ones
// left out.
QStringList ParseAddressList(const QString& text);

// The addresses of one Art-Net frame: the fixed list (its resolved addresses) and the
// discovered nodes, each once. Empty when neither gives one; the frame then goes to the
// configured address, unless a fixed list is configured (fixedListGiven) and none of it
// resolved yet, when it goes nowhere.
std::vector<uint32_t> ArtNetTargets(const std::vector<uint32_t>& fixed,
                                    const std::vector<uint32_t>& discovered);
// The addresses of one sACN packet of universe: the fixed list when one is configured, else
// the universe's multicast group.
std::vector<uint32_t> SacnTargets(const std::vector<uint32_t>& fixed, bool fixedListGiven,
                                  uint16_t universe);
