#include "cli/ValidateCommand.h"

#include "cli/CliArguments.h"
#include "cli/CliSupport.h"
#include "cli/ScenarioWarnings.h"

namespace {

const char* const kUsage = "usage: kinetra-cli validate FILE.scr\n"
                           "Reads the scenario as the program does and prints its title, videos,\n"
                           "counts of tracks, sections, points and indicators, and a warning for\n"
                           "each thing that will not play as expected. Exit 0 when readable.\n";

void printSummary(const TScenario& s)
{
    int muted = 0, sections = 0, points = 0;
    for (const TTimeLinePanelData& track : s.TimeLinePanels) {
        muted += track.Mute ? 1 : 0;
        sections += int(track.Sections.size());
        for (const TTimeLineSection& section : track.Sections)
            points += int(section.PointList.size());
    }
    PrintLine(QStringLiteral("title: %1").arg(s.Title));
    PrintLine(QStringLiteral("left video: %1").arg(s.LeftFileName));
    PrintLine(QStringLiteral("right video: %1").arg(s.RightFileName));
    PrintLine(QStringLiteral("preview video: %1").arg(s.PreviewFileName));
    PrintLine(QStringLiteral("forced codec: %1").arg(s.ForceCodecName));
    PrintLine(QStringLiteral("tracks: %1 (%2 muted)").arg(s.TimeLinePanels.size()).arg(muted));
    PrintLine(QStringLiteral("sections: %1").arg(sections));
    PrintLine(QStringLiteral("points: %1").arg(points));
    PrintLine(QStringLiteral("indicators: %1").arg(s.Indicators.size()));
}

} // namespace

int runValidate(const QStringList& args)
{
    const TCliArguments arguments(args, {});
    const QString usage = QString::fromUtf8(kUsage);
    if (const std::optional<int> exitCode = EndEarly(arguments, usage, QStringLiteral("validate")))
        return *exitCode;

    TScenario scenario;
    QStringList warnings;
    if (!LoadScenario(arguments.positionals().front(), scenario, &warnings))
        return kExitUnreadable;
    printSummary(scenario);
    warnings += ScenarioWarnings(scenario);
    for (const QString& warning : warnings)
        PrintLine(QStringLiteral("warning: %1").arg(warning));
    PrintLine(QStringLiteral("warnings: %1").arg(warnings.size()));
    return kExitOk;
}
