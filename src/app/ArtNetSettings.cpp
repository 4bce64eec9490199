#include "app/ArtNetSettings.h"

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
