#include "artnet/ArtNetOutputSettings.h"

#include "core/MemRegistry.h"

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
    if (SendsSacn(plan.Protocol))
        plan.SacnCid = ReadOrCreateSacnCid(settings);
    return plan;
}
