#include "core/XmlTextWriter.h"

#include "core/XmlFile.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The text a saved tree of the same content holds: what every file was before the writer.
class TStringWriter final : public pugi::xml_writer
{
public:
    void write(const void* data, size_t size) override
    {
        text.append(static_cast<const char*>(data), size);
    }
    std::string text;
};

std::string savedTree(const pugi::xml_document& doc)
{
    TStringWriter out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.text;
}

void appendValue(pugi::xml_node owner, const char* name, const char* text)
{
    pugi::xml_node element = owner.append_child(name);
    if (*text)
        element.append_child(pugi::node_pcdata).set_value(text);
}

std::string everyAsciiCharacter()
{
    std::string text;
    for (int c = 1; c < 128; ++c)
        text += char(c);
    return text;
}

TEST(XmlTextWriter, ValuesAreWrittenAsASavedTreeHoldsThem)
{
    const std::string ascii = everyAsciiCharacter();
    const struct
    {
        const char* name;
        std::string text;
    } cases[] = {
        {"Plain", "Duży pokaz"},
        {"Ascii", ascii},
        {"Markup", "<a href=\"x\">&amp; ]]> 'q'</a>"},
        {"Lines", "one\r\ntwo\tthree\n"},
        {"Blank", "   "},
        {"Empty", ""},
        {"Beyond", "🎬 Łódź"},
        {"Cut", std::string("before\0after", 12)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pugi::xml_document doc;
        InitXmlDocument(doc);
        appendValue(doc.append_child("R"), c.name, c.text.c_str());
        TXmlTextWriter writer;
        writer.Open("R");
        writer.Utf8(c.name, c.text);
        writer.Close();
        EXPECT_EQ(writer.Text(), savedTree(doc));
    }
}

TEST(XmlTextWriter, NestingIsWrittenAsASavedTreeHoldsIt)
{
    pugi::xml_document doc;
    InitXmlDocument(doc);
    pugi::xml_node root = doc.append_child("Scenario");
    appendValue(root, "Title", "Ż");
    root.append_child("Indicators");
    pugi::xml_node sections = root.append_child("TimeLinePanels").append_child("Sections");
    pugi::xml_node section = sections.append_child("Section");
    appendValue(section, "Min", "-2147483648");
    appendValue(section, "Max", "2147483647");
    appendValue(section, "Mute", "1");
    appendValue(section, "Lock", "0");
    section.append_child("PointList").append_child("Point");
    sections.append_child("Section");

    TXmlTextWriter writer;
    writer.Open("Scenario");
    writer.String("Title", QString::fromUtf8("Ż"));
    writer.Open("Indicators");
    writer.Close();
    writer.Open("TimeLinePanels");
    writer.Open("Sections");
    writer.Open("Section");
    writer.Integer("Min", INT32_MIN);
    writer.Integer("Max", INT32_MAX);
    writer.Boolean("Mute", true);
    writer.Boolean("Lock", false);
    writer.Open("PointList");
    writer.Open("Point");
    writer.Close();
    writer.Close();
    writer.Close();
    writer.Open("Section");
    writer.Close();
    writer.Close();
    writer.Close();
    writer.Close();
    EXPECT_EQ(writer.Text(), savedTree(doc));
}

// A text that cannot be encoded as UTF-8 as it stands (a lone surrogate) is written as the
// tree's values would be given it: through QString::toUtf8.
TEST(XmlTextWriter, StringsGoThroughUtf8)
{
    const QString text = QString(QChar(0xD800)) + QStringLiteral("ą&");
    pugi::xml_document doc;
    InitXmlDocument(doc);
    appendValue(doc.append_child("R"), "S", text.toUtf8().constData());
    TXmlTextWriter writer;
    writer.Open("R");
    writer.String("S", text);
    writer.Close();
    EXPECT_EQ(writer.Text(), savedTree(doc));
}

} // namespace
