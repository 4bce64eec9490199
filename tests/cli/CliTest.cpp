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
    for (const char* command : {"validate"})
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
    testing::Values(TUsageCase{"no command", {}, "no command"},
                    TUsageCase{"unknown command", {"play-all"}, "unknown command play-all"},
                    TUsageCase{"no file", {"validate"}, "one scenario file"},
                    TUsageCase{"two files", {"validate", "a.scr", "b.scr"}, "one scenario file"},
                    TUsageCase{"unknown option", {"validate", "--fast", "a.scr"}, "--fast"}));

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

} // namespace
