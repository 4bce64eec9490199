// kinetra-cli report over a journal written by hand: the table, CSV and JSON, the period
// chosen, and damaged lines skipped one by one.

#include "CliRunner.h"
#include "cli/ShowReport.h"
#include "support/FileWriting.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs kinetra-cli report on a journal in a temporary folder and compares what it prints. show()
// makes a record whose numbers follow from its start and length, and lineOf() turns it into a
// journal line. The fixture writes three such lines and a damaged one before each test, and run()
// points the program at that folder through its environment. The last test needs no journal: it
// calls ParseReportDate directly for the bounds behind --since and --until.
TShowRecord show(const char* start, int64_t seconds, TShowEnding ending, const QString& reason = {})
{
    TShowRecord r;
    // The first ten characters of the start are its date, so the scenario becomes
    // /pokazy/2025-03-08.scr and each record can be told from the others.
    r.Scenario = "/pokazy/" + QString::fromUtf8(start).left(10) + ".scr";
    r.Title = "Pokaz";
    r.Film = "/pokazy/film.mp4";
    r.StartedBy = TShowStart::CommandLine;
    r.Start = QDateTime::fromString(QString::fromUtf8(start), Qt::ISODateWithMs);
    r.End = r.Start.addSecs(seconds);
    // The film time is 40 ms short of the duration, so a report that mixed up the two would fail:
    // 3723 s gives 1:02:03 and 1:02:02.960.
    r.FilmTime = seconds * 1000 - 40;
    r.Ending = ending;
    r.Reason = reason;
    r.FramesSent = uint64_t(seconds * 25);
    return r;
}

// Compact JSON has no line breaks inside, which keeps one record to one line of the journal.
QByteArray lineOf(const TShowRecord& r)
{
    return QJsonDocument(ShowRecordToJson(r)).toJson(QJsonDocument::Compact) + "\n";
}

class ReportCli : public testing::Test
{
protected:
    // The damaged line stands second, between good ones, so the tests see that reading goes on
    // after it. The triggered show has a comma and quotes in its title to exercise CSV quoting,
    // and universe 0 to show that zero is printed as a value. The last start carries an offset of
    // +01:00.
    void SetUp() override
    {
        TShowRecord triggered =
            show("2025-03-08T18:00:00.000Z", 75, TShowEnding::Signal, "SIGTERM");
        triggered.StartedBy = TShowStart::Trigger;
        triggered.TriggerUniverse = 0;
        triggered.TriggerChannel = 5;
        triggered.Title = "Nocny, \"długi\"";
        triggered.FramesFailed = 2;
        triggered.OutputFailures = {"Network is unreachable"};
        WriteFile(journal(), lineOf(show("2025-03-07T20:15:00.000Z", 3723, TShowEnding::End)) +
                                 "{zepsuta linia\n" + lineOf(triggered) +
                                 lineOf(show("2025-03-09T09:30:00.000+01:00", 10,
                                             TShowEnding::Error, "cannot play the film")));
    }
    QString journal() const { return m_home.path() + "/data/Brevon/Kinetra/shows.log"; }
    // The changed environment belongs to the child process alone. TZ is fixed because the table
    // prints local times: under UTC the start at 09:30+01:00 appears as 08:30, whatever the zone
    // of the machine.
    TCliResult run(const QStringList& args)
    {
        return RunCli(args, [this](QProcess& process) {
            QProcessEnvironment env = process.processEnvironment();
            env.insert("XDG_DATA_HOME", m_home.path() + "/data");
            env.insert("TZ", "UTC");
            process.setProcessEnvironment(env);
        });
    }
    QTemporaryDir m_home;
};

TEST_F(ReportCli, TableHasALineAShowAndTheTotals)
{
    const TCliResult r = run({"report"});
    EXPECT_EQ(r.exitCode, 0) << Text(r.err);
    // The totals are sums over the three records: 3723 + 75 + 10 = 3808 s is 1:03:28, less three
    // times 40 ms is 1:03:27.880, and 93075 + 1875 + 250 = 95200 frames. The empty last element
    // makes join() end the text with a newline.
    const QStringList expected{
        "start                duration  film time    frames  not sent  started by    scenario"
        "        ended",
        "2025-03-07 20:15:00  1:02:03   1:02:02.960  93075   0         command line  Pokaz"
        "           end",
        "2025-03-08 18:00:00  01:15     01:14.960    1875    2         trigger 0/5   "
        "Nocny, \"długi\"  signal: SIGTERM",
        "    output failure: Network is unreachable",
        "2025-03-09 08:30:00  00:10     00:09.960    250     0         command line  Pokaz"
        "           error: cannot play the film",
        "3 shows, 1:03:28 in all, film time 1:03:27.880; 95200 frames sent, 2 not sent; ended: "
        "1 end, 1 signal, 1 error",
        ""};
    EXPECT_EQ(r.out, expected.join('\n')) << Text(r.out);
    // The warning goes to standard error and the exit code stays 0, so a damaged line does not
    // disturb the table.
    EXPECT_EQ(r.err, "kinetra-cli: warning: " + journal() +
                         " line 2: not JSON (unterminated object), skipped\n")
        << Text(r.err);
}

TEST_F(ReportCli, PeriodCsvAndJson)
{
    // The same day in both bounds selects that whole day, because a date given to --until reaches
    // to its last millisecond.
    TCliResult r = run({"report", "--since", "2025-03-08", "--until", "2025-03-08", "--csv"});
    EXPECT_EQ(r.exitCode, 0) << Text(r.err);
    EXPECT_EQ(r.out, "start,end,duration,filmTime,startedBy,triggerUniverse,triggerChannel,ending,"
                     "reason,framesSent,framesFailed,outputFailures,scenario,title,film\n"
                     "2025-03-08T18:00:00.000Z,2025-03-08T18:01:15.000Z,75000,74960,trigger,0,5,"
                     "signal,SIGTERM,1875,2,Network is unreachable,/pokazy/2025-03-08.scr,"
                     "\"Nocny, \"\"długi\"\"\",/pokazy/film.mp4\n");

    // The start decides whether a show is in the period. The triggered show began at 18:00:00 and
    // was still running at 18:00:01, yet it is left out.
    r = run({"report", "--json", "--since", "2025-03-08 18:00:01"});
    const QJsonObject report = QJsonDocument::fromJson(r.out.toUtf8()).object();
    ASSERT_EQ(report["shows"].toArray().size(), 1) << Text(r.out);
    EXPECT_EQ(report["shows"][0]["reason"].toString(), "cannot play the film");
    EXPECT_EQ(report["totals"]["shows"].toInt(), 1);
    EXPECT_EQ(report["totals"]["endings"]["error"].toInt(), 1);
    // The damaged line has no readable start to compare with the period, so it is listed whatever
    // the bounds.
    EXPECT_EQ(report["skipped"].toArray().size(), 1);

    // A bound typed to the minute includes that minute, so the show started at 20:15:00 counts.
    // One second before it, as in the next run, nothing is left and the "ended:" part disappears
    // from the totals.
    r = run({"report", "--until", "2025-03-07T20:15"});
    EXPECT_TRUE(r.out.endsWith("\n1 show, 1:02:03 in all, film time 1:02:02.960; 93075 frames "
                               "sent, 0 not sent; ended: 1 end\n"))
        << Text(r.out);
    r = run({"report", "--until", "2025-03-07 20:14:59"});
    EXPECT_TRUE(r.out.endsWith("\n0 shows, 00:00 in all, film time 00:00.000; 0 frames sent, 0 "
                               "not sent\n"))
        << Text(r.out);
}

TEST_F(ReportCli, FaultsOfTheCommandLineAndTheJournal)
{
    // A date in another order, a day that does not exist, two formats at once and a stray argument
    // are all faults of usage, which exit with 2.
    for (const QStringList& args : {QStringList{"report", "--since", "7.03.2025"},
                                    {"report", "--until", "2025-02-30"},
                                    {"report", "--json", "--csv"},
                                    {"report", "extra"}}) {
        const TCliResult r = run(args);
        EXPECT_EQ(r.exitCode, 2) << Text(args.join(' '));
        EXPECT_TRUE(r.err.endsWith("Try 'kinetra-cli report --help'\n")) << Text(r.err);
    }
    // A journal that does not exist means that no show was recorded yet, so the report is empty
    // and succeeds.
    QFile::remove(journal());
    TCliResult r = run({"report"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.endsWith("\n0 shows, 00:00 in all, film time 00:00.000; 0 frames sent, 0 "
                               "not sent\n"))
        << Text(r.out);
    // This makes a folder at the journal's own path. Something is there but cannot be read as a
    // journal, which is a failure with exit code 1, unlike a missing file.
    QDir().mkpath(journal());
    r = run({"report"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("is not a regular file")) << Text(r.err);
}

TEST(ParseReportDate, DaysMinutesAndSecondsAsBounds)
{
    // The texts carry no offset and so are taken as local time, which lets the expected values
    // hold in any time zone.
    const auto at = [](const char* text) {
        return QDateTime::fromString(QString::fromUtf8(text), Qt::ISODateWithMs);
    };
    struct TCase
    {
        const char* text;
        bool until;
        QDateTime expected;
    };
    // With until set, the bound is filled up to the last millisecond of the smallest unit typed: a
    // day to 23:59:59.999, a minute to :59.999, a second to .999. Otherwise it is the first
    // instant of that unit. Spaces around the text are ignored.
    for (const TCase& c : {TCase{"2025-03-07", false, at("2025-03-07T00:00:00.000")},
                           TCase{"2025-03-07", true, at("2025-03-07T23:59:59.999")},
                           TCase{" 2025-03-07 20:15 ", true, at("2025-03-07T20:15:59.999")},
                           TCase{"2025-03-07T20:15:30", true, at("2025-03-07T20:15:30.999")},
                           TCase{"2025-03-07T20:15:30", false, at("2025-03-07T20:15:30.000")},
                           TCase{"2024-12-31", true, at("2024-12-31T23:59:59.999")}})
        EXPECT_EQ(ParseReportDate(c.text, c.until), c.expected) << c.text << " " << c.until;
    // Refused are digits left out, a 29 February in a common year, hour 24, an hour without
    // minutes and second 60.
    for (const char* bad : {"", "2025-3-7", "2025-02-29", "2025-03-07 24:00", "2025-03-07 20",
                            "2025-03-07 20:15:60", "dziś"})
        EXPECT_FALSE(ParseReportDate(bad, false)) << bad;
}

} // namespace
