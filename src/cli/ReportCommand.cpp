#include "cli/ReportCommand.h"

#include "cli/CliArguments.h"
#include "cli/CliSupport.h"
#include "cli/ShowReport.h"

namespace {

const char* const kReportUsage =
    "usage: kinetra-cli report [--since DATE] [--until DATE] [--json | --csv]\n"
    "Prints the show journal (shows.log in the data folder): one line a show with its start,\n"
    "duration, the film time it reached, the frames sent and not sent, how it was started,\n"
    "the scenario and how it ended, each output failure under its show, and the totals.\n"
    "  --since DATE   only the shows started then or later\n"
    "  --until DATE   only the shows started then or earlier (the whole day, minute or\n"
    "                 second named)\n"
    "  --json         one JSON object: {\"shows\":[...],\"totals\":{...},\"skipped\":[...]}\n"
    "  --csv          a header and one row per show; times in ms\n"
    "A DATE is yyyy-mm-dd, or yyyy-mm-dd hh:mm[:ss], in local time. A line of the journal\n"
    "that is not a show's record is skipped with a warning. Exit codes: 0 done, 1 the journal\n"
    "cannot be read, 2 bad arguments.\n";

} // namespace

int runReport(const QStringList& args)
{
    const TCliArguments arguments(args, {"since", "until"}, {"json", "csv"});
    const QString usage = QString::fromUtf8(kReportUsage);
    if (const std::optional<int> exitCode = EndEarly(arguments, usage))
        return *exitCode;
    if (arguments.flag("json") && arguments.flag("csv"))
        return UsageError(QStringLiteral("--json and --csv exclude each other"), usage);
    std::optional<QDateTime> bounds[2];
    for (const bool until : {false, true}) {
        const QString option = until ? QStringLiteral("until") : QStringLiteral("since");
        if (!arguments.has(option))
            continue;
        bounds[until] = ParseReportDate(arguments.value(option), until);
        if (!bounds[until])
            return UsageError(QStringLiteral("--%1 takes a date yyyy-mm-dd[ hh:mm[:ss]], not '%2'")
                                  .arg(option, arguments.value(option)),
                              usage);
    }

    const QString fileName = DefaultShowJournalFile();
    const TShowJournalRead journal = ReadShowJournal(fileName);
    if (!journal.Error.isEmpty()) {
        PrintError(journal.Error);
        return kExitUnreadable;
    }
    for (const QString& skipped : journal.Skipped)
        PrintError(QStringLiteral("warning: %1 %2, skipped").arg(fileName, skipped));
    const std::vector<TShowRecord> shows = ShowsWithin(journal.Records, bounds[0], bounds[1]);
    if (arguments.flag("json"))
        PrintText(ShowReportJson(shows, journal.Skipped));
    else if (arguments.flag("csv"))
        PrintText(ShowReportCsv(shows));
    else
        PrintText(ShowReportTable(shows));
    return kExitOk;
}
