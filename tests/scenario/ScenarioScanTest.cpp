// The one-pass scan of a scenario file against the walk over the parsed document: for each
// text, whether the scan takes it, and that a file reads exactly as the walk reads it (values,
// the lines of what is left out, the root's name, the error of a bad file) either way.
#include "scenario/ScenarioScan.h"

#include "TestEnvironment.h"
#include "core/XmlFile.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

const QString kScenarioName = QStringLiteral("/filmy/pokaz.scr");

QByteArray Root(const QByteArray& body)
{
    return "<Scenario>" + body + "</Scenario>\n";
}

QByteArray Doc(const QByteArray& body)
{
    return "<?xml version=\"1.0\"?>\n" + Root(body);
}

QByteArray Track(const QByteArray& body)
{
    return Doc("<TimeLinePanels><TimeLinePanel>" + body + "</TimeLinePanel></TimeLinePanels>");
}

QByteArray Section(const QByteArray& body)
{
    return Track("<Sections><Section><StartPosition>10</StartPosition><EndPosition>20"
                 "</EndPosition>" +
                 body + "</Section></Sections>");
}

QByteArray Deep(int levels, const QByteArray& inside)
{
    QByteArray text;
    for (int i = 0; i < levels; ++i)
        text += "<a" + QByteArray::number(i % 3) + ">";
    text += inside;
    for (int i = levels - 1; i >= 0; --i)
        text += "</a" + QByteArray::number(i % 3) + ">";
    return text;
}

struct TScanCase
{
    const char* name;
    QByteArray text;
    bool taken;                  // the scan reads it (else the full parse does)
    const char* title = nullptr; // when given, the title both read
};

class ScanAgainstWalk : public testing::TestWithParam<TScanCase>
{
protected:
    TRecordingPresenter m_presenter;
};

TEST_P(ScanAgainstWalk, ReadsWhatTheWalkReads)
{
    const TScanCase& c = GetParam();
    TScenario scanned;
    TScenarioReadReport scanReport;
    const std::string_view text(c.text.constData(), size_t(c.text.size()));
    EXPECT_EQ(ScanScenarioText(text, kScenarioName, scanned, &scanReport), c.taken);

    pugi::xml_document doc;
    const bool parsed = doc.load_buffer(c.text.constData(), size_t(c.text.size()),
                                        XmlParseOptions(TXmlUse::ReadOnly)) &&
                        doc.document_element();
    TScenario walked;
    TScenarioReadReport walkReport;
    if (parsed) {
        walkReport.RootName = QString::fromUtf8(doc.document_element().name());
        ReadScenarioDocument(doc.document_element(), kScenarioName, walked, &walkReport.Dropped);
    }
    if (c.taken) {
        ASSERT_TRUE(parsed) << "the scan took a text the parser refuses";
        EXPECT_EQ(scanned, walked);
        EXPECT_EQ(scanReport.RootName, walkReport.RootName);
        EXPECT_EQ(scanReport.Dropped, walkReport.Dropped);
    }
    if (c.title) {
        EXPECT_EQ(walked.Title, QString::fromUtf8(c.title));
    }

    // Through the file: the same scenario, or the same failure and message as a full parse.
    const QString fileName = NewTestFolder() + QStringLiteral("/case.scr");
    WriteFile(fileName, c.text);
    TScenario read;
    TScenarioReadReport report;
    EXPECT_EQ(ReadScenario(fileName, read, &report), parsed);
    if (parsed) {
        TScenario walkedHere;
        QStringList dropped;
        ReadScenarioDocument(doc.document_element(), fileName, walkedHere, &dropped);
        EXPECT_EQ(read, walkedHere);
        EXPECT_EQ(report.Dropped, dropped);
        EXPECT_EQ(report.RootName, walkReport.RootName);
        EXPECT_TRUE(m_presenter.messages.empty());
    } else {
        pugi::xml_document again;
        TFileError error;
        const bool loads = LoadXmlDocument(again, fileName, error, TXmlUse::ReadOnly);
        ASSERT_EQ(m_presenter.messages.size(), loads ? 0u : 1u);
        if (!loads) {
            EXPECT_EQ(m_presenter.messages[0].text, error.operatorText);
        }
        EXPECT_EQ(read, TScenario());
    }
}

const QByteArray kValues = "<Title>Pokaz</Title><LeftFileName>lewy.mp4</LeftFileName>"
                           "<ForceCodecName>h264</ForceCodecName>"
                           "<Indicators><Indicator><Time>5</Time><Desc>Start</Desc>"
                           "<Color>255</Color></Indicator></Indicators>";

INSTANTIATE_TEST_SUITE_P(
    Cases, ScanAgainstWalk,
    testing::Values(
        // Taken: what the writer writes and what earlier files hold.
        TScanCase{"entities", Doc("<Title>a &lt;b&gt; &amp; &apos;c&apos; &quot;d&quot;</Title>"),
                  true, "a <b> & 'c' \"d\""},
        TScanCase{"character_references",
                  Doc("<Title>&#65;&#x42;&#x4a;&#0261;&#x1F3AC;&#x7f;&#9;</Title>"), true,
                  "ABJą🎬\x7f\t"},
        TScanCase{"number_from_references", Track("<Height>&#52;&#x32;</Height>"), true},
        TScanCase{"comment_inside_value", Doc("<Title>Po<!-- - -->kaz</Title>"), true, "Pokaz"},
        TScanCase{"blank_runs_between_comments",
                  Doc("<Title> \n<!--a--> A <!--b-->\t<!--c--></Title>"), true, " A "},
        TScanCase{"comment_splits_a_number", Track("<Height>1<!--x-->2</Height>"), true},
        TScanCase{"blank_value", Doc("<Title> \r\n\t </Title>") + "<!-- po -->", true, ""},
        TScanCase{"empty_elements",
                  Doc("<Title/><Indicators/><TimeLinePanels><P/><P><Sections><S />"
                      "</Sections></P></TimeLinePanels>"),
                  true, ""},
        TScanCase{"duplicates_first_wins",
                  Doc("<Title>pierwszy</Title><Title>drugi</Title><TimeLinePanels><P>"
                      "<Height><x/></Height><Height>5</Height><Sections><S><StartPosition>1"
                      "</StartPosition><EndPosition>2</EndPosition><PointList><p><Position>3"
                      "</Position></p></PointList><PointList><p><Position>4</Position></p>"
                      "</PointList></S></Sections><Sections><S><StartPosition>7"
                      "</StartPosition><EndPosition>8</EndPosition></S></Sections></P>"
                      "</TimeLinePanels><TimeLinePanels><P/></TimeLinePanels>"),
                  true, "pierwszy"},
        TScanCase{"unknown_elements_nested_deeply",
                  Doc(Deep(300, "<Title>w środku</Title>") + "<Title>na wierzchu</Title>" +
                      "<Indicators>" + Deep(40, "<Time>1</Time>") + "</Indicators>"),
                  true, "na wierzchu"},
        TScanCase{"value_holding_elements", Doc("<Title>a<b>c</b>d</Title>" + kValues), true, ""},
        TScanCase{"mixed_content_beside_values",
                  Doc("luźny<Title>x</Title>tekst &nbsp; & <Indicators>t<I><Time>5</Time>"
                      "</I>u</Indicators>") +
                      "",
                  true, "x"},
        TScanCase{"byte_order_mark", "\xEF\xBB\xBF" + Doc(kValues), true, "Pokaz"},
        TScanCase{"crlf_lines",
                  QByteArray(Doc("\r\n<Title>a\r\nb\rc\r</Title>\r\n" + kValues))
                      .replace("><", ">\r\n  <"),
                  true, "a\nb\nc\n"},
        TScanCase{"utf8_declared", "<?xml version=\"1.0\" encoding='UTF-8' ?>" + Root(kValues),
                  true, "Pokaz"},
        TScanCase{"no_declaration", Root(kValues), true, "Pokaz"},
        TScanCase{"second_declaration", Doc(kValues) + "<?xml version=\"1.0\"?>", false, "Pokaz"},
        TScanCase{"comments_around_the_root",
                  "<?xml version=\"1.0\"?><!-- przed -->\n" + Root(kValues) + "<!-- po -->\n", true,
                  "Pokaz"},
        TScanCase{"another_root_name", "<Inny><Title>obcy</Title></Inny>", true, "obcy"},
        TScanCase{"empty_root", "<Scenario/>", true, ""},
        TScanCase{"names_differ_in_case", Doc("<title>x</title><TITLE>y</TITLE>"), true, ""},
        TScanCase{"blanks_in_tags", Doc("<Title >x</Title\n>"), true, "x"},
        TScanCase{"bytes_that_are_not_utf8", Doc("<Title>\xFF\xC4 x</Title>"), true},
        TScanCase{"numbers",
                  Section("<DmxChannel> 12 </DmxChannel><MinValue>+7</MinValue><MaxValue>"
                          "2147483648</MaxValue><OutputType>1e3</OutputType><StretchMode>-0"
                          "</StretchMode><OriginalLength></OriginalLength><DmxChannelWidth>"
                          "\v3\f</DmxChannelWidth>"),
                  true},
        TScanCase{"left_out_items_in_order",
                  Doc("<TimeLinePanels><P><Sections><S><StartPosition>-1</StartPosition>"
                      "<PointList><p/><p><Position>1</Position></p><p><Position>x</Position>"
                      "</p></PointList></S><S><StartPosition>1</StartPosition><EndPosition>2"
                      "</EndPosition><PointList><p><Position>-3</Position></p></PointList></S>"
                      "</Sections></P></TimeLinePanels><Indicators><I/><I><Time>4</Time></I>"
                      "<I><Time>-4</Time></I></Indicators>"),
                  true},
        TScanCase{"values_after_their_lists",
                  Section("<PointList><p><Value>9</Value><Position>2</Position></p></PointList>"
                          "<EfectName>późno</EfectName>") +
                      "",
                  true},

        // Given up: the full parse reads these (or refuses them) as it always did.
        TScanCase{"cdata", Doc("<Title><![CDATA[x]]></Title>"), false, "x"},
        TScanCase{"doctype", "<!DOCTYPE Scenario>" + Doc("<Title>x</Title>"), false, "x"},
        TScanCase{"processing_instruction", Doc("<?dziwne x?><Title>x</Title>"), false, "x"},
        TScanCase{"attribute", Doc("<Title lang=\"pl\">x</Title>"), false, "x"},
        TScanCase{"latin1_declared",
                  "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Scenario><Title>\xB3"
                  "</Title></Scenario>",
                  false, "³"},
        TScanCase{"unknown_entity", Doc("<Title>a&nbsp;b</Title>"), false, "a&nbsp;b"},
        TScanCase{"lone_ampersand", Doc("<Title>a & b</Title>"), false, "a & b"},
        TScanCase{"references_not_taken",
                  Doc("<Title>&#0;</Title><Title>&#xD800;&#X41;&#1114112;&#;&#x;</Title>"), false},
        TScanCase{"nul_byte", Doc(QByteArray("<Title>a\0b</Title>", 18)), false},
        TScanCase{"name_outside_ascii", Doc("<Tytuł>x</Tytuł><Title>x</Title>"), false, "x"},
        TScanCase{"utf16", QByteArray("\xFF\xFE<\0S\0/\0>\0", 10), false},
        TScanCase{"truncated", Doc(kValues).left(60), false},
        TScanCase{"mismatched_tags", Doc("<Title>x</Titel>"), false},
        TScanCase{"text_after_the_root", Doc(kValues) + "reszta", false, "Pokaz"},
        TScanCase{"second_root", Doc(kValues) + "<Scenario/>", false, "Pokaz"},
        TScanCase{"no_root", "<?xml version=\"1.0\"?><!-- nic -->", false},
        TScanCase{"empty_file", QByteArray(" "), false},
        TScanCase{"open_comment", Doc("<!-- bez końca"), false}),
    [](const auto& info) { return std::string(info.param.name); });

// Everything this program writes is taken, and the scan reads it as the walk does.
TEST(ScanOfWrittenFiles, WrittenAndFixtureFilesAreTaken)
{
    TRecordingPresenter presenter;
    TScenario s;
    s.Title = QStringLiteral("Pokaz <&> \"zażółć\" 🎬 \x01\x1f\t\r\n koniec");
    s.LeftFileName = QStringLiteral("/filmy/lewy.mp4");
    s.TimecodeStart = 3'600'000;
    s.Indicators = {{5000, "Start", 255}, {100, QString(), 0}};
    TTimeLinePanelData track;
    track.Caption = QStringLiteral("  Wiatr  ");
    track.Height = 120;
    TTimeLineSection section;
    section.StartPosition = 1000;
    section.EndPosition = 2147483647;
    section.EfectName = QStringLiteral("a]]>b");
    section.PointList = {{0, 0}, {2147483647, -2147483647 - 1}};
    track.Sections = {section, section};
    s.TimeLinePanels = {track, TTimeLinePanelData()};
    std::vector<QByteArray> texts{
        QByteArray::fromStdString(ScenarioDocumentText(kScenarioName, s))};
    for (const QString& fixture : QDir(FixturePath(QString())).entryList({"*.scr"}))
        texts.push_back(ReadFile(FixturePath(fixture)));
    ASSERT_GT(texts.size(), 1u);
    for (const QByteArray& text : texts) {
        TScenario scanned;
        ASSERT_TRUE(ScanScenarioText({text.constData(), size_t(text.size())}, kScenarioName,
                                     scanned, nullptr))
            << text.left(200).toStdString();
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_buffer(text.constData(), size_t(text.size()),
                                    XmlParseOptions(TXmlUse::ReadOnly)));
        TScenario walked;
        ReadScenarioDocument(doc.document_element(), kScenarioName, walked);
        EXPECT_EQ(scanned, walked);
    }
}

} // namespace
