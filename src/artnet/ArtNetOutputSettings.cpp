#include "artnet/ArtNetOutputSettings.h"

#include "core/MemRegistry.h"

#include <algorithm>

namespace {
const QString kSection = QStringLiteral("ArtNet");
}

TSacnCid ReadOrCreateSacnCid(TMemRegistry& settings)
{
    const QString stored = settings.ReadString(QStringLiteral("SacnCid"), QString(), kSection);
    if (const std::optional<TSacnCid> cid = ParseSacnCid(stored))
        return *cid;
    const TSacnCid cid = NewSacnCid();
    settings.WriteString(QStringLiteral("SacnCid"), SacnCidText(cid), kSection);
    return cid;
}

TDmxOutputPlan ReadDmxOutputPlan(TMemRegistry& settings)
{
    TDmxOutputPlan plan;
    plan.BindAddress =
        settings.ReadString(QStringLiteral("BindAddress"), QString(), kSection).trimmed();
    plan.Protocol = ParseDmxProtocol(settings.ReadString(QStringLiteral("Protocol"),
                                                         QStringLiteral("Art-Net"), kSection))
                        .value_or(TDmxProtocol::ArtNet);
    plan.Discovery = settings.ReadBool(QStringLiteral("Discovery"), false, kSection);
    plan.Destinations =
        ParseAddressList(settings.ReadString(QStringLiteral("Destinations"), QString(), kSection));
    const int universe = settings.ReadInteger(QStringLiteral("SacnUniverse"), 0, kSection);
    plan.SacnUniverse = static_cast<uint16_t>(IsSacnUniverse(universe) ? universe : 0);
    plan.SacnPriority = static_cast<uint8_t>(std::clamp(
        settings.ReadInteger(QStringLiteral("SacnPriority"), kSacnDefaultPriority, kSection), 0,
        200));
    if (SendsSacn(plan.Protocol))
        plan.SacnCid = ReadOrCreateSacnCid(settings);
    return plan;
}
