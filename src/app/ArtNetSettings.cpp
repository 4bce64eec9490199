#include "app/ArtNetSettings.h"

#include "artnet/ArtNetOutputSettings.h"
#include "core/MemRegistry.h"

#include <QtGlobal>

TArtNetSettings ReadArtNetSettings(TMemRegistry& store)
{
    const QString section = QStringLiteral("ArtNet");
    TArtNetSettings settings;
    settings.Enabled = store.ReadBool(QStringLiteral("Enabled"), false, section);
    settings.Universe =
        uint8_t(qBound(0, store.ReadInteger(QStringLiteral("Universe"), 0, section), 255));
    settings.Interval =
        uint16_t(qBound(0, store.ReadInteger(QStringLiteral("Frequency"), 100, section), 65535));
    settings.Destination =
        store.ReadString(QStringLiteral("Mask"), QStringLiteral("255.255.255.255"), section);
    settings.SmoothFilmTime = store.ReadBool(QStringLiteral("SmoothFilmTime"), false, section);
    return settings;
}

std::optional<TTimecodeOutOptions> ReadTimecodeOutTarget(TMemRegistry& store)
{
    const TArtNetSettings settings = ReadArtNetSettings(store);
    const TDmxOutputPlan plan = ReadDmxOutputPlan(store);
    if (!settings.Enabled || !SendsArtNet(plan.Protocol))
        return std::nullopt;
    TTimecodeOutOptions target;
    target.Destinations = plan.Destinations.isEmpty()
                              ? QStringList{settings.Destination.trimmed().isEmpty()
                                                ? QStringLiteral("255.255.255.255")
                                                : settings.Destination.trimmed()}
                              : plan.Destinations;
    target.Port = kArtNetPort;
    target.BindAddress = plan.BindAddress;
    return target;
}
