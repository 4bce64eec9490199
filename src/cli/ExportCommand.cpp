#include "cli/ExportCommand.h"

#include "cli/ChannelMapOption.h"
#include "cli/CliArguments.h"
#include "cli/CliSupport.h"
#include "cli/CsvText.h"
#include "scenario/DmxFrame.h"

#include <algorithm>

namespace {

const char* const kExportUsage =
    "usage: kinetra-cli export FILE.scr [--from TIME] [--to TIME] [--step TIME]\n"
    "                          [--channels LIST] [--channel-map FILE | --no-channel-map]\n"
    "Writes CSV: a header time,ch1,... and one row per step from --from to --to (both\n"
    "included). Defaults: the whole scenario (0 to the last section end), 40 ms steps, the\n"
    "channels the unmuted tracks use. LIST is like 1-8,12. A TIME is milliseconds or\n"
    "[hh:]mm:ss[.mmm]; the time column is in milliseconds. The values are those under the\n"
    "channel map, and a channel it names has the name in the header: \"ch5 Wiatr\".\n";

constexpr int64_t kDefaultStep = 40;

struct TExportRange
{
    int64_t from = 0;
    std::optional<int64_t> to;
    int64_t step = kDefaultStep;
    std::optional<std::vector<int>> channels;
};

// The channels the sections write, in channel order.
std::vector<int> usedChannels(const TSectionList& sections)
{
    std::vector<bool> used(kDmxChannelCount + 1, false);
    for (const TTimeLineSection& s : sections) {
        const int64_t last = int64_t(s.DmxChannel) + s.DmxChannelWidth - 1;
        if (s.DmxChannel < 1 || s.DmxChannelWidth < 1 || last > kDmxChannelCount)
            continue;
        for (int64_t c = s.DmxChannel; c <= last; ++c)
            used[c] = true;
    }
    std::vector<int> channels;
    for (int c = 1; c <= kDmxChannelCount; ++c) {
        if (used[c])
            channels.push_back(c);
    }
    return channels;
}

int64_t lastEnd(const TSectionList& sections)
{
    int64_t end = 0;
    for (const TTimeLineSection& s : sections)
        end = std::max(end, s.EndPosition);
    return end;
}

// Parses the options into range; an empty text when they are sound, else what is wrong.
QString parseRange(const TCliArguments& arguments, TExportRange& range)
{
    for (const char* name : {"from", "to", "step"}) {
        const QString option = QLatin1String(name);
        if (!arguments.has(option))
            continue;
        const std::optional<int64_t> value = ParseMilliseconds(arguments.value(option));
        if (!value)
            return QStringLiteral("--%1 takes a time in milliseconds or [hh:]mm:ss[.mmm], not '%2'")
                .arg(option, arguments.value(option));
        if (option == QLatin1String("from"))
            range.from = *value;
        else if (option == QLatin1String("to"))
            range.to = *value;
        else
            range.step = *value;
    }
    if (range.step <= 0)
        return QStringLiteral("--step must be at least 1 ms");
    if (range.to && *range.to < range.from)
        return QStringLiteral("--to lies before --from");
    if (arguments.has(QStringLiteral("channels"))) {
        range.channels = ParseChannelList(arguments.value(QStringLiteral("channels")));
        if (!range.channels)
            return QStringLiteral("--channels takes channels 1-512 such as 1-8,12, not '%1'")
                .arg(arguments.value(QStringLiteral("channels")));
    }
    return QString();
}

void writeCsv(const TDmxComposer& composer, const TExportRange& range,
              const std::vector<int>& channels, const TChannelMap& map)
{
    QString text = QStringLiteral("time");
    for (int c : channels) {
        const TChannelSettings* entry = FindChannel(map, c);
        const QString name =
            entry && !entry->Name.isEmpty() ? QLatin1Char(' ') + entry->Name : QString();
        text += QLatin1Char(',') + CsvField(QStringLiteral("ch%1").arg(c) + name);
    }
    PrintLine(text);
    TDmxFrame frame;
    const int64_t to = range.to.value_or(range.from);
    for (int64_t t = range.from; t <= to; t += range.step) {
        composer.Compose(t, frame);
        text = QString::number(t);
        for (int c : channels)
            text += QLatin1Char(',') + QString::number(frame[c - 1]);
        PrintLine(text);
        if (to - t < range.step)
            break;
    }
}

} // namespace

int runExport(const QStringList& args)
{
    const TCliArguments arguments(args, {"from", "to", "step", "channels", kChannelMapOption},
                                  {kNoChannelMapFlag});
    const QString usage = QString::fromUtf8(kExportUsage) + QLatin1String(kChannelMapHelp);
    if (const std::optional<int> exitCode = EndEarly(arguments, usage, QStringLiteral("export")))
        return *exitCode;
    TExportRange range;
    QString problem = parseRange(arguments, range);
    if (problem.isEmpty())
        problem = ChannelMapUsageError(arguments);
    if (!problem.isEmpty())
        return UsageError(problem, usage);

    TScenario scenario;
    if (!LoadScenario(arguments.positionals().front(), scenario))
        return kExitUnreadable;
    const TCliChannelMap map = ChosenChannelMap(arguments);
    if (!ReportChannelMap(map))
        return kExitUnreadable;
    const std::optional<TChannelFrameRules> rules = map.Rules();
    const TDmxComposer composer(BuildOutputList(scenario.TimeLinePanels),
                                rules ? &*rules : nullptr);
    if (!range.to)
        range.to = std::max(range.from, lastEnd(composer.Sections()));
    writeCsv(composer, range, range.channels.value_or(usedChannels(composer.Sections())), map.Map);
    return kExitOk;
}
