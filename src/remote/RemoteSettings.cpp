#include "remote/RemoteSettings.h"

#include "core/MemRegistry.h"

namespace {

const QString kSection = QStringLiteral("Remote");

} // namespace

TRemoteSettings ReadRemoteSettings(TMemRegistry& store)
{
    const TRemoteSettings defaults;
    TRemoteSettings settings;
    settings.Enabled = store.ReadBool(QStringLiteral("Enabled"), defaults.Enabled, kSection);
    settings.BindAddress =
        store.ReadString(QStringLiteral("BindAddress"), defaults.BindAddress, kSection);
    settings.HttpPort = store.ReadInteger(QStringLiteral("HttpPort"), defaults.HttpPort, kSection);
    settings.OscPort = store.ReadInteger(QStringLiteral("OscPort"), defaults.OscPort, kSection);
    settings.OscAllowed =
        store.ReadString(QStringLiteral("OscAllowed"), defaults.OscAllowed, kSection);
    settings.KeyHash = store.ReadString(QStringLiteral("AccessKeyHash"), QString(), kSection);
    return settings;
}

void WriteRemoteSettings(TMemRegistry& store, const TRemoteSettings& settings)
{
    store.WriteBool(QStringLiteral("Enabled"), settings.Enabled, kSection);
    store.WriteString(QStringLiteral("BindAddress"), settings.BindAddress, kSection);
    store.WriteInteger(QStringLiteral("HttpPort"), settings.HttpPort, kSection);
    store.WriteInteger(QStringLiteral("OscPort"), settings.OscPort, kSection);
    store.WriteString(QStringLiteral("OscAllowed"), settings.OscAllowed, kSection);
    store.WriteString(QStringLiteral("AccessKeyHash"), settings.KeyHash, kSection);
}
