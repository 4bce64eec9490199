/*
 * Checks how the channel map is written to XML and read back, and what the reader does with input
 * it cannot use. A bad value costs only that value and a bad entry only that entry, each with a
 * line in the report, while a file that is not well formed fails as a whole and leaves the map
 * empty. The fixture gives the tests a folder and a helper that wraps entries in a root element
 * and expects the read to succeed.
 */
#include "scenario/ChannelMap.h"
#include "SectionBuilder.h"
#include "TestEnvironment.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class ChannelMapTest : public testing::Test
{
protected:
    // Must stay above m_file, which is built from it.
    QString m_folder = NewTestFolder();
    QString m_file = m_folder + "/channels.xml";

    TChannelMap read(const QByteArray& entries, TChannelMapReport& report)
    {
        WriteFile(m_file, "<?xml version=\"1.0\"?><Channels>" + entries + "</Channels>");
        TChannelMap map;
        EXPECT_TRUE(ReadChannelMap(m_file, map, report));
        return map;
    }
};

TEST_F(ChannelMapTest, RoundTripKeepsEveryFieldInChannelOrder)
{
    // Listed as 12, 5, 512 to show that the map comes back sorted by channel. The first name holds
    // markup characters, quotes and Polish letters, which have to survive XML escaping and text
    // encoding.
    const TChannelMap written{
        {12, "Fotele <przód> & \"tył\"", 128, 200, 300, TPauseRule::Rest},
        {5, "Wiatr", 0, 255, 0, TPauseRule::Hold},
        {512, "", 255, 255, 2000, TPauseRule::Hold},
    };
    TFileError error;
    ASSERT_TRUE(WriteChannelMap(m_file, written, error)) << error.message.toStdString();
    // This local hides the fixture's read helper, so the test calls ReadChannelMap directly; the
    // helper would also overwrite the file just written.
    TChannelMap read;
    TChannelMapReport report;
    ASSERT_TRUE(ReadChannelMap(m_file, read, report));
    EXPECT_TRUE(report.Problems.isEmpty()) << report.Problems.join('\n').toStdString();
    EXPECT_EQ(read, (TChannelMap{written[1], written[0], written[2]}));
    EXPECT_EQ(FindChannel(read, 12)->Name, written[0].Name);
    EXPECT_EQ(FindChannel(read, 13), nullptr);
}

TEST_F(ChannelMapTest, MissingValuesTakeTheirDefaults)
{
    TChannelMapReport report;
    // The first entry leaves the elements out and the second has them empty. Both count as not
    // set, so they take defaults without a report, and the spaces around 8 are ignored.
    const TChannelMap map = read("<Channel><DmxChannel>7</DmxChannel></Channel>"
                                 "<Channel><DmxChannel> 8 </DmxChannel><Name/><RestValue/>"
                                 "<OnPause></OnPause></Channel>",
                                 report);
    EXPECT_EQ(map, (TChannelMap{{7, "", 0, 255, 0, TPauseRule::Hold},
                                {8, "", 0, 255, 0, TPauseRule::Hold}}));
    EXPECT_TRUE(report.Problems.isEmpty());
}

struct TBadValueCase
{
    const char* element; // inside a Channel of DmxChannel 5
    const char* problem;
    TChannelSettings expected;
};

TEST_F(ChannelMapTest, BadValuesTakeTheirDefaultsAndAreReported)
{
    // An out-of-range value falls back to its default, not to the nearest bound: RestValue 256
    // becomes 0, not 255. 99999999999 does not fit a 32-bit integer and is reported as not a
    // number instead of out of range. OnPause is case-sensitive, so "Rest" is refused. In the last
    // case the bad OnPause does not disturb the MaxValue of 100 beside it.
    const TBadValueCase cases[] = {
        {"<RestValue>256</RestValue>", "channel 5: RestValue 256 is outside 0-255, 0 used",
         MakeChannel(5)},
        {"<RestValue>-1</RestValue>", "channel 5: RestValue -1 is outside 0-255, 0 used",
         MakeChannel(5)},
        {"<MaxValue>300</MaxValue>", "channel 5: MaxValue 300 is outside 0-255, 255 used",
         MakeChannel(5)},
        {"<MaxValue>wysoko</MaxValue>", "channel 5: MaxValue \"wysoko\" is not a number, 255 used",
         MakeChannel(5)},
        {"<LeadTime>2001</LeadTime>", "channel 5: LeadTime 2001 is outside 0-2000, 0 used",
         MakeChannel(5)},
        {"<LeadTime>12ms</LeadTime>", "channel 5: LeadTime \"12ms\" is not a number, 0 used",
         MakeChannel(5)},
        {"<LeadTime>99999999999</LeadTime>",
         "channel 5: LeadTime \"99999999999\" is not a number, 0 used", MakeChannel(5)},
        {"<OnPause>Rest</OnPause>",
         "channel 5: OnPause \"Rest\" is neither \"hold\" nor \"rest\", \"hold\" used",
         MakeChannel(5)},
        {"<OnPause>stop</OnPause><MaxValue>100</MaxValue>",
         "channel 5: OnPause \"stop\" is neither \"hold\" nor \"rest\", \"hold\" used",
         MakeChannel(5, "", 0, 100)},
    };
    for (const TBadValueCase& c : cases) {
        // A new report for each case, so the comparison below sees that case's problem alone.
        TChannelMapReport report;
        const TChannelMap map = read(
            QByteArray("<Channel><DmxChannel>5</DmxChannel>") + c.element + "</Channel>", report);
        EXPECT_EQ(map, TChannelMap{c.expected}) << c.element;
        EXPECT_EQ(report.Problems, QStringList{c.problem}) << c.element;
    }
}

TEST_F(ChannelMapTest, EntriesWithoutAChannelOrForATakenOneAreLeftOut)
{
    TChannelMapReport report;
    // Entries are numbered from 1 in file order, and the XML comment does not take a number, which
    // makes the second entry for channel 9 number 6. The first entry for a channel is the one
    // kept.
    const TChannelMap map = read("<Channel><Name>bez kanału</Name></Channel>"
                                 "<Channel><DmxChannel>0</DmxChannel></Channel>"
                                 "<Channel><DmxChannel>513</DmxChannel></Channel>"
                                 "<Channel><DmxChannel>x</DmxChannel></Channel>"
                                 "<Channel><DmxChannel>9</DmxChannel><Name>a</Name></Channel>"
                                 "<!-- uwaga -->"
                                 "<Channel><DmxChannel>9</DmxChannel><Name>b</Name></Channel>"
                                 "<Kanal><DmxChannel>3</DmxChannel></Kanal>",
                                 report);
    // Channel 3 comes last in the file but first in the map, because the result is ordered by
    // channel.
    EXPECT_EQ(map, (TChannelMap{MakeChannel(3), MakeChannel(9, "a")}))
        << "any element name is an entry";
    EXPECT_EQ(report.Problems,
              (QStringList{"entry 1 left out: DmxChannel \"\" is not a channel 1-512",
                           "entry 2 left out: DmxChannel \"0\" is not a channel 1-512",
                           "entry 3 left out: DmxChannel \"513\" is not a channel 1-512",
                           "entry 4 left out: DmxChannel \"x\" is not a channel 1-512",
                           "entry 6 left out: channel 9 has an entry already"}));
}

TEST_F(ChannelMapTest, AMissingFileIsAnEmptyMapADamagedOneAFailure)
{
    // The map starts with an entry so that finding it empty afterwards proves the read cleared it,
    // not that nothing was ever there.
    TChannelMap map{MakeChannel(4)};
    TChannelMapReport report;
    EXPECT_TRUE(ReadChannelMap(m_folder + "/none.xml", map, report));
    EXPECT_TRUE(map.empty());

    // One text closes the root while Channel is still open, the other ends before the root is
    // closed. Both contain a complete DmxChannel 5, yet no part of it may reach the map.
    for (const QByteArray& damaged :
         {QByteArray("<Channels><Channel><DmxChannel>5</DmxChannel></Channels>"),
          QByteArray("<Channels><Channel><DmxChannel>5</DmxChannel></Channel>")}) {
        WriteFile(m_file, damaged);
        map = {MakeChannel(4)};
        EXPECT_FALSE(ReadChannelMap(m_file, map, report)) << damaged.constData();
        EXPECT_TRUE(map.empty());
        EXPECT_TRUE(report.Error.message.contains("channels.xml"))
            << report.Error.message.toStdString();
        EXPECT_FALSE(report.Error.operatorText.isEmpty());
    }
    // A path that exists but cannot be read as a file is a failure, unlike a path where nothing
    // exists.
    EXPECT_FALSE(ReadChannelMap(m_folder, map, report)) << "a folder";

    WriteFile(m_file, "");
    EXPECT_TRUE(ReadChannelMap(m_file, map, report)) << "an empty file holds no entries";
    EXPECT_TRUE(map.empty());
}

TEST_F(ChannelMapTest, AWriteThatFailsLeavesTheOldFile)
{
    TFileError error;
    ASSERT_TRUE(WriteChannelMap(m_file, {MakeChannel(1, "stary")}, error));
    // The parent folders do not exist, so the write has nowhere to go and must report that through
    // error as well as its result.
    EXPECT_FALSE(WriteChannelMap(m_folder + "/no/such/channels.xml", {MakeChannel(1)}, error));
    EXPECT_FALSE(error.message.isEmpty());
    TChannelMap map;
    TChannelMapReport report;
    ASSERT_TRUE(ReadChannelMap(m_file, map, report));
    EXPECT_EQ(map, (TChannelMap{MakeChannel(1, "stary")}));
}

TEST(ChannelSettingsProblems, NamesEveryValueOutOfRange)
{
    // Both ends of each range are allowed: these two calls use the lowest and highest channel,
    // maximum and lead time. The problems below follow the order channel, rest value, maximum,
    // lead time, and each field is judged by itself.
    EXPECT_TRUE(ChannelSettingsProblems(MakeChannel(1, "", 0, 0, 0)).isEmpty());
    EXPECT_TRUE(ChannelSettingsProblems(MakeChannel(512, "", 255, 255, 2000)).isEmpty());
    EXPECT_EQ(ChannelSettingsProblems(MakeChannel(0, "", -1, 256, 2001)),
              (QStringList{"DmxChannel 0 is outside 1-512", "RestValue -1 is outside 0-255",
                           "MaxValue 256 is outside 0-255", "LeadTime 2001 is outside 0-2000"}));
}

} // namespace
