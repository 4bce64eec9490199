/*
 * Builds an indented XML document in one string as the calls arrive. Open leaves its start tag
 * without the '>', because only the next call shows whether the element has content: a child
 * finishes it with ">", Close with " />". Open("a"), Integer("b", 5), Close() thus gives <a>, an
 * indented <b>5</b> and </a> on three lines. m_open keeps the name pointers, not copies, so a name
 * must stay valid until its Close.
 */
#include "core/XmlTextWriter.h"

#include <charconv>
#include <cstring>

namespace {

constexpr size_t kIndentWidth = 2; // spaces per level

// What the text of a value needs replaced: markup characters by their entities, control
// characters other than tab, line feed and carriage return by two-digit decimal references.
bool needsEscape(unsigned char c)
{
    // The unsigned parameter keeps UTF-8 bytes from 0x80 up out of the control character test.
    return c == '&' || c == '<' || c == '>' || (c < 32 && c != '\t' && c != '\n' && c != '\r');
}

} // namespace

TXmlTextWriter::TXmlTextWriter()
{
    m_text.reserve(1 << 16);
    m_text.append("<?xml version=\"1.0\"?>\n");
}

// Leaves the new tag unfinished; the caller adds its ending.
void TXmlTextWriter::startChild(const char* name)
{
    if (m_startTagOpen)
        m_text.append(">\n");
    m_startTagOpen = false;
    m_text.append(kIndentWidth * m_open.size(), ' ');
    m_text.append(1, '<').append(name);
}

void TXmlTextWriter::Open(const char* name)
{
    startChild(name);
    m_open.push_back(name);
    m_startTagOpen = true;
}

void TXmlTextWriter::Close()
{
    // A Close without an open element does nothing.
    if (m_open.empty())
        return;
    const char* name = m_open.back();
    m_open.pop_back();
    if (m_startTagOpen) {
        m_text.append(" />\n");
        m_startTagOpen = false;
        return;
    }
    // The name is already popped, so the end tag gets the same indent as its start tag.
    m_text.append(kIndentWidth * m_open.size(), ' ');
    m_text.append("</").append(name).append(">\n");
}

// Copies whole runs between the characters to replace, and stops at the first NUL.
void TXmlTextWriter::appendEscaped(std::string_view utf8)
{
    const char* begin = utf8.data();
    const char* end = begin + utf8.size();
    if (const void* nul = std::memchr(begin, '\0', utf8.size()))
        end = static_cast<const char*>(nul);
    const char* plain = begin; // the start of the run not yet copied
    for (const char* p = begin; p != end; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (!needsEscape(c))
            continue;
        m_text.append(plain, size_t(p - plain));
        plain = p + 1;
        switch (c) {
        case '&':
            m_text.append("&amp;");
            break;
        case '<':
            m_text.append("&lt;");
            break;
        case '>':
            m_text.append("&gt;");
            break;
        default: {
            // Only codes below 32 get here, so two digits suffice: 1 gives "&#01;".
            const char reference[] = {'&', '#', char('0' + c / 10), char('0' + c % 10), ';'};
            m_text.append(reference, sizeof(reference));
        }
        }
    }
    m_text.append(plain, size_t(end - plain));
}

void TXmlTextWriter::Utf8(const char* name, std::string_view utf8)
{
    startChild(name);
    // A leading NUL means no text at all, and must give <Name /> too, not an empty pair of tags.
    if (utf8.empty() || utf8.front() == '\0') {
        m_text.append(" />\n");
        return;
    }
    m_text.append(1, '>');
    appendEscaped(utf8);
    m_text.append("</").append(name).append(">\n");
}

void TXmlTextWriter::String(const char* name, const QString& text)
{
    // Held in a local because the view passed on points into it.
    const QByteArray utf8 = text.toUtf8();
    Utf8(name, std::string_view(utf8.constData(), size_t(utf8.size())));
}

void TXmlTextWriter::Integer(const char* name, int32_t value)
{
    // The longest value, -2147483648, takes 11 characters. to_chars adds no terminator, so the
    // length comes from end.
    char text[16];
    const auto end = std::to_chars(text, text + sizeof(text), value).ptr;
    Utf8(name, std::string_view(text, size_t(end - text)));
}

void TXmlTextWriter::Boolean(const char* name, bool value)
{
    Utf8(name, std::string_view(value ? "1" : "0"));
}
