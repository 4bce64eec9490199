#include "core/XmlValue.h"

#include <algorithm>
#include <climits>
#include <string>

namespace {

// pugixml's own lookup runs its loop inside the library; only a non-element node of the same
// name (a processing instruction, never made by our loader) needs the slow walk.
pugi::xml_node firstElement(pugi::xml_node owner, const char* name)
{
    const pugi::xml_node found = owner.child(name);
    if (!found || found.type() == pugi::node_element)
        return found;
    for (pugi::xml_node child = found.next_sibling(name); child; child = child.next_sibling(name)) {
        if (child.type() == pugi::node_element)
            return child;
    }
    return {};
}

// The text content of the value element. Returns nullptr when the element holds elements. A single
// text (the usual case) is returned in place; mixed text and CDATA are joined in buffer. A
// read-only load keeps the first text in the element's own value.
//
// A missing element reads as an empty one (every caller but ReadNodeText treats both alike):
// each question to a node is a call into the library, and this runs for every value.
const char* valueText(pugi::xml_node element, std::string& buffer)
{
    const pugi::xml_node first = element.first_child();
    const char* single = element.value();
    if (!first)
        return single;
    int textNodes = *single ? 1 : 0;
    for (pugi::xml_node child = first; child; child = child.next_sibling()) {
        switch (child.type()) {
        case pugi::node_element:
            return nullptr;
        case pugi::node_pcdata:
        case pugi::node_cdata:
            if (++textNodes == 1) {
                single = child.value();
            } else {
                if (textNodes == 2)
                    buffer = single;
                buffer += child.value();
            }
            break;
        default:
            break;
        }
    }
    return textNodes > 1 ? buffer.c_str() : single;
}

// Element names are short, and the usual candidate matches: a loop here beats a call.
bool sameName(const char* a, const char* b)
{
    while (*a == *b) {
        if (!*a)
            return true;
        ++a;
        ++b;
    }
    return false;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Decimal int32 with optional sign and surrounding ASCII blanks; nothing else is accepted.
bool parseInt32(const char* text, int32_t& result)
{
    // The usual value is a few digits alone: nine of them cannot overflow.
    uint32_t digits = 0;
    const char* p = text;
    for (; p - text < 9 && *p >= '0' && *p <= '9'; ++p)
        digits = digits * 10 + uint32_t(*p - '0');
    if (p != text && *p == '\0') {
        result = int32_t(digits);
        return true;
    }
    while (isBlank(*text))
        ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') {
        negative = *text == '-';
        ++text;
    }
    if (*text < '0' || *text > '9')
        return false;
    const int64_t limit = negative ? -int64_t(INT32_MIN) : int64_t(INT32_MAX);
    int64_t value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + (*text - '0');
        if (value > limit)
            return false;
    }
    while (isBlank(*text))
        ++text;
    if (*text != '\0')
        return false;
    result = static_cast<int32_t>(negative ? -value : value);
    return true;
}

} // namespace

void WriteNodeText(pugi::xml_node owner, const char* name, const QString& text)
{
    pugi::xml_node element = firstElement(owner, name);
    if (!element)
        element = owner.append_child(name);
    while (pugi::xml_node child = element.first_child())
        element.remove_child(child);
    if (!text.isEmpty())
        element.append_child(pugi::node_pcdata).set_value(text.toUtf8().constData());
}

void WriteXmlString(pugi::xml_node owner, const char* name, const QString& text)
{
    WriteNodeText(owner, name, text);
}

void WriteXmlInteger(pugi::xml_node owner, const char* name, int32_t value)
{
    WriteNodeText(owner, name, QString::number(value));
}

void WriteXmlBoolean(pugi::xml_node owner, const char* name, bool value)
{
    WriteNodeText(owner, name, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QString ReadNodeText(pugi::xml_node owner, const char* name)
{
    const pugi::xml_node element = firstElement(owner, name);
    std::string buffer;
    const char* text = element ? valueText(element, buffer) : nullptr;
    return text ? QString::fromUtf8(text) : QString();
}

QString ReadXmlString(pugi::xml_node owner, const char* name, const QString& defaultValue)
{
    return ReadElementString(firstElement(owner, name), defaultValue);
}

int32_t ReadXmlInteger(pugi::xml_node owner, const char* name, int32_t defaultValue)
{
    return ReadElementInteger(firstElement(owner, name), defaultValue);
}

bool ReadXmlBoolean(pugi::xml_node owner, const char* name, bool defaultValue)
{
    return ReadElementBoolean(firstElement(owner, name), defaultValue);
}

void FindChildElements(pugi::xml_node owner, std::span<const char* const> names,
                       std::span<pugi::xml_node> found)
{
    const size_t count = std::min(names.size(), found.size());
    std::fill(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(count), pugi::xml_node());
    size_t expected = 0; // where the name of the next child usually is
    uint64_t taken = 0;  // bit i: names[i] found
    // The type is asked only of a child whose name matches: each question is a call into
    // the library, and nearly every child is an element.
    // Only a text node has an empty name besides the null node past the last child, so the
    // end is asked about only there.
    for (pugi::xml_node child = owner.first_child();; child = child.next_sibling()) {
        const char* name = child.name();
        if (!*name) {
            if (!child)
                break;
            continue;
        }
        size_t i = expected;
        for (size_t tried = 0; tried < count; ++tried, i = i + 1 == count ? 0 : i + 1) {
            if (sameName(name, names[i])) {
                if (child.type() != pugi::node_element)
                    break;
                // The first of a name counts. Asking a node whether it is null is a call
                // too, so the first 64 names keep their answer in a bit.
                const bool first = i < 64 ? !(taken >> i & 1) : !found[i];
                if (first)
                    found[i] = child;
                if (i < 64)
                    taken |= uint64_t(1) << i;
                expected = i + 1 == count ? 0 : i + 1;
                break;
            }
        }
    }
}

QString ReadElementString(pugi::xml_node element, const QString& defaultValue)
{
    std::string buffer;
    return XmlTextString(valueText(element, buffer), defaultValue);
}

int32_t ReadElementInteger(pugi::xml_node element, int32_t defaultValue)
{
    std::string buffer;
    return XmlTextInteger(valueText(element, buffer), defaultValue);
}

bool ReadElementBoolean(pugi::xml_node element, bool defaultValue)
{
    std::string buffer;
    return XmlTextBoolean(valueText(element, buffer), defaultValue);
}

const char* ElementText(pugi::xml_node element, std::string& buffer)
{
    return valueText(element, buffer);
}

QString XmlTextString(const char* text, const QString& defaultValue)
{
    return text && *text ? QString::fromUtf8(text) : defaultValue;
}

int32_t XmlTextInteger(const char* text, int32_t defaultValue)
{
    int32_t value = 0;
    return text && parseInt32(text, value) ? value : defaultValue;
}

bool XmlTextBoolean(const char* text, bool defaultValue)
{
    switch (XmlTextInteger(text, -1)) {
    case 0:
        return false;
    case 1:
        return true;
    default:
        return defaultValue;
    }
}

QString FontStyleToText(TFontStyles styles)
{
    QString text;
    if (styles.Bold)
        text += QLatin1String("Bold");
    if (styles.Italic)
        text += QLatin1String("Italic");
    if (styles.Underline)
        text += QLatin1String("Underline");
    if (styles.StrikeOut)
        text += QLatin1String("StrikeOut");
    return text;
}

TFontStyles TextToFontStyle(const QString& text)
{
    TFontStyles styles;
    styles.Bold = text.contains(QLatin1String("Bold"));
    styles.Italic = text.contains(QLatin1String("Italic"));
    styles.Underline = text.contains(QLatin1String("Underline"));
    styles.StrikeOut = text.contains(QLatin1String("StrikeOut"));
    return styles;
}
