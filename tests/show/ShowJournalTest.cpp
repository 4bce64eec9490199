/*
 * Checks the show journal from a single record up to a shared file. Records are turned into one
 * compact JSON line and read back, then appended to real files in temporary folders, from one
 * thread and from eight at once. Reading is expected to return the good records in order and to
 * list a numbered reason for each line it could not use, so damage in one place does not hide the
 * rest. A fixed sample record feeds the tests, which change only the fields they are about.
 */
#include "show/ShowJournal.h"

#include "support/FileWriting.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <thread>

namespace {

// The values are fixed so that the tests can look for exact text in the written line. The quotes
// inside the title force the JSON escaping to work in both directions.
TShowRecord record(TShowEnding ending, const QString& reason = QString())
{
    TShowRecord r;
    r.Scenario = "/pokazy/Demo.scr";
    r.Title = "Demo \"nocny\"";
    r.Film = "/pokazy/demo.mp4";
    r.StartedBy = TShowStart::CommandLine;
    // The 120 ms and the one-hour UTC offset are there to be lost if the date is written
    // carelessly: the line must hold "20:15:00.120+01:00".
    r.Start = QDateTime(QDate(2025, 3, 7), QTime(20, 15, 0, 120), Qt::OffsetFromUTC, 3600);
    r.End = r.Start.addMSecs(83500);
    r.FilmTime = 83480;
    r.Ending = ending;
    r.Reason = reason;
    r.FramesSent = 2087;
    r.FramesFailed = 3;
    r.OutputFailures = {"Network is unreachable", "No buffer space available"};
    return r;
}

// Compact output has no line breaks or padding, which lets a record stand as one journal line and
// lets the tests search it for exact pieces such as "framesSent":2087.
QByteArray lineOf(const TShowRecord& r)
{
    return QJsonDocument(ShowRecordToJson(r)).toJson(QJsonDocument::Compact);
}

TEST(ShowJournal, EveryKindOfRecordSurvivesItsLine)
{
    std::vector<TShowRecord> records{
        record(TShowEnding::End), record(TShowEnding::Abort),
        record(TShowEnding::EmergencyStop, "przycisk STOP"), record(TShowEnding::Signal, "SIGTERM"),
        record(TShowEnding::Error, "cannot open the film: no such file")};
    // Together the five records cover five endings, four ways of starting, a trigger's numbers and
    // an empty failure list; the first and last keep the command line as their start.
    records[1].StartedBy = TShowStart::Button;
    records[2].StartedBy = TShowStart::Trigger;
    records[2].TriggerUniverse = 3;
    records[2].TriggerChannel = 512;
    records[3].StartedBy = TShowStart::Remote;
    records[4].OutputFailures.clear();
    for (const TShowRecord& r : records) {
        QString error;
        const std::optional<TShowRecord> read =
            ShowRecordFromJson(QJsonDocument::fromJson(lineOf(r)).object(), error);
        ASSERT_TRUE(read) << error.toStdString();
        EXPECT_EQ(*read, r) << lineOf(r).constData();
    }
    // QJsonObject keeps its keys sorted, so "channel" comes before "universe" in the expected
    // text.
    const QByteArray line = lineOf(records[2]);
    for (const char* part :
         {"\"startedBy\":\"trigger\"", "\"trigger\":{\"channel\":512,\"universe\":3}",
          "\"start\":\"2025-03-07T20:15:00.120+01:00\"", "\"ending\":\"emergencyStop\"",
          "\"reason\":\"przycisk STOP\""})
        EXPECT_TRUE(line.contains(part)) << line.constData();
    EXPECT_FALSE(lineOf(records[0]).contains("\"reason\"")) << "no reason, no field";
    EXPECT_FALSE(lineOf(records[0]).contains("\"trigger\""));
}

TEST(ShowJournal, AppendsWholeLinesAndKeepsWhatWasThere)
{
    QTemporaryDir dir;
    const QString file = dir.path() + "/nowy/shows.log"; // its folder is made
    WriteFile(dir.path() + "/shows.log", "stara linia\n");
    for (const TShowEnding ending : {TShowEnding::End, TShowEnding::Signal})
        ASSERT_TRUE(AppendShowRecord(file, record(ending), nullptr));
    ASSERT_TRUE(AppendShowRecord(dir.path() + "/shows.log", record(TShowEnding::End), nullptr));

    TShowJournalRead read = ReadShowJournal(file);
    EXPECT_TRUE(read.Skipped.isEmpty());
    ASSERT_EQ(read.Records.size(), 2u);
    EXPECT_EQ(read.Records[1], record(TShowEnding::Signal));
    read = ReadShowJournal(dir.path() + "/shows.log");
    EXPECT_EQ(read.Records.size(), 1u);
    EXPECT_EQ(read.Skipped, QStringList{"line 1: not JSON (illegal value)"});
}

// One write per line to an O_APPEND descriptor: lines written at once from many writers
// never interleave.
TEST(ShowJournal, WritersAtOnceNeverMixTheirLines)
{
    QTemporaryDir dir;
    const QString file = dir.path() + "/shows.log";
    // The long reason makes each line over 3000 bytes, so that a line written in pieces would have
    // a real chance of being split by another thread.
    TShowRecord big = record(TShowEnding::Error, QString(3000, QChar('x')));
    std::vector<std::thread> writers;
    for (int w = 0; w < 8; ++w)
        writers.emplace_back([&] {
            for (int i = 0; i < 25; ++i)
                AppendShowRecord(file, big, nullptr);
        });
    // The threads use the path and the record by reference, so they must be joined before the file
    // is read and before those locals go away.
    for (std::thread& writer : writers)
        writer.join();
    const TShowJournalRead read = ReadShowJournal(file);
    EXPECT_TRUE(read.Skipped.isEmpty()) << read.Skipped.join('\n').left(300).toStdString();
    // 8 writers times 25 lines.
    EXPECT_EQ(read.Records.size(), 200u);
}

TEST(ShowJournal, DamagedLinesAreSkippedOneByOne)
{
    QTemporaryDir dir;
    const QString file = dir.path() + "/shows.log";
    const QByteArray good = lineOf(record(TShowEnding::End));
    // Each damaged line differs from the good one in a single field, so the reason reported can
    // only come from that field.
    QByteArray missingStart = good;
    missingStart.replace("\"start\"", "\"begin\"");
    QByteArray badEnding = good;
    badEnding.replace("\"ending\":\"end\"", "\"ending\":\"later\"");
    QByteArray badCount = good;
    badCount.replace("\"framesSent\":2087", "\"framesSent\":-4");
    QByteArray badDate = good;
    badDate.replace("2025-03-07T20:15:00.120", "2025-13-07T20:15:00.120");
    WriteFile(file, good + "\n" + "{\"scenario\": \n" + "[1,2]\n" + missingStart + "\n\n" +
                        badEnding + "\n" + badCount + "\n" + badDate + "\n" + good + "\n" +
                        good.left(40));
    const TShowJournalRead read = ReadShowJournal(file);
    EXPECT_EQ(read.Records.size(), 2u);
    EXPECT_EQ(read.Skipped,
              (QStringList{"line 2: not JSON (unterminated object)", "line 3: not a JSON object",
                           "line 4: \"start\" is not a text", "line 6: \"later\" is no ending",
                           "line 7: \"framesSent\" is not a whole number",
                           "line 8: \"start\" is not a date and time", "line 10: cut short"}));
}

TEST(ShowJournal, MissingAndUnwritableJournals)
{
    QTemporaryDir dir;
    const TShowJournalRead none = ReadShowJournal(dir.path() + "/shows.log");
    // A journal that does not exist yet reads as empty, without an error; a path that exists but
    // cannot be read as a file does give one.
    EXPECT_TRUE(none.Records.empty() && none.Skipped.isEmpty() && none.Error.isEmpty());
    EXPECT_FALSE(ReadShowJournal(dir.path()).Error.isEmpty()) << "a folder";

    // A plain file stands where the journal's folder would have to be, so the folder cannot be
    // made and the append must fail.
    WriteFile(dir.path() + "/plik", "");
    QString error;
    EXPECT_FALSE(
        AppendShowRecord(dir.path() + "/plik/shows.log", record(TShowEnding::End), &error));
    EXPECT_TRUE(
        error.startsWith("Cannot append to " + dir.path() + "/plik/shows.log: Not a directory"))
        << error.toStdString();
}

} // namespace
