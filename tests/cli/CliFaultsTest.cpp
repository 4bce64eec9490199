// What kinetra-cli does when the machine, not the user, is at fault: a full output, a FIFO
// where a scenario should be, sections the reader has to leave out, no terminal to read.

#include "CliRunner.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

struct TFullOutputCase
{
    const char* name;
    QStringList args;
};

class CliFullOutput : public testing::TestWithParam<TFullOutputCase>
{
};

TEST_P(CliFullOutput, WriteErrorIsAFailureWithTheReason)
{
    QStringList args = GetParam().args;
    args.insert(1, CliFixture("show.scr"));
    const TCliResult r =
        RunCli(args, [](QProcess& process) { process.setStandardOutputFile("/dev/full"); });
    EXPECT_EQ(r.exitCode, 1) << Text(r.err);
    EXPECT_TRUE(r.err.contains("cannot write to standard output: No space left on device"))
        << Text(r.err);
}

INSTANTIATE_TEST_SUITE_P(Commands, CliFullOutput,
                         testing::Values(TFullOutputCase{"frame", {"frame", "--at", "1500"}},
                                         TFullOutputCase{"export", {"export", "--step", "10"}},
                                         TFullOutputCase{"validate", {"validate"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The tool's own texts are output too: into a full disk they fail the same way.
TEST(CliFaults, HelpAndVersionIntoAFullOutputFailWithTheReason)
{
    for (const QStringList& args :
         {QStringList{"--help"}, QStringList{"-h"}, QStringList{"--version"}, QStringList{"-V"},
          QStringList{"play", "--help"}}) {
        SCOPED_TRACE(Text(args.join(' ')));
        const TCliResult r =
            RunCli(args, [](QProcess& process) { process.setStandardOutputFile("/dev/full"); });
        EXPECT_EQ(r.exitCode, 1) << Text(r.err);
        EXPECT_TRUE(r.err.contains("cannot write to standard output: No space left on device"))
            << Text(r.err);
    }
}

TEST(CliFaults, DroppedSectionsAreWarningsNamingTrackAndPlace)
{
    const TCliResult r = RunCli({"validate", CliFixture("dropped.scr")});
    EXPECT_EQ(r.exitCode, 0) << Text(r.err);
    EXPECT_TRUE(r.out.contains("sections: 2\n")) << Text(r.out);
    for (const char* expected :
         {"warning: track 1, section 2 left out: its start or end is missing",
          "warning: track 2, section 1 left out: its start or end",
          "warning: track 2, section 2 left out: its start or end"})
        EXPECT_TRUE(r.out.contains(expected)) << expected << "\n" << Text(r.out);
    EXPECT_TRUE(r.out.contains("warnings: 3\n")) << Text(r.out);
}

TEST(CliFaults, FifoGivenAsScenarioIsRefusedAtOnce)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("show.scr");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const TCliResult r = RunCli({"validate", fifo});
    EXPECT_EQ(r.exitCode, 1) << Text(r.err);
    EXPECT_TRUE(r.err.contains("is not a regular file")) << Text(r.err);
}

TEST(CliFaults, StartPausedWithoutATerminalIsRefused)
{
    const TCliResult r = RunCli(
        {"play", CliFixture("show.scr"), "--dest", "127.0.0.2", "--headless", "--start-paused"},
        [](QProcess& process) { process.setStandardInputFile("/dev/null"); });
    EXPECT_EQ(r.exitCode, 2) << Text(r.err);
    EXPECT_TRUE(r.err.contains("--start-paused needs a terminal")) << Text(r.err);
}

} // namespace
