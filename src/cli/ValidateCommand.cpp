#include "cli/ValidateCommand.h"

#include "cli/ChannelMapOption.h"
#include "cli/CliArguments.h"
#include "cli/CliSupport.h"
#include "cli/ScenarioWarnings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const char* const kValidateUsage =
    "usage: kinetra-cli validate FILE.scr [--strict] [--json]\n"
    "                            [--channel-map FILE | --no-channel-map]\n"
    "Reads the scenario as the program does and prints its title, videos, counts of tracks,\n"
    "sections, points and indicators, and a warning for each thing that will not play as\n"
    "expected: items the reader leaves out, channels outside 1-512, overlapping sections,\n"
    "points outside their pattern, films that do not exist, and a channel map that cannot be\n"
    "read or holds values out of range.\n"
    "  --strict   any warning makes the exit code 1\n"
    "  --json     one JSON object: {\"file\":...,\"title\":...,\"tracks\":N,...,"
    "\"warnings\":[...]}\n";
const char* const kValidateExitCodes =
    "Exit codes: 0 a scenario (with --strict: and no warning), 1 unreadable, not a scenario\n"
    "(its root element is not \"Scenario\") or, with --strict, warnings; 2 bad arguments.\n";

// The channel map's findings as warnings.
QStringList channelMapWarnings(const TCliChannelMap& map)
{
    QStringList warnings;
    if (!map.Failure.isEmpty())
        warnings << map.Failure;
    for (const QString& problem : map.Problems)
        warnings << QStringLiteral("channel map %1: %2").arg(map.FileName, problem);
    return warnings;
}

struct TCounts
{
    int muted = 0;
    int sections = 0;
    int points = 0;
};

TCounts countItems(const TScenario& s)
{
    TCounts counts;
    for (const TTimeLinePanelData& track : s.TimeLinePanels) {
        counts.muted += track.Mute ? 1 : 0;
        counts.sections += int(track.Sections.size());
        for (const TTimeLineSection& section : track.Sections)
            counts.points += int(section.PointList.size());
    }
    return counts;
}

void printText(const TScenario& s, const QString& channelMap, const QStringList& warnings)
{
    const TCounts counts = countItems(s);
    PrintLine(QStringLiteral("title: %1").arg(s.Title));
    PrintLine(QStringLiteral("left video: %1").arg(s.LeftFileName));
    PrintLine(QStringLiteral("right video: %1").arg(s.RightFileName));
    PrintLine(QStringLiteral("preview video: %1").arg(s.PreviewFileName));
    PrintLine(QStringLiteral("forced codec: %1").arg(s.ForceCodecName));
    PrintLine(
        QStringLiteral("tracks: %1 (%2 muted)").arg(s.TimeLinePanels.size()).arg(counts.muted));
    PrintLine(QStringLiteral("sections: %1").arg(counts.sections));
    PrintLine(QStringLiteral("points: %1").arg(counts.points));
    PrintLine(QStringLiteral("indicators: %1").arg(s.Indicators.size()));
    PrintLine(QStringLiteral("channel map: %1")
                  .arg(channelMap.isEmpty() ? QStringLiteral("(none)") : channelMap));
    for (const QString& warning : warnings)
        PrintLine(QStringLiteral("warning: %1").arg(warning));
    PrintLine(QStringLiteral("warnings: %1").arg(warnings.size()));
}

void printJson(const QString& file, const TScenario& s, const QString& channelMap,
               const QStringList& warnings)
{
    const TCounts counts = countItems(s);
    const QJsonObject object{
        {QStringLiteral("file"), file},
        {QStringLiteral("title"), s.Title},
        {QStringLiteral("leftVideo"), s.LeftFileName},
        {QStringLiteral("rightVideo"), s.RightFileName},
        {QStringLiteral("previewVideo"), s.PreviewFileName},
        {QStringLiteral("forcedCodec"), s.ForceCodecName},
        {QStringLiteral("tracks"), int(s.TimeLinePanels.size())},
        {QStringLiteral("mutedTracks"), counts.muted},
        {QStringLiteral("sections"), counts.sections},
        {QStringLiteral("points"), counts.points},
        {QStringLiteral("indicators"), int(s.Indicators.size())},
        {QStringLiteral("channelMap"), channelMap.isEmpty() ? QJsonValue() : channelMap},
        {QStringLiteral("warnings"), QJsonArray::fromStringList(warnings)},
    };
    PrintLine(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
}

} // namespace

int runValidate(const QStringList& args)
{
    const TCliArguments arguments(args, {kChannelMapOption}, {"strict", "json", kNoChannelMapFlag});
    const QString usage = QString::fromUtf8(kValidateUsage) + QLatin1String(kChannelMapHelp) +
                          QLatin1String(kValidateExitCodes);
    if (const std::optional<int> exitCode = EndEarly(arguments, usage, QStringLiteral("validate")))
        return *exitCode;
    if (const QString problem = ChannelMapUsageError(arguments); !problem.isEmpty())
        return UsageError(problem, usage);

    const QString file = arguments.positionals().front();
    TScenario scenario;
    TScenarioReadReport report;
    if (!LoadScenario(file, scenario, &report))
        return kExitUnreadable;
    if (report.RootName != QLatin1String("Scenario")) {
        PrintError(QStringLiteral("%1 is not a scenario: its root element is <%2>, not <Scenario>")
                       .arg(file, report.RootName));
        return kExitUnreadable;
    }
    const TCliChannelMap map = ChosenChannelMap(arguments);
    const QStringList warnings =
        report.Dropped + ScenarioWarnings(scenario) + channelMapWarnings(map);
    if (arguments.flag(QStringLiteral("json")))
        printJson(file, scenario, map.FileName, warnings);
    else
        printText(scenario, map.FileName, warnings);
    return arguments.flag(QStringLiteral("strict")) && !warnings.isEmpty() ? kExitUnreadable
                                                                           : kExitOk;
}
