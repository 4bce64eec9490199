#include "CliRunner.h"
#include "support/FileWriting.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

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

// One line saying what is wrong, then where the help is: the command's own when one is named.
TEST_P(CliUsage, BadArgumentsExitWithTwo)
{
    const TUsageCase& c = GetParam();
    const TCliResult r = RunCli(c.args);
    EXPECT_EQ(r.exitCode, 2) << c.name;
    const QStringList lines = r.err.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << Text(r.err);
    EXPECT_TRUE(lines[0].startsWith("kinetra-cli: ")) << Text(r.err);
    EXPECT_TRUE(lines[0].contains(c.error)) << Text(r.err);
    const bool known = !c.args.isEmpty() && c.args[0] != "play-all";
    EXPECT_EQ(lines[1], known ? "Try 'kinetra-cli " + c.args[0] + " --help'"
                              : QString("Try 'kinetra-cli --help'"));
    EXPECT_TRUE(r.out.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliUsage,
    testing::Values(
        TUsageCase{"no command", {}, "no command"},
        TUsageCase{"unknown command", {"play-all"}, "unknown command play-all"},
        TUsageCase{"no file", {"validate"}, "one scenario file"},
        TUsageCase{"two files", {"validate", "a.scr", "b.scr"}, "one scenario file"},
        TUsageCase{"unknown option", {"validate", "--fast", "a.scr"}, "'fast'"},
        TUsageCase{"option after --", {"validate", "a.scr", "--", "--strict"}, "one scenario"},
        TUsageCase{"frame without time", {"frame", "a.scr"}, "--at"},
        TUsageCase{"frame bad time", {"frame", "a.scr", "--at", "1.5"}, "1.5"},
        TUsageCase{"frame negative time", {"frame", "a.scr", "--at", "-3"}, "-3"},
        TUsageCase{"frame value missing", {"frame", "a.scr", "--at"}, "Missing value"},
        TUsageCase{"frame bad clock", {"frame", "a.scr", "--at", "1:75"}, "1:75"},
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
          QString("warning: track 1: sections 1 (00:00.000-00:01.000) and 2 "
                  "(00:00.500-00:01.500) overlap"),
          QString("warning: track 3, section 1: point 3 at 00:00.400 lies outside the pattern "
                  "(00:00.000-00:00.300)"),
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
    // In English, the reader's message included.
    const QString err = RunCli({"validate", dir.path() + "/broken.scr"}).err;
    EXPECT_TRUE(err.contains("kinetra-cli: cannot read the file\n")) << Text(err);
    EXPECT_FALSE(err.contains(QRegularExpression("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]"))) << Text(err);
}

// Another program's XML document reads as an empty scenario, but it is none.
TEST(CliValidate, ADocumentThatIsNoScenarioExitsWithOne)
{
    QTemporaryDir dir;
    const QString file = dir.path() + "/effects.scr";
    WriteFile(file, "<?xml version=\"1.0\"?><Effects><Effect/></Effects>");
    const TCliResult r = RunCli({"validate", file});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("not a scenario: its root element is <Effects>")) << Text(r.err);
    EXPECT_TRUE(r.out.isEmpty());
}

// Items the reader leaves out are warnings; --strict turns any warning into exit 1, --json
// gives the same findings as one object.
TEST(CliValidate, StrictAndJson)
{
    QTemporaryDir dir;
    const QString file = dir.path() + "/dropped.scr";
    WriteFile(file, "<Scenario><Indicators><Indicator><Time>-4</Time></Indicator></Indicators>"
                    "<TimeLinePanels><TimeLinePanel><Sections>"
                    "<Section><StartPosition>-1</StartPosition><EndPosition>9</EndPosition>"
                    "</Section>"
                    "<Section><StartPosition>0</StartPosition><EndPosition>9</EndPosition>"
                    "<DmxChannel>1</DmxChannel><PointList><Point><Position>-2</Position>"
                    "<Value>1</Value></Point></PointList></Section>"
                    "</Sections></TimeLinePanel></TimeLinePanels></Scenario>");
    const QStringList expected = {
        "indicator 1 left out: its time is missing, negative or beyond 32 bits",
        "track 1, section 1 left out: its start or end is missing, negative or beyond 32 bits",
        "track 1, section 2, point 1 left out: its position is missing, negative or beyond 32 "
        "bits"};
    TCliResult r = RunCli({"validate", file});
    EXPECT_EQ(r.exitCode, 0) << Text(r.err);
    for (const QString& warning : expected)
        EXPECT_TRUE(r.out.contains("warning: " + warning + "\n")) << Text(r.out);
    EXPECT_TRUE(r.out.endsWith("warnings: 3\n")) << Text(r.out);

    EXPECT_EQ(RunCli({"validate", "--strict", file}).exitCode, 1);
    r = RunCli({"validate", file, "--json", "--strict"});
    EXPECT_EQ(r.exitCode, 1);
    const QJsonObject object = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(object.value("file").toString(), file);
    EXPECT_EQ(object.value("tracks").toInt(), 1);
    EXPECT_EQ(object.value("sections").toInt(), 1);
    EXPECT_EQ(object.value("points").toInt(), 0);
    EXPECT_EQ(object.value("warnings").toVariant().toStringList(), expected);

    QFile::copy(CliFixture("clean.scr"), dir.path() + "/clean.scr");
    WriteFile(dir.path() + "/film.mp4", "");
    EXPECT_EQ(RunCli({"validate", "--strict", dir.path() + "/clean.scr"}).exitCode, 0);
    // A missing film is a warning.
    QFile::remove(dir.path() + "/film.mp4");
    EXPECT_EQ(RunCli({"validate", "--strict", dir.path() + "/clean.scr"}).exitCode, 1);
}

// Sections of different tracks on one channel at one time; a muted track drives nothing.
TEST(CliValidate, ListsSectionsThatDriveOneChannelAtOnce)
{
    QTemporaryDir dir;
    const auto section = [](int start, int end, int channel, int width, const char* name) {
        return QStringLiteral("<Section><StartPosition>%1</StartPosition><EndPosition>%2"
                              "</EndPosition><EfectName>%5</EfectName><DmxChannel>%3</DmxChannel>"
                              "<DmxChannelWidth>%4</DmxChannelWidth></Section>")
            .arg(start)
            .arg(end)
            .arg(channel)
            .arg(width)
            .arg(name);
    };
    const auto track = [](const QString& sections, bool mute = false) {
        return QStringLiteral("<TimeLinePanel><Mute>%1</Mute><Sections>%2</Sections>"
                              "</TimeLinePanel>")
            .arg(mute ? 1 : 0)
            .arg(sections);
    };
    const QString file = dir.path() + "/konflikt.scr";
    WriteFile(file, ("<Scenario><TimeLinePanels>" + track(section(0, 1000, 5, 1, "Wiatr")) +
                     track(section(0, 5000, 5, 1, "Cisza"), true) +
                     track(section(500, 1500, 4, 2, "Fotele") + section(2000, 2100, 9, 1, "")) +
                     "</TimeLinePanels></Scenario>")
                        .toUtf8());
    const QString conflict = "channel 5: track 1, section 1 \"Wiatr\" and track 3, section 1 "
                             "\"Fotele\" both drive it 00:00.500-00:01.000; the latter is sent";
    TCliResult r = RunCli({"validate", file, "--strict"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.contains("\nwarning: " + conflict + "\nwarnings: 1\n")) << Text(r.out);
    r = RunCli({"validate", file, "--json"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(QJsonDocument::fromJson(r.out.toUtf8()).object()["warnings"].toArray(),
              QJsonArray{conflict});
}

TEST(Cli, VersionAndShortHelp)
{
    for (const char* option : {"--version", "-V"}) {
        const TCliResult r = RunCli({option});
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_TRUE(r.out.startsWith("kinetra-cli ")) << Text(r.out);
    }
    const TCliResult r = RunCli({"validate", "-h"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.startsWith("usage: kinetra-cli validate")) << Text(r.out);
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

    // A clock time is the same time; a repeated option takes its last value.
    EXPECT_EQ(RunCli({"frame", file, "--at", "00:00.5"}).out, "1=100\n3=66\n10=52\n11=18\n");
    EXPECT_EQ(RunCli({"frame", file, "--at", "9", "--at=0:0.500"}).out,
              "1=100\n3=66\n10=52\n11=18\n");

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
