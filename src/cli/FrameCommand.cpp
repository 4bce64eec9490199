#include "cli/FrameCommand.h"

#include "cli/ChannelMapOption.h"
#include "cli/CliArguments.h"
#include "cli/CliSupport.h"
#include "scenario/DmxFrame.h"

namespace {

const char* const kFrameUsage =
    "usage: kinetra-cli frame FILE.scr --at TIME [--format text|csv|json]\n"
    "                         [--channel-map FILE | --no-channel-map]\n"
    "Prints the 512 DMX channel values the show sends at film time TIME (the sections of the\n"
    "unmuted tracks, under the channel map); TIME is milliseconds or [hh:]mm:ss[.mmm], such\n"
    "as 1:23.5. text: the non-zero channels as channel=value lines; csv: one line of 512\n"
    "numbers; json: {\"time\":MS,\"channels\":[...]}.\n";

QString joined(const TDmxFrame& frame)
{
    QStringList values;
    values.reserve(kDmxChannelCount);
    for (uint8_t v : frame)
        values << QString::number(v);
    return values.join(QLatin1Char(','));
}

void print(const TDmxFrame& frame, int64_t time, const QString& format)
{
    if (format == QLatin1String("csv")) {
        PrintLine(joined(frame));
    } else if (format == QLatin1String("json")) {
        PrintLine(QStringLiteral("{\"time\":%1,\"channels\":[%2]}").arg(time).arg(joined(frame)));
    } else {
        for (int c = 0; c < kDmxChannelCount; ++c) {
            if (frame[c] != 0)
                PrintLine(QStringLiteral("%1=%2").arg(c + 1).arg(frame[c]));
        }
    }
}

} // namespace

int runFrame(const QStringList& args)
{
    const TCliArguments arguments(args, {"at", "format", kChannelMapOption}, {kNoChannelMapFlag});
    const QString usage = QString::fromUtf8(kFrameUsage) + QLatin1String(kChannelMapHelp);
    if (const std::optional<int> exitCode = EndEarly(arguments, usage, QStringLiteral("frame")))
        return *exitCode;
    if (const QString problem = ChannelMapUsageError(arguments); !problem.isEmpty())
        return UsageError(problem, usage);
    if (!arguments.has(QStringLiteral("at")))
        return UsageError(QStringLiteral("--at MS is required"), usage);
    const std::optional<int64_t> time = ParseMilliseconds(arguments.value(QStringLiteral("at")));
    if (!time)
        return UsageError(QStringLiteral("--at takes a time in milliseconds or [hh:]mm:ss[.mmm], "
                                         "not '%1'")
                              .arg(arguments.value(QStringLiteral("at"))),
                          usage);
    const QString format = arguments.has(QStringLiteral("format"))
                               ? arguments.value(QStringLiteral("format"))
                               : QStringLiteral("text");
    if (!QStringList{"text", "csv", "json"}.contains(format))
        return UsageError(QStringLiteral("unknown format '%1'").arg(format), usage);

    TScenario scenario;
    if (!LoadScenario(arguments.positionals().front(), scenario))
        return kExitUnreadable;
    const TCliChannelMap map = ChosenChannelMap(arguments);
    if (!ReportChannelMap(map))
        return kExitUnreadable;
    const TSectionList sections = BuildOutputList(scenario.TimeLinePanels);
    TDmxFrame frame;
    if (const std::optional<TChannelFrameRules> rules = map.Rules())
        ComposeDmxFrame(sections, *time, frame, *rules);
    else
        ComposeDmxFrame(sections, *time, frame);
    print(frame, *time, format);
    return kExitOk;
}
