#include "artnet/DmxOutputTargets.h"

#include "artnet/SacnPacket.h"

#include <algorithm>

std::optional<TDmxProtocol> ParseDmxProtocol(const QString& text)
{
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("art-net") || t == QLatin1String("artnet"))
        return TDmxProtocol::ArtNet;
    if (t == QLatin1String("sacn") || t == QLatin1String("e1.31"))
        return TDmxProtocol::Sacn;
    if (t == QLatin1String("both"))
        return TDmxProtocol::Both;
    return std::nullopt;
}

QString DmxProtocolText(TDmxProtocol protocol)
{
    switch (protocol) {
    case TDmxProtocol::Sacn:
        return QStringLiteral("sACN");
    case TDmxProtocol::Both:
        return QStringLiteral("both");
    case TDmxProtocol::ArtNet:
        break;
    }
    return QStringLiteral("Art-Net");
}

QStringList ParseAddressList(const QString& text)
{
    QStringList addresses;
    for (const QString& part : text.split(QLatin1Char(','))) {
        const QString address = part.trimmed();
        if (!address.isEmpty() && !addresses.contains(address))
            addresses << address;
    }
    return addresses;
}

std::vector<uint32_t> ArtNetTargets(const std::vector<uint32_t>& fixed,
                                    const std::vector<uint32_t>& discovered)
{
    std::vector<uint32_t> targets = fixed;
    for (const uint32_t address : discovered) {
        if (std::find(targets.begin(), targets.end(), address) == targets.end())
            targets.push_back(address);
    }
    return targets;
}

std::vector<uint32_t> SacnTargets(const std::vector<uint32_t>& fixed, bool fixedListGiven,
                                  uint16_t universe)
{
    if (fixedListGiven)
        return fixed;
    return {SacnMulticastAddress(universe)};
}
