#include "CliRunner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

std::string Text(const QString& s)
{
    return s.toStdString();
}

TEST(Cli, HelpListsTheSubcommands)
{
    const TCliResult r = RunCli({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    for (const char* command : {"validate", "frame", "export"})
        EXPECT_TRUE(r.out.contains(QString("  ") + command)) << Text(r.out);
}

struct TUsageCase
{
    const char* name;
    QStringList args;
    const char* error;
};

void PrintTo(const TUsageCase& c, std::ostream* os)
{
    *os << c.name;
}

class CliUsage : public testing::TestWithParam<TUsageCase>
{
};

TEST_P(CliUsage, BadArgumentsExitWithTwo)
{
    const TUsageCase& c = GetParam();
    const TCliResult r = RunCli(c.args);
    EXPECT_EQ(r.exitCode, 2) << c.name;
    EXPECT_TRUE(r.err.contains(c.error)) << Text(r.err);
    EXPECT_TRUE(r.err.contains("usage:")) << Text(r.err);
    EXPECT_TRUE(r.out.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliUsage,
    testing::Values(
        TUsageCase{"no command", {}, "no command"},
        TUsageCase{"unknown command", {"play-all"}, "unknown command play-all"},
        TUsageCase{"no file", {"validate"}, "one scenario file"},
        TUsageCase{"two files", {"validate", "a.scr", "b.scr"}, "one scenario file"},
        TUsageCase{"unknown option", {"validate", "--fast", "a.scr"}, "--fast"},
        TUsageCase{"frame without time", {"frame", "a.scr"}, "--at"},
        TUsageCase{"frame bad time", {"frame", "a.scr", "--at", "1.5"}, "1.5"},
        TUsageCase{"frame negative time", {"frame", "a.scr", "--at", "-3"}, "-3"},
        TUsageCase{"frame value missing", {"frame", "a.scr", "--at"}, "needs a value"},
        TUsageCase{"frame twice", {"frame", "a.scr", "--at", "1", "--at=2"}, "twice"},
        TUsageCase{"frame format", {"frame", "a.scr", "--at", "0", "--format", "xml"}, "xml"},
        TUsageCase{"export zero step", {"export", "a.scr", "--step", "0"}, "--step"},
        TUsageCase{"export reversed", {"export", "a.scr", "--from", "9", "--to", "1"}, "before"},
        TUsageCase{"export channel 513", {"export", "a.scr", "--channels", "1-513"}, "1-513"},
        TUsageCase{"export channel range", {"export", "a.scr", "--channels", "8-2"}, "8-2"}));

TEST(CliValidate, SummarisesAndWarns)
{
    const TCliResult r = RunCli({"validate", CliFixture("show.scr")});
    EXPECT_EQ(r.exitCode, 0) << Text(r.err);
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    const QString folder = QDir::cleanPath(CliFixture("."));
    for (const QString& expected :
         {QString("title: Pokaz próbny"), "left video: " + folder + "/film.mp4",
          QString("tracks: 3 (1 muted)"), QString("sections: 5"), QString("points: 10"),
          QString("indicators: 2"), "warning: left video does not exist: " + folder + "/film.mp4",
          QString("warning: track 1, section 3: channels 512-513 fall outside 1-512, the section "
                  "is not sent"),
          QString("warning: track 1: sections 1 (0-1000 ms) and 2 (500-1500 ms) overlap"),
          QString("warning: track 3, section 1: point 3 at 400 ms lies outside the pattern "
                  "(0-300 ms)"),
          QString("warnings: 4")})
        EXPECT_TRUE(lines.contains(expected)) << Text(expected) << "\n" << Text(r.out);
}

TEST(CliValidate, CleanScenarioHasNoWarnings)
{
    QTemporaryDir dir;
    QFile::copy(CliFixture("clean.scr"), dir.path() + "/clean.scr");
    QFile film(dir.path() + "/film.mp4");
    ASSERT_TRUE(film.open(QIODevice::WriteOnly));
    film.close();
    const TCliResult r = RunCli({"validate", dir.path() + "/clean.scr"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.endsWith("warnings: 0\n")) << Text(r.out);
}

TEST(CliValidate, UnreadableInputExitsWithOne)
{
    QTemporaryDir dir;
    QFile broken(dir.path() + "/broken.scr");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("<Scenario><Title>x</Scenario>");
    broken.close();
    for (const QString& file :
         {dir.path() + "/missing.scr", dir.path() + "/broken.scr", dir.path()}) {
        const TCliResult r = RunCli({"validate", file});
        EXPECT_EQ(r.exitCode, 1) << Text(file);
        EXPECT_TRUE(r.err.contains("kinetra-cli:")) << Text(r.err);
        EXPECT_TRUE(r.out.isEmpty());
    }
    EXPECT_TRUE(
        RunCli({"validate", dir.path() + "/broken.scr"}).err.contains("Błąd odczytu pliku"));
}

// The fixture's values at 500 ms (muted track left out): stretch rising on channel 1,
// copy mode on channel 3, a two-byte value 0x1234 on channels 10-11.
TEST(CliFrame, PrintsTheChannelsInEveryFormat)
{
    const QString file = CliFixture("show.scr");
    TCliResult r = RunCli({"frame", file, "--at", "500"});
    EXPECT_EQ(r.exitCode, 0) << Text(r.err);
    EXPECT_EQ(r.out, "1=100\n3=66\n10=52\n11=18\n");

    QStringList values(512, "0");
    values[0] = "100", values[2] = "66", values[9] = "52", values[10] = "18";
    r = RunCli({"frame", file, "--at=500", "--format", "csv"});
    EXPECT_EQ(r.out, values.join(',') + "\n");
    r = RunCli({"frame", file, "--format", "json", "--at", "500"});
    EXPECT_EQ(r.out, "{\"time\":500,\"channels\":[" + values.join(',') + "]}\n");

    r = RunCli({"frame", file, "--at", "99999"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(RunCli({"frame", CliFixture("none.scr"), "--at", "0"}).exitCode, 1);
}

TEST(CliExport, DefaultsCoverTheScenarioAndItsChannels)
{
    const TCliResult r = RunCli({"export", CliFixture("show.scr"), "--step", "250"});
    EXPECT_EQ(r.exitCode, 0) << Text(r.err);
    EXPECT_EQ(r.out, "time,ch1,ch3,ch10,ch11\n"
                     "0,0,0,0,0\n"
                     "250,50,30,0,0\n"
                     "500,100,66,52,18\n"
                     "750,150,30,52,18\n"
                     "1000,200,0,52,18\n"
                     "1250,0,0,52,18\n"
                     "1500,0,0,52,18\n");
    const QStringList rows =
        RunCli({"export", CliFixture("show.scr")}).out.split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(rows.size(), 1 + 1700 / 40 + 1); // 0 .. 1680 every 40 ms
}

TEST(CliExport, ChosenRangeAndChannels)
{
    const TCliResult r = RunCli({"export", CliFixture("show.scr"), "--channels", "11,1-2,2",
                                 "--from", "900", "--to", "1020", "--step", "60"});
    EXPECT_EQ(r.exitCode, 0) << Text(r.err);
    EXPECT_EQ(r.out, "time,ch11,ch1,ch2\n900,18,180,0\n960,18,192,0\n1020,18,0,0\n");
}

} // namespace
