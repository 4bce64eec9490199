#include "show/ShowChannelRules.h"

TShowChannelRules LoadShowChannelRules(const QString& fileName)
{
    TShowChannelRules loaded;
    TChannelMapReport report;
    TChannelMap& map = loaded.Map;
    if (!ReadChannelMap(fileName, map, report)) {
        loaded.Failure = report.Error.message;
        return loaded;
    }
    loaded.Problems = report.Problems;
    if (!map.empty())
        loaded.Rules = std::make_shared<const TChannelFrameRules>(map);
    return loaded;
}
