#include "cli/ChannelMapOption.h"

#include "cli/CliSupport.h"
#include "core/FileSystem.h"

std::optional<TChannelFrameRules> TCliChannelMap::Rules() const
{
    if (FileName.isEmpty())
        return std::nullopt;
    return TChannelFrameRules(Map);
}

QString ChannelMapUsageError(const TCliArguments& arguments)
{
    if (arguments.has(kChannelMapOption) && arguments.flag(kNoChannelMapFlag))
        return QStringLiteral("--channel-map and --no-channel-map exclude each other");
    return QString();
}

TCliChannelMap ChosenChannelMap(const TCliArguments& arguments)
{
    TCliChannelMap chosen;
    if (arguments.flag(kNoChannelMapFlag))
        return chosen;
    const bool named = arguments.has(kChannelMapOption);
    const QString fileName = named ? arguments.value(kChannelMapOption) : DefaultChannelMapFile();
    if (!FileExists(fileName)) {
        if (named)
            chosen.Failure = QStringLiteral("no such channel map: %1").arg(fileName);
        return chosen;
    }
    chosen.FileName = fileName;
    TChannelMapReport report;
    if (!ReadChannelMap(fileName, chosen.Map, report))
        chosen.Failure =
            QStringLiteral("cannot read the channel map: %1").arg(report.Error.message);
    chosen.Problems = report.Problems;
    return chosen;
}

bool ReportChannelMap(const TCliChannelMap& map)
{
    if (!map.Failure.isEmpty()) {
        PrintError(map.Failure + QStringLiteral(" (--no-channel-map goes without one)"));
        return false;
    }
    for (const QString& problem : map.Problems)
        PrintError(QStringLiteral("warning: %1: %2").arg(map.FileName, problem));
    return true;
}
