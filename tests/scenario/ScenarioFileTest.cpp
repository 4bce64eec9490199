#include "scenario/ScenarioFile.h"

#include "SectionBuilder.h"
#include "TestEnvironment.h"
#include "core/FileLogMsg.h"
#include "core/FileName.h"
#include "core/FileSystem.h"
#include "core/XmlFile.h"

#include <QDir>
#include <QFile>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

QByteArray ReadAll(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ScenarioFileTest : public testing::Test
{
protected:
    TRecordingPresenter m_presenter;
    QString m_folder = NewTestFolder();
};

// Everything the format holds, with values that catch narrowing, sign and order mistakes.
TScenario RichScenario(const QString& folder)
{
    TScenario s;
    s.Title = QStringLiteral("Pokaz <&> \"zażółć\" 🎬");
    s.LeftFileName = folder + "/lewy.mp4";
    s.RightFileName = "/inne/miejsce/prawy.mkv";
    s.PreviewFileName = folder + "/podgląd.mp4";
    s.ForceCodecName = "h264";
    s.TimecodeStart = 36'000'000 - 40;
    s.Indicators = {{5000, "Start", 255}, {100, QString(), 0}, {2147483647, "koniec", 0xFFFFFF}};
    TTimeLinePanelData wind;
    wind.Caption = "Wiatr";
    wind.Height = 120;
    wind.Collapsed = true;
    TTimeLineSection gust =
        MakeSection(1000, 3000, 1000, {{0, 0}, {500, 65535}, {1000, -7}}, smCopy, 511, 2);
    gust.EfectName = "Podmuch";
    gust.OutputType = 0;
    gust.MinValue = -10;
    gust.MaxValue = 65535;
    gust.ImageFileName = TestProgramFolder() + "Icons/wind.png";
    wind.Sections = {gust, MakeSection(0, 0, 0, {})};
    TTimeLinePanelData seats;
    seats.Caption = "Fotele";
    seats.Mute = true;
    seats.Lock = true;
    seats.Sections = {MakeSection(0, 2147483647, 2147483647, {{2147483647, -2147483647}})};
    s.TimeLinePanels = {wind, seats, TTimeLinePanelData()};
    return s;
}

TEST_F(ScenarioFileTest, RichScenarioReadsBackEqual)
{
    WriteFile(TestProgramFolder() + "Icons/wind.png", "png");
    const QString fileName = m_folder + "/pokaz.scr";
    const TScenario written = RichScenario(m_folder);
    ASSERT_TRUE(WriteScenario(fileName, written));
    ASSERT_EQ(m_presenter.messages.size(), 1u);
    EXPECT_EQ(m_presenter.messages[0].kind, "notice");
    EXPECT_EQ(m_presenter.messages[0].title, "Informacja");
    EXPECT_EQ(m_presenter.messages[0].text, "Scenariusz został zapisany.");

    TScenario read;
    read.Title = "stale";
    ASSERT_TRUE(ReadScenario(fileName, read));
    EXPECT_EQ(read, written);
    EXPECT_EQ(m_presenter.messages.size(), 1u);
}

TEST_F(ScenarioFileTest, WritesElementsInFormatOrder)
{
    const QString fileName = m_folder + "/order.scr";
    ASSERT_TRUE(WriteScenario(fileName, RichScenario(m_folder)));
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileName.toUtf8().constData(),
                              pugi::parse_default | pugi::parse_declaration));
    auto names = [](pugi::xml_node node) {
        QStringList list;
        for (pugi::xml_node child : node.children())
            list << child.name();
        return list.join(',');
    };
    const pugi::xml_node root = doc.child("Scenario");
    EXPECT_EQ(names(root), "Title,LeftFileName,RightFileName,PreviewFileName,ForceCodecName,"
                           "TimecodeStart,Indicators,TimeLinePanels");
    EXPECT_EQ(names(root.child("Indicators").first_child()), "Time,Desc,Color");
    const pugi::xml_node panel = root.child("TimeLinePanels").first_child();
    EXPECT_EQ(names(panel), "Caption,Mute,Lock,Height,Collapsed,Sections");
    EXPECT_EQ(names(panel.child("Sections").first_child()),
              "StartPosition,EndPosition,EfectName,OutputType,DmxChannel,DmxChannelWidth,"
              "MinValue,MaxValue,OriginalLength,StretchMode,ImageFileName,PointList");
    EXPECT_EQ(names(panel.child("Sections").first_child().child("PointList").first_child()),
              "Position,Value");
    // Empty lists are written too.
    EXPECT_TRUE(root.child("TimeLinePanels").last_child().child("Sections"));
    EXPECT_STREQ(doc.first_child().attribute("version").value(), "1.0");
}

// Files written before the text writer came from a saved tree: the file must stay what the
// tree of its own content saves to, byte for byte (older versions read exactly that).
TEST_F(ScenarioFileTest, WritesWhatASavedTreeOfTheSameContentHolds)
{
    const QString fileName = m_folder + "/same.scr";
    ASSERT_TRUE(WriteScenario(fileName, RichScenario(m_folder)));
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileName.toUtf8().constData(),
                              pugi::parse_default | pugi::parse_declaration));
    QString error;
    ASSERT_TRUE(SaveXmlDocument(doc, m_folder + "/tree.scr", &error)) << error.toStdString();
    const QByteArray written = ReadAll(fileName);
    EXPECT_EQ(written, ReadAll(m_folder + "/tree.scr"));
    EXPECT_TRUE(written.contains("\n  <Indicators>\n    <Indicator>\n      <Time>5000</Time>"))
        << written.toStdString();
}

TEST_F(ScenarioFileTest, MissingValuesGetTheirDefaults)
{
    TScenario s;
    ASSERT_TRUE(ReadScenario(FixturePath("defaults.scr"), s));
    EXPECT_EQ(s.Title, "Domyślne");
    EXPECT_EQ(s.LeftFileName, QDir::cleanPath(FixturePath(".")) + "/film.mp4");
    EXPECT_TRUE(s.RightFileName.isEmpty());
    EXPECT_EQ(s.Indicators, (TIndicatorList{{1500, QString(), kDefaultIndicatorColor}}));
    ASSERT_EQ(s.TimeLinePanels.size(), 2u);
    const TTimeLinePanelData& track = s.TimeLinePanels[0];
    EXPECT_EQ(track.Height, 80);
    EXPECT_FALSE(track.Mute || track.Lock || track.Collapsed);
    ASSERT_EQ(track.Sections.size(), 1u);
    TTimeLineSection expected = MakeSection(1000, 4000, 3000, {{10, -1}}, smStretch, 0, 1);
    EXPECT_EQ(track.Sections[0], expected);
    EXPECT_EQ(s.TimeLinePanels[1], TTimeLinePanelData());
    EXPECT_TRUE(m_presenter.messages.empty());
}

TEST_F(ScenarioFileTest, NegativeAndMalformedItemsAreDropped)
{
    TScenario s;
    ASSERT_TRUE(ReadScenario(FixturePath("filters.scr"), s));
    EXPECT_EQ(s.Indicators, (TIndicatorList{{2147483647, QString(), 255}}));
    ASSERT_EQ(s.TimeLinePanels.size(), 1u);
    const TTimeLinePanelData& track = s.TimeLinePanels[0];
    EXPECT_EQ(track.Caption, "Ścieżka");
    EXPECT_TRUE(track.Mute);
    EXPECT_FALSE(track.Lock);    // "true" is not a Boolean of the format
    EXPECT_EQ(track.Height, 80); // beyond 32 bits
    ASSERT_EQ(track.Sections.size(), 1u);
    const TTimeLineSection& section = track.Sections[0];
    EXPECT_EQ(section.DmxChannel, 0);
    EXPECT_EQ(section.OriginalLength, 2147483647);
    EXPECT_EQ(section.PointList, (TSectionPointList{{0, 7}, {3, -1}}));
    EXPECT_EQ(ReadScenarioTitle(FixturePath("filters.scr"), "<bez tytułu>"), "<bez tytułu>");
    EXPECT_TRUE(m_presenter.messages.empty());
}

// The report names the root and every item left out, in document order and counted as the
// file counts them (every element of a list, kept or not).
TEST_F(ScenarioFileTest, TheReportListsWhatWasLeftOut)
{
    TScenario s;
    TScenarioReadReport report;
    ASSERT_TRUE(ReadScenario(FixturePath("filters.scr"), s, &report));
    EXPECT_EQ(report.RootName, "Show");
    const QString time = ": its time is missing, negative or beyond 32 bits";
    const QString ends = ": its start or end is missing, negative or beyond 32 bits";
    const QString position = ": its position is missing, negative or beyond 32 bits";
    EXPECT_EQ(
        report.Dropped,
        (QStringList{"indicator 1 left out" + time, "indicator 2 left out" + time,
                     "indicator 3 left out" + time, "indicator 5 left out" + time,
                     "track 1, section 1 left out" + ends, "track 1, section 2 left out" + ends,
                     "track 1, section 3 left out" + ends,
                     "track 1, section 4, point 1 left out" + position,
                     "track 1, section 4, point 2 left out" + position}));

    ASSERT_TRUE(ReadScenario(FixturePath("defaults.scr"), s, &report));
    EXPECT_TRUE(report.Dropped.isEmpty());
}

// Both readers: the scan, and the full parse an attribute sends the file to.
TEST_F(ScenarioFileTest, TimecodeStartOutsideTheDayIsAbsent)
{
    const struct
    {
        const char* stored;
        int64_t read;
    } cases[] = {
        {"<TimecodeStart>36000000</TimecodeStart>", 36'000'000},
        {"<TimecodeStart>86399999</TimecodeStart>", 86'399'999},
        {"<TimecodeStart>86400000</TimecodeStart>", 0},
        {"<TimecodeStart>-40</TimecodeStart>", 0},
        {"<TimecodeStart>10:00:00:00</TimecodeStart>", 0},
        {"", 0},
    };
    for (const auto& c : cases) {
        for (const char* root : {"<Scenario>", "<Scenario a=\"1\">"}) {
            const QString fileName = m_folder + "/start.scr";
            WriteFile(fileName,
                      QByteArray("<?xml version=\"1.0\"?>") + root + c.stored + "</Scenario>");
            TScenario s;
            ASSERT_TRUE(ReadScenario(fileName, s)) << c.stored;
            EXPECT_EQ(s.TimecodeStart, c.read) << c.stored << root;
        }
    }
    // Without one nothing is written: files of shows that do not chase stay as they were.
    ASSERT_TRUE(WriteScenario(m_folder + "/none.scr", TScenario()));
    EXPECT_FALSE(ReadAll(m_folder + "/none.scr").contains("TimecodeStart"));
}

TEST_F(ScenarioFileTest, EmptyRootIsAnEmptyScenario)
{
    const QString fileName = m_folder + "/empty.scr";
    WriteFile(fileName, "<?xml version=\"1.0\"?><Scenario/>");
    TScenario s = RichScenario(m_folder);
    EXPECT_TRUE(ReadScenario(fileName, s));
    EXPECT_EQ(s, TScenario());
}

TEST_F(ScenarioFileTest, VideosMoveWithTheScenario)
{
    const QString first = m_folder + "/a";
    const QString second = m_folder + "/b";
    ASSERT_TRUE(QDir().mkpath(first));
    TScenario s;
    s.LeftFileName = first + "/film.mp4";
    s.PreviewFileName = first + "/sub/film.mp4";
    s.RightFileName = m_folder + "/A/film.mp4"; // another folder here, only the case differs
    ASSERT_TRUE(WriteScenario(first + "/s.scr", s));
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((first + "/s.scr").toUtf8().constData()));
    EXPECT_STREQ(doc.child("Scenario").child_value("LeftFileName"), "film.mp4");
    EXPECT_EQ(QString::fromUtf8(doc.child("Scenario").child_value("PreviewFileName")),
              s.PreviewFileName);
    EXPECT_EQ(QString::fromUtf8(doc.child("Scenario").child_value("RightFileName")),
              s.RightFileName);

    ASSERT_TRUE(QDir().rename(first, second));
    TScenario moved;
    ASSERT_TRUE(ReadScenario(second + "/s.scr", moved));
    EXPECT_EQ(moved.LeftFileName, second + "/film.mp4");
    EXPECT_EQ(moved.PreviewFileName, s.PreviewFileName);
}

TEST_F(ScenarioFileTest, BarePicturesResolveOnlyWhenInIcons)
{
    WriteFile(TestProgramFolder() + "Icons/present.png", "png");
    const QString fileName = m_folder + "/p.scr";
    WriteFile(fileName, "<Scenario><TimeLinePanels><TimeLinePanel><Sections>"
                        "<Section><StartPosition>0</StartPosition><EndPosition>1</EndPosition>"
                        "<ImageFileName>present.png</ImageFileName></Section>"
                        "<Section><StartPosition>0</StartPosition><EndPosition>1</EndPosition>"
                        "<ImageFileName>absent.png</ImageFileName></Section>"
                        "</Sections></TimeLinePanel></TimeLinePanels></Scenario>");
    TScenario s;
    ASSERT_TRUE(ReadScenario(fileName, s));
    const TSectionList& sections = s.TimeLinePanels.at(0).Sections;
    EXPECT_EQ(sections.at(0).ImageFileName, TestProgramFolder() + "Icons/present.png");
    EXPECT_EQ(sections.at(1).ImageFileName, "absent.png");

    TXmlTextWriter writer;
    writer.Open("Section");
    WriteSection(writer, sections.at(0));
    writer.Close();
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(writer.Text().c_str()));
    EXPECT_STREQ(doc.child("Section").child_value("ImageFileName"), "present.png");
}

TEST_F(ScenarioFileTest, DescriptionsKeepTheFirst255Characters)
{
    // Polish letters and characters beyond the basic plane count as one character each.
    const QString unit = QStringLiteral("ąę🎬");
    QString longText;
    for (int i = 0; i < 100; ++i)
        longText += unit;
    TScenario s;
    s.Indicators = {{10, longText, 1}};
    const QString fileName = m_folder + "/desc.scr";
    ASSERT_TRUE(WriteScenario(fileName, s));
    TScenario read;
    ASSERT_TRUE(ReadScenario(fileName, read));
    const QString desc = read.Indicators.at(0).Desc;
    EXPECT_EQ(desc.toUcs4().size(), 255);
    EXPECT_TRUE(longText.startsWith(desc));
    EXPECT_TRUE(desc.endsWith(QStringLiteral("🎬")));
}

TEST_F(ScenarioFileTest, TimesBeyondTheFormatAreRefused)
{
    const QString fileName = m_folder + "/big.scr";
    TScenario original;
    original.Title = "stary";
    ASSERT_TRUE(WriteScenario(fileName, original));
    const QByteArray before = ReadAll(fileName);
    m_presenter.messages.clear();

    for (int64_t bad : {int64_t(2147483648LL), int64_t(-2147483649LL), int64_t(1) << 40}) {
        TScenario s = RichScenario(m_folder);
        s.TimeLinePanels[0].Sections[0].EndPosition = bad;
        EXPECT_FALSE(WriteScenario(fileName, s));
        s = RichScenario(m_folder);
        s.Indicators[0].Time = bad;
        EXPECT_FALSE(WriteScenario(fileName, s));
    }
    EXPECT_EQ(ReadAll(fileName), before);
    ASSERT_EQ(m_presenter.messages.size(), 6u);
    for (const TRecordedMessage& m : m_presenter.messages) {
        EXPECT_EQ(m.kind, "error");
        EXPECT_EQ(m.title, "Błąd zapisu pliku");
        EXPECT_TRUE(m.text.contains("2147483647")) << m.text.toStdString();
    }
}

// A scenario whose own name and folder hold bytes that are not UTF-8 is saved under exactly
// those bytes, and a video beside it is stored by its bare name and found again.
TEST_F(ScenarioFileTest, RawNamedScenarioSavesUnderItsOwnBytes)
{
    const QByteArray folderBytes = QFile::encodeName(m_folder) + "/\xff\xfe-dir";
    ASSERT_EQ(::mkdir(folderBytes.constData(), 0700), 0);
    const QString folder = DecodeFileName(folderBytes);
    TScenario s;
    s.Title = "Film";
    s.LeftFileName = folder + "/film.mp4";
    ASSERT_TRUE(WriteScenario(folder + DecodeFileName("/\xff\xfe-name.scr"), s));
    EXPECT_EQ(FolderEntries(folder), QStringList{DecodeFileName("\xff\xfe-name.scr")});
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((folderBytes + "/\xff\xfe-name.scr").constData()));
    EXPECT_STREQ(doc.child("Scenario").child_value("LeftFileName"), "film.mp4");

    TScenario read;
    EXPECT_TRUE(ReadScenario(folder + DecodeFileName("/\xff\xfe-name.scr"), read));
    EXPECT_EQ(read.LeftFileName, s.LeftFileName);
    std::filesystem::remove_all(folderBytes.toStdString()); // beyond what Qt can name
}

// XML text cannot hold such bytes: a name that would be stored with them is refused with a
// readable message, and nothing is written.
TEST_F(ScenarioFileTest, NamesThatCannotBeStoredAreRefused)
{
    const QString raw = DecodeFileName(QFile::encodeName(m_folder) + "/\xe9");
    struct TCase
    {
        const char* what;
        void (*place)(TScenario&, const QString& raw);
    };
    const TCase cases[] = {
        {"left video beside the scenario",
         [](TScenario& s, const QString& r) { s.LeftFileName = r + ".mp4"; }},
        {"right video in a raw-named folder",
         [](TScenario& s, const QString& r) { s.RightFileName = r + "/film.mp4"; }},
        {"preview", [](TScenario& s, const QString& r) { s.PreviewFileName = r + ".mp4"; }},
        {"section picture",
         [](TScenario& s, const QString& r) {
             s.TimeLinePanels.resize(1);
             s.TimeLinePanels[0].Sections = {MakeSection(0, 100, 0, {})};
             s.TimeLinePanels[0].Sections[0].ImageFileName = r + ".png";
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        m_presenter.messages.clear();
        TScenario s;
        c.place(s, raw);
        EXPECT_FALSE(WriteScenario(m_folder + "/s.scr", s));
        EXPECT_FALSE(QFile::exists(m_folder + "/s.scr"));
        ASSERT_EQ(m_presenter.messages.size(), 1u);
        EXPECT_EQ(m_presenter.messages[0].title, "Błąd zapisu pliku");
        EXPECT_TRUE(m_presenter.messages[0].text.contains(QString::fromUtf8("/\xef\xbf\xbd")))
            << m_presenter.messages[0].text.toStdString();
    }
}

TEST_F(ScenarioFileTest, WriteFailureKeepsQuiet)
{
    EXPECT_FALSE(WriteScenario(m_folder + "/no/such/folder/s.scr", RichScenario(m_folder)));
    EXPECT_FALSE(WriteScenario(m_folder, TScenario())); // a folder where the file should be
    ASSERT_EQ(m_presenter.messages.size(), 2u);
    EXPECT_EQ(m_presenter.messages[0].title, "Błąd zapisu pliku");
    EXPECT_FALSE(m_presenter.messages[0].text.isEmpty());
    EXPECT_EQ(m_presenter.messages[1].kind, "error");
}

struct TBadFile
{
    const char* name;
    QByteArray content; // written to the file; empty: the path is a folder
    bool showsError;
    const char* polish = "";  // in the dialog
    const char* english = ""; // in the application log
};

class BadScenarioFiles : public ScenarioFileTest, public testing::WithParamInterface<TBadFile>
{
};

TEST_P(BadScenarioFiles, NeverCrash)
{
    const TBadFile& c = GetParam();
    const QString fileName = m_folder + "/bad.scr";
    if (c.content.isEmpty()) {
        ASSERT_TRUE(QDir().mkpath(fileName));
    } else {
        WriteFile(fileName, c.content);
    }
    TScenario s = RichScenario(m_folder);
    const QString logName = m_folder + "/app_log.txt";
    {
        TFileLogMsg log(logName);
        SetAppLog(&log);
        EXPECT_FALSE(ReadScenario(fileName, s));
        SetAppLog(nullptr);
    }
    EXPECT_EQ(s.TimeLinePanels.size(), 0u);
    ASSERT_EQ(m_presenter.messages.size(), c.showsError ? 1u : 0u);
    if (c.showsError) {
        // The operator reads Polish; the program's English sentence is in the log.
        EXPECT_EQ(m_presenter.messages[0].title, "Błąd odczytu pliku");
        EXPECT_TRUE(m_presenter.messages[0].text.contains(QString::fromUtf8(c.polish)))
            << m_presenter.messages[0].text.toStdString();
        QFile log(logName);
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        EXPECT_TRUE(log.readAll().contains(c.english));
    }
    EXPECT_EQ(ReadScenarioTitle(fileName, "x"), "x");
    EXPECT_EQ(m_presenter.messages.size(), c.showsError ? 1u : 0u);
}

QByteArray DeepNesting()
{
    QByteArray text = "<Scenario><Title>głęboko</Title>";
    for (int i = 0; i < 100000; ++i)
        text += "<a>";
    for (int i = 0; i < 100000; ++i)
        text += "</a>";
    return text + "<Title>drugi</Title></Scenario>";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadScenarioFiles,
    testing::Values(
        TBadFile{"malformed", "<Scenario><Title>x</Scenario>", true,
                 "bad.scr, bajt 20: niezgodne znaczniki", "at offset 20: Start-end tags mismatch"},
        TBadFile{"binary", "\x89PNG\r\n<\x1a\n\x01>", true, "Błąd w pliku ", "XML error in "},
        TBadFile{"text_only", "just text, no element", false},
        TBadFile{"comment_only", "<?xml version=\"1.0\"?><!-- nic -->", false},
        TBadFile{"folder", QByteArray(), true, "jest folderem, nie plikiem", "is a folder"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScenarioFileTest, MissingFileIsFalseWithoutMessage)
{
    TScenario s = RichScenario(m_folder);
    EXPECT_FALSE(ReadScenario(m_folder + "/none.scr", s));
    EXPECT_EQ(s, TScenario());
    EXPECT_EQ(ReadScenarioTitle(m_folder + "/none.scr", "<bez tytułu>"), "<bez tytułu>");
    EXPECT_TRUE(m_presenter.messages.empty());
}

TEST_F(ScenarioFileTest, DeepNestingReadsTheFirstTitle)
{
    const QString fileName = m_folder + "/deep.scr";
    WriteFile(fileName, DeepNesting());
    TScenario s;
    EXPECT_TRUE(ReadScenario(fileName, s));
    EXPECT_EQ(s.Title, "głęboko");
    EXPECT_EQ(ReadScenarioTitle(fileName, "x"), "głęboko");
}

} // namespace
