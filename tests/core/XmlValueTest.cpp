#include "core/XmlValue.h"

#include "core/XmlFile.h"
#include "core/XmlTextWriter.h"

#include <QStringList>
#include <array>
#include <gtest/gtest.h>

namespace {

// An owner element whose child "V" holds the given XML fragment, loaded for editing (text in
// nodes of its own) or for reading only (the first text in the element): reads agree.
class XmlValueFixture : public testing::TestWithParam<TXmlUse>
{
protected:
    pugi::xml_node ownerWith(const char* valueXml)
    {
        const std::string text = std::string("<P>") + valueXml + "</P>";
        EXPECT_TRUE(m_doc.load_string(text.c_str(), XmlParseOptions(GetParam()))) << text;
        return m_doc.child("P");
    }
    pugi::xml_document m_doc;
};

INSTANTIATE_TEST_SUITE_P(Loads, XmlValueFixture, testing::Values(TXmlUse::Edit, TXmlUse::ReadOnly),
                         [](const auto& info) {
                             return info.param == TXmlUse::Edit ? "Edit" : "ReadOnly";
                         });

struct TIntegerCase
{
    const char* xml;
    int32_t expected;
};

TEST_P(XmlValueFixture, ReadIntegerAcceptsOnlyPlainDecimalInt32)
{
    const int32_t def = 77;
    const TIntegerCase cases[] = {
        {"<V>-5</V>", -5},
        {"<V>0</V>", 0},
        {"<V>+12</V>", 12},
        {"<V>  42\t</V>", 42},
        {"<V>007</V>", 7},
        {"<V>2147483647</V>", 2147483647},
        {"<V>-2147483648</V>", INT32_MIN},
        {"<V>2147483648</V>", def},
        {"<V>-2147483649</V>", def},
        {"<V>99999999999999999999</V>", def},
        {"<V>12abc</V>", def},
        {"<V>abc</V>", def},
        {"<V></V>", def},
        {"<V/>", def},
        {"<V>   </V>", def},
        {"<V>1e3</V>", def},
        {"<V>0x10</V>", def},
        {"<V>1 2</V>", def},
        {"<V>-</V>", def},
        {"<V>+-1</V>", def},
        {"<V>1.0</V>", def},
        {"<V><X>5</X></V>", def},
        {"<W>5</W>", def},
        {"<v>5</v>", def},
        {"<V>4<!-- note -->2</V>", 42},
        {"<V><![CDATA[13]]></V>", 13},
        {"<V>8</V><V>9</V>", 8},
    };
    for (const TIntegerCase& c : cases)
        EXPECT_EQ(ReadXmlInteger(ownerWith(c.xml), "V", def), c.expected) << c.xml;
}

TEST_P(XmlValueFixture, ReadBooleanTakesOnlyZeroAndOne)
{
    const struct
    {
        const char* xml;
        bool defaultValue;
        bool expected;
    } cases[] = {
        {"<V>1</V>", false, true},  {"<V>0</V>", true, false},     {"<V>2</V>", true, true},
        {"<V>2</V>", false, false}, {"<V>true</V>", false, false}, {"<V>-1</V>", false, false},
        {"<W>1</W>", true, true},   {"<V> 1 </V>", false, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadXmlBoolean(ownerWith(c.xml), "V", c.defaultValue), c.expected) << c.xml;
}

TEST_P(XmlValueFixture, ReadStringFallsBackOnlyWhenEmpty)
{
    const struct
    {
        const char* xml;
        QString expected;
    } cases[] = {
        {"<V>abc</V>", "abc"},
        {"<V></V>", "def"},
        {"<V/>", "def"},
        {"<V>a &amp; &lt;b&gt;</V>", "a & <b>"},
        {"<V>zażółć</V>", QString::fromUtf8("zażółć")},
        {"<V><X>text</X></V>", "def"},
        {"<V>x<X/>y</V>", "def"},
        {"<V>x<X/></V>", "def"},
        {"<V><X/>y</V>", "def"},
        {"<V>a<![CDATA[<b>]]>c</V>", "a<b>c"},
        {"<V><![CDATA[b]]>c</V>", "bc"},
        {"<V>a<!-- c -->b</V>", "ab"},
        {"<V> a </V>", " a "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadXmlString(ownerWith(c.xml), "V", "def"), c.expected) << c.xml;
}

TEST(XmlValue, AbsentOwnerReadsDefaultsAndWritesNothing)
{
    const pugi::xml_node none;
    EXPECT_EQ(ReadNodeText(none, "V"), QString());
    EXPECT_EQ(ReadXmlInteger(none, "V", 3), 3);
    EXPECT_TRUE(ReadXmlBoolean(none, "V", true));
    WriteXmlInteger(none, "V", 5);
}

TEST(XmlValue, WritesReuseTheFirstElementAndRoundTrip)
{
    pugi::xml_document doc;
    pugi::xml_node owner = doc.append_child("P");
    owner.append_child("Other");
    WriteXmlInteger(owner, "V", 1);
    WriteXmlInteger(owner, "V", -2147483647 - 1);
    WriteXmlBoolean(owner, "B", true);
    WriteXmlString(owner, "S", QString::fromUtf8("<Łódź> & \"x\""));
    WriteXmlString(owner, "E", QString());

    int count = 0;
    for (pugi::xml_node child : owner.children("V")) {
        (void)child;
        ++count;
    }
    EXPECT_EQ(count, 1);
    EXPECT_STREQ(owner.last_child().name(), "E");
    EXPECT_STREQ(owner.child("V").child_value(), "-2147483648");
    EXPECT_STREQ(owner.child("B").child_value(), "1");
    EXPECT_EQ(ReadXmlInteger(owner, "V", 0), INT32_MIN);
    EXPECT_TRUE(ReadXmlBoolean(owner, "B", false));
    EXPECT_EQ(ReadXmlString(owner, "S", ""), QString::fromUtf8("<Łódź> & \"x\""));
    EXPECT_EQ(ReadXmlString(owner, "E", "def"), "def");
}

TEST(XmlValue, OnlyElementsAreValues)
{
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string("<P><?V 5?><V>7</V></P>", pugi::parse_default | pugi::parse_pi));
    EXPECT_EQ(ReadXmlInteger(doc.child("P"), "V", 0), 7);
    WriteXmlInteger(doc.child("P"), "V", 8);
    EXPECT_STREQ(doc.child("P").last_child().child_value(), "8");
}

TEST(XmlValue, WriteReplacesNestedContent)
{
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string("<P><V><X>1</X>old</V></P>"));
    WriteXmlString(doc.child("P"), "V", "new");
    EXPECT_FALSE(doc.child("P").child("V").child("X"));
    EXPECT_EQ(ReadNodeText(doc.child("P"), "V"), "new");
}

// The one-pass lookup must find what the lookups by name find, in any child order.
TEST(XmlValue, OnePassFindsTheFirstElementOfEachNameInAnyOrder)
{
    struct TCase
    {
        const char* xml;
        const char* expected; // the values of A, B, C read through the found nodes; - missing
    };
    const TCase cases[] = {
        {"<P><A>1</A><B>2</B><C>3</C></P>", "1 2 3"},
        {"<P><C>3</C><A>1</A><B>2</B></P>", "1 2 3"},
        {"<P><B>2</B><B>9</B><A>1</A><A>8</A></P>", "1 2 -"},
        {"<P><?A 5?><X>0</X><A>1</A><C>3</C></P>", "1 - 3"},
        {"<P/>", "- - -"},
    };
    const std::array<const char*, 3> names{"A", "B", "C"};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.xml);
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(c.xml, pugi::parse_default | pugi::parse_pi));
        std::array<pugi::xml_node, 3> found;
        FindChildElements(doc.child("P"), names, found);
        QStringList values;
        for (size_t i = 0; i < names.size(); ++i) {
            const int32_t value = ReadElementInteger(found[i], -1);
            EXPECT_EQ(value, ReadXmlInteger(doc.child("P"), names[i], -1));
            values << (value < 0 ? QStringLiteral("-") : QString::number(value));
        }
        EXPECT_EQ(values.join(' '), QString::fromLatin1(c.expected));
    }
}

TEST(XmlValue, TheTextWriterWritesWhatReadsTakeBack)
{
    TXmlTextWriter writer;
    writer.Open("P");
    writer.Integer("I", INT32_MIN);
    writer.Boolean("B", true);
    writer.String("S", QString::fromUtf8("Łódź <&>"));
    writer.String("E", QString());
    writer.Close();
    for (const TXmlUse use : {TXmlUse::Edit, TXmlUse::ReadOnly}) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(writer.Text().c_str(), XmlParseOptions(use)));
        const pugi::xml_node owner = doc.child("P");
        EXPECT_EQ(ReadXmlInteger(owner, "I", 0), INT32_MIN);
        EXPECT_TRUE(ReadXmlBoolean(owner, "B", false));
        EXPECT_EQ(ReadXmlString(owner, "S", ""), QString::fromUtf8("Łódź <&>"));
        EXPECT_TRUE(owner.child("E"));
        EXPECT_EQ(ReadXmlString(owner, "E", "def"), "def"); // an empty value is an empty element
    }
}

TEST(FontStyle, TextFormsBothWays)
{
    const struct
    {
        TFontStyles styles;
        const char* text;
    } toText[] = {
        {{}, ""},
        {{true, false, true, false}, "BoldUnderline"},
        {{true, true, true, true}, "BoldItalicUnderlineStrikeOut"},
        {{false, true, false, true}, "ItalicStrikeOut"},
    };
    for (const auto& c : toText)
        EXPECT_EQ(FontStyleToText(c.styles), c.text);

    const struct
    {
        const char* text;
        TFontStyles styles;
    } fromText[] = {
        {"ItalicBold", {true, true, false, false}},
        {"bold", {}},
        {"Bold Underline", {true, false, true, false}},
        {"xStrikeOutx", {false, false, false, true}},
        {"", {}},
    };
    for (const auto& c : fromText)
        EXPECT_EQ(TextToFontStyle(c.text), c.styles) << c.text;
}

} // namespace
