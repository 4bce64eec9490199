// The channel map on the command line: the data folder's by default, another one named, or
// none; its rules in frame and export, its findings in validate.

#include "CliRunner.h"
#include "support/FileWriting.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Wraps entries in a complete document, so the tests state only the elements they are about.
QByteArray channelsXml(const QByteArray& entries)
{
    return "<?xml version=\"1.0\"?><Channels>" + entries + "</Channels>";
}

// The values are raw XML and are not escaped, so a caller can pass several elements at once or an
// empty string for an entry that holds just its channel number.
QByteArray entry(int channel, const char* values)
{
    return "<Channel><DmxChannel>" + QByteArray::number(channel) + "</DmxChannel>" + values +
           "</Channel>";
}

// Runs kinetra-cli with a data folder of its own, where channels.xml is the default map.
class ChannelMapCli : public testing::Test
{
protected:
    QTemporaryDir m_home;
    // The lower folders have to match the path the command looks up below XDG_DATA_HOME, which
    // run() sets to the "data" part of this one.
    QString dataFolder() const { return m_home.path() + "/data/Brevon/Kinetra/"; }
    // Replaces the map a test wrote before, so one test can run the command against several maps
    // in turn.
    void writeDefaultMap(const QByteArray& content)
    {
        WriteFile(dataFolder() + "channels.xml", content);
    }
    TCliResult run(const QStringList& args)
    {
        // The environment is changed only for the child process, before it starts. That keeps a
        // channel map in the developer's own data folder from changing the results.
        return RunCli(args, [this](QProcess& process) {
            QProcessEnvironment env = process.processEnvironment();
            env.insert("XDG_DATA_HOME", m_home.path() + "/data");
            process.setProcessEnvironment(env);
        });
    }
    QString show = CliFixture("show.scr");
};

// The fixture's channel 1 rises 0 -> 200 over 0..1000 ms: fed 300 ms early it carries at
// t what the plain evaluation gives at t + 300.
TEST_F(ChannelMapCli, LeadTimeFeedsAChannelItsLaterValue)
{
    writeDefaultMap(channelsXml(entry(1, "<LeadTime>300</LeadTime>")));
    // 700 + 300 reaches exactly 1000 ms, where the section still gives 200, and 701 is the first
    // time that looks past its end.
    for (const char* t : {"0", "500", "700", "701"}) {
        const QString later = QString::number(QString(t).toInt() + 300);
        // The reference value is taken from the command itself, without a map and 300 ms later, so
        // the test doesn't repeat the ramp's arithmetic.
        const QStringList plain =
            run({"frame", show, "--at", later, "--no-channel-map", "--format", "csv"})
                .out.split(',');
        // In the CSV form the first field is channel 1, hence value(0).
        const TCliResult r = run({"frame", show, "--at", t, "--format", "csv"});
        ASSERT_EQ(r.exitCode, 0) << Text(r.err);
        EXPECT_EQ(r.out.split(',').value(0), plain.value(0)) << "at " << t;
    }
    // Channel 1 carries its value of 800 ms, 200 * 800 / 1000 = 160. The others have no lead time
    // and keep their values of 500 ms.
    EXPECT_EQ(run({"frame", show, "--at", "500"}).out, "1=160\n3=66\n10=52\n11=18\n");
    // Export applies the same shift to each row: 600 shows the value of 900 ms (180), 700 that of
    // 1000 ms (200), and 800 looks at 1100 ms, past the end, so 0.
    EXPECT_EQ(
        run({"export", show, "--channels", "1", "--from", "600", "--to", "800", "--step", "100"})
            .out,
        "time,ch1\n600,180\n700,200\n800,0\n");
}

TEST_F(ChannelMapCli, RestValuesAndLimitsShapeTheFrame)
{
    // The entries are out of channel order on purpose of no rule: the frame is still printed by
    // channel number. Channels 10 and 11 form one 16-bit value with the low byte first, so a limit
    // of 16 on channel 11 and none on 10 allows at most 16 * 256 + 255 = 0x10FF.
    writeDefaultMap(channelsXml(entry(20, "<RestValue>77</RestValue>") +
                                entry(1, "<RestValue>5</RestValue><MaxValue>150</MaxValue>") +
                                entry(11, "<MaxValue>16</MaxValue>")));
    // 0x1234 on channels 10-11 is above 0x10FF: the pair goes to its limits.
    EXPECT_EQ(run({"frame", show, "--at", "500"}).out, "1=100\n3=66\n10=255\n11=16\n20=77\n");
    // Channel 1 would be 180 here and is cut to its limit of 150. Its rest value of 5 plays no
    // part while a section drives it.
    EXPECT_EQ(run({"frame", show, "--at", "900"}).out, "1=150\n10=255\n11=16\n20=77\n");
    EXPECT_EQ(run({"frame", show, "--at", "1600"}).out, "1=5\n20=77\n")
        << "channels nothing drives carry their rest values";
    // The same time without the map prints nothing, which shows that both values above came from
    // the map and not from the scenario.
    EXPECT_EQ(run({"frame", show, "--at", "1600", "--no-channel-map"}).out, "");
}

// Goes through the ways to pick a map, then the ways a map can fail: missing, unreadable, or
// readable with a bad value. The first two stop the command, the third only warns.
TEST_F(ChannelMapCli, ChoosingTheMap)
{
    writeDefaultMap(channelsXml(entry(30, "<RestValue>1</RestValue>")));
    const QString other = m_home.path() + "/other.xml";
    WriteFile(other, channelsXml(entry(31, "<RestValue>2</RestValue>")));
    // At 5000 ms the scenario drives nothing, so the output holds the map's rest values alone and
    // tells which map was used.
    EXPECT_EQ(run({"frame", show, "--at", "5000"}).out, "30=1\n");
    // A named map replaces the default one and isn't merged with it: channel 30 is gone.
    EXPECT_EQ(run({"frame", show, "--at", "5000", "--channel-map", other}).out, "31=2\n");
    EXPECT_EQ(run({"frame", show, "--at", "5000", "--no-channel-map"}).out, "");

    // Contradictory options are a usage error, exit code 2, while a map file that can't be used
    // gives 1.
    TCliResult r = run({"frame", show, "--at", "0", "--channel-map", other, "--no-channel-map"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains("exclude each other")) << Text(r.err);
    // A map asked for by name has to exist. Nothing may reach standard output, so a script can't
    // mistake a partial table for a result.
    r = run({"export", show, "--channel-map", m_home.path() + "/none.xml"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("no such channel map")) << Text(r.err);
    EXPECT_TRUE(r.out.isEmpty());

    // Well-formed up to the point where it breaks off, like a file whose writing was interrupted.
    writeDefaultMap("<Channels><Channel>");
    r = run({"frame", show, "--at", "0"});
    EXPECT_EQ(r.exitCode, 1) << "a damaged map is never half applied";
    EXPECT_TRUE(r.err.contains("cannot read the channel map")) << Text(r.err);
    EXPECT_TRUE(r.err.contains("--no-channel-map")) << Text(r.err);
    // The option named in the message does work: the damaged default map is then no obstacle.
    EXPECT_EQ(run({"frame", show, "--at", "0", "--no-channel-map"}).exitCode, 0);

    // A value out of range costs only that value. The rest value falls back to 0, and as the text
    // form leaves out channels at 0, the output is empty although the command succeeds.
    writeDefaultMap(channelsXml(entry(30, "<RestValue>300</RestValue>")));
    r = run({"frame", show, "--at", "5000"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(r.err.contains("warning: " + dataFolder() +
                               "channels.xml: channel 30: RestValue 300 is outside 0-255, 0 used"))
        << Text(r.err);
}

// --to 0 limits the export to the row at 0 ms, since the header is what matters here.
TEST_F(ChannelMapCli, ExportNamesTheMappedChannels)
{
    writeDefaultMap(channelsXml(entry(1, "<Name>Światło</Name>") + entry(3, "<Name/>") +
                                entry(10, "<Name>Fotel \"A\", przód</Name>")));
    const TCliResult r = run({"export", show, "--to", "0"});
    EXPECT_EQ(r.exitCode, 0) << Text(r.err);
    // An empty name leaves the plain "ch3", and so does having no entry, as for ch11. The name
    // with quotes and a comma is quoted as CSV wants it, with inner quotes doubled.
    EXPECT_EQ(r.out, "time,ch1 Światło,ch3,\"ch10 Fotel \"\"A\"\", przód\",ch11\n0,0,0,0,0\n");
}

TEST_F(ChannelMapCli, ValidateReportsTheMap)
{
    // The scenario is copied so that its film can be put beside it; with the film in place, any
    // warning comes from the channel map.
    const QString clean = m_home.path() + "/clean.scr";
    QFile::copy(CliFixture("clean.scr"), clean);
    WriteFile(m_home.path() + "/film.mp4", ""); // the film it names, so that it has no warning
    // No default map has been written yet, and that is no finding: --strict would turn a warning
    // into exit code 1.
    TCliResult r = run({"validate", clean, "--strict"});
    EXPECT_EQ(r.exitCode, 0) << Text(r.out);
    EXPECT_TRUE(r.out.contains("channel map: (none)\n")) << Text(r.out);

    // The first entry has two bad values but is kept with the replacements; the second has a
    // channel number outside 1-512 and is left out whole. That makes three warnings.
    writeDefaultMap(
        channelsXml(entry(4, "<MaxValue>999</MaxValue><OnPause>off</OnPause>") + entry(600, "")));
    r = run({"validate", clean, "--strict"});
    EXPECT_EQ(r.exitCode, 1);
    const QString map = dataFolder() + "channels.xml";
    EXPECT_TRUE(r.out.contains("channel map: " + map + "\n")) << Text(r.out);
    for (const char* warning :
         {"channel 4: MaxValue 999 is outside 0-255, 255 used",
          "channel 4: OnPause \"off\" is neither \"hold\" nor \"rest\", \"hold\" used",
          "entry 2 left out: DmxChannel \"600\" is not a channel 1-512"})
        EXPECT_TRUE(r.out.contains("warning: channel map " + map + ": " + QString(warning) + "\n"))
            << Text(r.out);
    // Without the map its findings vanish too, so the strict check passes again.
    EXPECT_EQ(run({"validate", clean, "--strict", "--no-channel-map"}).exitCode, 0);

    // For validate an unreadable map is a warning and, without --strict, the exit code stays 0.
    // The frame command refuses the same kind of file with 1.
    writeDefaultMap("<Channels>");
    r = run({"validate", clean, "--json"});
    EXPECT_EQ(r.exitCode, 0);
    const QJsonObject object = QJsonDocument::fromJson(r.out.toUtf8()).object();
    // The path is reported even though the map could not be read, so the reader of the JSON knows
    // which file is meant.
    EXPECT_EQ(object["channelMap"].toString(), map);
    EXPECT_TRUE(object["warnings"].toArray().last().toString().startsWith(
        "cannot read the channel map: XML error in " + map))
        << Text(r.out);
    EXPECT_TRUE(
        run({"validate", clean, "--json", "--no-channel-map"}).out.contains("\"channelMap\":null"));
}

} // namespace
