#include "artnet/DmxOutputPlan.h"

#include "artnet/ArtNetSink.h"
#include "artnet/SacnSink.h"

void ApplyDmxOutputPlan(const TDmxOutputPlan& plan, TArtNetOptions& options)
{
    options.BindAddress = plan.BindAddress;
    options.Discovery = plan.Discovery;
    options.Sinks.clear();
    if (SendsArtNet(plan.Protocol)) {
        const TArtNetSinkOptions artNet{0, plan.Destinations};
        options.Sinks.push_back(
            [artNet](TDmxSinkLink& link) { return std::make_unique<TArtNetSink>(link, artNet); });
    }
    if (SendsSacn(plan.Protocol)) {
        const TSacnSinkOptions sacn{plan.SacnCid, plan.SacnPort, plan.Destinations,
                                    plan.SacnUniverse, plan.SacnPriority};
        options.Sinks.push_back(
            [sacn](TDmxSinkLink& link) { return std::make_unique<TSacnSink>(link, sacn); });
    }
}
