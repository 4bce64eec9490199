// The layout document: every kind with every child, defaults for what is missing, the child
// order of the writer, and a write followed by a read giving back what was read.
#include "screen/ScreenLayoutXml.h"

#include "core/XmlFile.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <sstream>

namespace {

const QSize kXmlPanel(1280, 663);

pugi::xml_document parse(const char* text)
{
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(text)) << text;
    return doc;
}

std::string toText(const pugi::xml_document& doc)
{
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw);
    return out.str();
}

// Every kind with every child, values unlike the defaults, plus children nobody knows.
const char* kEveryKind = R"(<?xml version="1.0"?>
<Screen><ClientWidth>1280</ClientWidth><ClientHeight>663</ClientHeight>
<TAdvGlowButton><Caption>Rejs &amp; „Łódź”</Caption><ShowCaption>0</ShowCaption>
 <FontName>DejaVu Serif</FontName><FontSize>14</FontSize><FontColor>255</FontColor>
 <FontStyle>BoldUnderline</FontStyle><PictureFileName>/ikony/play.png</PictureFileName>
 <Top>40</Top><Left>30</Left><Width>200</Width><Height>60</Height>
 <ParentWidth>1280</ParentWidth><ParentHeight>663</ParentHeight><Action>1</Action>
 <FileName>/pokazy/rejs.scr</FileName><IconLayout>6</IconLayout><Glow>5</Glow>
 <akLeft>0</akLeft><akTop>1</akTop><akRight>1</akRight><akBottom>1</akBottom>
 <ArtnetUniverse>2</ArtnetUniverse><ArtnetChannel>17</ArtnetChannel></TAdvGlowButton>
<TImage><PictureFileName>/obrazy/logo.png</PictureFileName><Center>1</Center>
 <Proportional>1</Proportional><Stretch>1</Stretch><Transparent>1</Transparent>
 <Top>100</Top><Left>500</Left><Width>128</Width><Height>104</Height>
 <ParentWidth>1280</ParentWidth><ParentHeight>663</ParentHeight><Action>0</Action>
 <FileName>/pokazy/las.scr</FileName><akLeft>1</akLeft><akTop>0</akTop><akRight>0</akRight>
 <akBottom>1</akBottom><ArtnetUniverse>0</ArtnetUniverse><ArtnetChannel>5</ArtnetChannel>
 <Unknown><Nested>1</Nested></Unknown></TImage>
<TLabel><Caption>Witamy</Caption><FontName>DejaVu Sans Mono</FontName><FontSize>30</FontSize>
 <FontColor>-16777202</FontColor><FontStyle>ItalicStrikeOut</FontStyle><Top>5</Top>
 <Left>6</Left><Width>300</Width><Height>70</Height><ParentWidth>1280</ParentWidth>
 <ParentHeight>663</ParentHeight><akLeft>0</akLeft><akTop>0</akTop><akRight>1</akRight>
 <akBottom>0</akBottom></TLabel>
<TDateLabel><DateTimeFormat>dddd, dd mmmm yyyy</DateTimeFormat><FontName>DejaVu Sans</FontName>
 <FontSize>21</FontSize><FontColor>7485192</FontColor><FontStyle>BoldItalic</FontStyle>
 <Top>600</Top><Left>1000</Left><Width>250</Width><Height>40</Height>
 <ParentWidth>1280</ParentWidth><ParentHeight>663</ParentHeight><akLeft>1</akLeft>
 <akTop>1</akTop><akRight>0</akRight><akBottom>0</akBottom></TDateLabel>
<Comment>not an element kind</Comment>
</Screen>)";

std::vector<TScreenElement> everyKindExpected()
{
    TScreenElement button = NewScreenElement(TScreenElementKind::Button);
    button.Caption = QStringLiteral("Rejs & „Łódź”");
    button.ShowCaption = false;
    button.Font = {QStringLiteral("DejaVu Serif"), 14, 255, {true, false, true, false}};
    button.PictureFileName = QStringLiteral("/ikony/play.png");
    button.Top = 40, button.Left = 30, button.Width = 200, button.Height = 60;
    button.Action = 1;
    button.FileName = QStringLiteral("/pokazy/rejs.scr");
    button.IconLayout = ilTopEdge;
    button.Anchors = {false, true, true, true};
    button.ArtnetUniverse = 2, button.ArtnetChannel = 17;

    TScreenElement image = NewScreenElement(TScreenElementKind::Image);
    image.PictureFileName = QStringLiteral("/obrazy/logo.png");
    image.Center = image.Proportional = image.Stretch = image.Transparent = true;
    image.Top = 100, image.Left = 500;
    image.FileName = QStringLiteral("/pokazy/las.scr");
    image.Anchors = {true, false, false, true};
    image.ArtnetUniverse = 0, image.ArtnetChannel = 5;

    TScreenElement text = NewScreenElement(TScreenElementKind::Text);
    text.Caption = QStringLiteral("Witamy");
    text.Font = {
        QStringLiteral("DejaVu Sans Mono"), 30, int32_t(0xFF00000E), {false, true, false, true}};
    text.Top = 5, text.Left = 6, text.Width = 300, text.Height = 70;
    text.Anchors = {false, false, true, false};

    TScreenElement clock = NewScreenElement(TScreenElementKind::Clock);
    clock.DateTimeFormat = QStringLiteral("dddd, dd mmmm yyyy");
    clock.Font = {QStringLiteral("DejaVu Sans"), 21, 7485192, {true, true, false, false}};
    clock.Top = 600, clock.Left = 1000, clock.Width = 250, clock.Height = 40;
    return {button, image, text, clock};
}

TEST(ScreenLayoutXml, EveryKindWithEveryChildReadsWritesAndReadsBackEqual)
{
    const TScreenLayoutRead read = ReadScreenLayout(parse(kEveryKind), kXmlPanel);
    EXPECT_TRUE(read.HadContent);
    const std::vector<TScreenElement> expected = everyKindExpected();
    ASSERT_EQ(read.Elements.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(read.Elements[i] == expected[i]) << "element " << i;

    pugi::xml_document written;
    WriteScreenLayout(written, read.Elements, kXmlPanel);
    const TScreenLayoutRead again = ReadScreenLayout(parse(toText(written).c_str()), kXmlPanel);
    EXPECT_TRUE(again.Elements == read.Elements);
}

QStringList childNames(pugi::xml_node node)
{
    QStringList names;
    for (const pugi::xml_node child : node.children())
        names << QString::fromUtf8(child.name());
    return names;
}

TEST(ScreenLayoutXml, WriterKeepsTheElementAndChildOrder)
{
    pugi::xml_document doc;
    WriteScreenLayout(doc, everyKindExpected(), QSize(1500, 800));
    EXPECT_TRUE(toText(doc).starts_with("<?xml version=\"1.0\"?><Screen>"));
    const pugi::xml_node screen = doc.child("Screen");
    EXPECT_EQ(childNames(screen), QStringList({"ClientWidth", "ClientHeight", "TAdvGlowButton",
                                               "TImage", "TLabel", "TDateLabel"}));
    EXPECT_STREQ(screen.child_value("ClientWidth"), "1500");
    EXPECT_STREQ(screen.child("TLabel").child_value("ParentHeight"), "800");
    const QString font = "FontName FontSize FontColor FontStyle ";
    const QString position = "Top Left Width Height ParentWidth ParentHeight ";
    const QString anchors = "akLeft akTop akRight akBottom";
    const QString trigger = " ArtnetUniverse ArtnetChannel";
    EXPECT_EQ(childNames(screen.child("TAdvGlowButton")).join(' '),
              "Caption ShowCaption " + font + "PictureFileName " + position +
                  "Action FileName IconLayout " + anchors + trigger);
    EXPECT_EQ(childNames(screen.child("TImage")).join(' '),
              "PictureFileName Center Proportional Stretch Transparent " + position +
                  "Action FileName " + anchors + trigger);
    EXPECT_EQ(childNames(screen.child("TLabel")).join(' '), "Caption " + font + position + anchors);
    EXPECT_EQ(childNames(screen.child("TDateLabel")).join(' '),
              "DateTimeFormat " + font + position + anchors);
    EXPECT_STREQ(screen.child("TAdvGlowButton").child_value("FontStyle"), "BoldUnderline");
    EXPECT_STREQ(screen.child("TAdvGlowButton").child_value("ShowCaption"), "0");
}

TEST(ScreenLayoutXml, MissingChildrenTakeTheNewElementsValues)
{
    const TScreenLayoutRead read = ReadScreenLayout(
        parse("<Screen><TAdvGlowButton/><TImage/><TLabel/><TDateLabel/></Screen>"), kXmlPanel);
    ASSERT_EQ(read.Elements.size(), 4u);
    for (const TScreenElement& e : read.Elements)
        EXPECT_TRUE(e == NewScreenElement(e.Kind)) << ScreenElementKindName(e.Kind);
    EXPECT_EQ(read.Elements[0].ArtnetUniverse, -1);
    EXPECT_EQ(read.Elements[0].ArtnetChannel, -1);
    EXPECT_TRUE(read.Elements[0].ShowCaption);
    EXPECT_EQ(read.Elements[3].DateTimeFormat, QStringLiteral("hh:nn"));
    EXPECT_TRUE(read.Elements[2].Anchors == (TScreenAnchors{true, true, false, false}));
}

TEST(ScreenLayoutXml, OddValuesFallBackAsTheValueRulesSay)
{
    const TScreenLayoutRead read = ReadScreenLayout(
        parse("<Screen><tadvglowbutton><ShowCaption>2</ShowCaption><IconLayout>8</IconLayout>"
              "<akLeft>2</akLeft><akRight>1</akRight><Action>7</Action><Caption></Caption>"
              "<FontSize>x</FontSize></tadvglowbutton><TLABEL><Caption>mała</Caption></TLABEL>"
              "<TAdvGlowButton><IconLayout>-1</IconLayout><Caption><![CDATA[  ]]></Caption>"
              "</TAdvGlowButton></Screen>"),
        kXmlPanel);
    ASSERT_EQ(read.Elements.size(), 3u);
    const TScreenElement& button = read.Elements[0];
    EXPECT_EQ(button.Kind, TScreenElementKind::Button); // names match without regard to case
    EXPECT_TRUE(button.ShowCaption);                    // "2" is no boolean
    EXPECT_EQ(button.IconLayout, ilLeft);
    EXPECT_TRUE(button.Anchors == (TScreenAnchors{false, true, true, false}));
    EXPECT_EQ(button.Action, 7);
    EXPECT_EQ(button.Font.Size, NewScreenElement(TScreenElementKind::Button).Font.Size);
    EXPECT_EQ(read.Elements[1].Kind, TScreenElementKind::Text);
    EXPECT_EQ(read.Elements[1].Caption, QStringLiteral("mała"));
    EXPECT_EQ(read.Elements[2].IconLayout, ilLeft);

    // A caption of blanks only survives a write and a read.
    pugi::xml_document doc;
    WriteScreenLayout(doc, read.Elements, kXmlPanel);
    EXPECT_EQ(ReadScreenLayout(parse(toText(doc).c_str()), kXmlPanel).Elements[2].Caption,
              QStringLiteral("  "));
}

TEST(ScreenLayoutXml, LineBreaksReadAsNewlinesSoThatTheySurviveASave)
{
    const TScreenLayoutRead read = ReadScreenLayout(
        parse("<Screen><TLabel><Caption>jeden&#13;dwa&#13;&#10;trzy&#13;</Caption></TLabel>"
              "</Screen>"),
        kXmlPanel);
    ASSERT_EQ(read.Elements.size(), 1u);
    EXPECT_EQ(read.Elements[0].Caption, QStringLiteral("jeden\ndwa\ntrzy\n"));
    pugi::xml_document doc;
    WriteScreenLayout(doc, read.Elements, kXmlPanel);
    EXPECT_TRUE(ReadScreenLayout(parse(toText(doc).c_str()), kXmlPanel).Elements == read.Elements);
}

TEST(ScreenLayoutXml, ContentMeansAnyChildOfTheDocumentElement)
{
    EXPECT_FALSE(ReadScreenLayout(parse("<Screen/>"), kXmlPanel).HadContent);
    EXPECT_FALSE(ReadScreenLayout(parse("<Screen> <!-- c --> </Screen>"), kXmlPanel).HadContent);
    const TScreenLayoutRead sizes = ReadScreenLayout(
        parse("<Screen><ClientWidth>800</ClientWidth><ClientHeight>600</ClientHeight></Screen>"),
        kXmlPanel);
    EXPECT_TRUE(sizes.HadContent);
    EXPECT_TRUE(sizes.Elements.empty());
    EXPECT_FALSE(ReadScreenLayout(pugi::xml_document(), kXmlPanel).HadContent);
}

TEST(ScreenLayoutXml, ReadingRescalesToThePanelAndBringsIntoView)
{
    const TScreenLayoutRead read = ReadScreenLayout(
        parse("<Screen><TLabel><Left>101</Left><Top>50</Top><Width>90</Width>"
              "<ParentWidth>1000</ParentWidth><ParentHeight>500</ParentHeight></TLabel>"
              "<TLabel><Left>2000</Left><Top>10</Top><Width>100</Width><Height>20</Height>"
              "<ParentWidth>0</ParentWidth></TLabel>"
              "<TImage><Left>5</Left><Top>7</Top></TImage></Screen>"),
        QSize(1500, 700));
    ASSERT_EQ(read.Elements.size(), 3u);
    EXPECT_EQ(read.Elements[0].Left, 152); // 151.5 to the even neighbour
    EXPECT_EQ(read.Elements[0].Top, 70);
    EXPECT_EQ(read.Elements[0].Width, 90);
    EXPECT_EQ(read.Elements[1].Left, 1400); // no rescale from 0, then into view
    EXPECT_EQ(read.Elements[1].Top, 10);
    EXPECT_EQ(read.Elements[2].Left, 5); // no stored size: the panel's own
    EXPECT_EQ(read.Elements[2].Top, 7);
}

} // namespace
