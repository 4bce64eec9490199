#pragma once
// Writes an XML document straight as text, byte for byte as SaveXmlDocument formats a tree of
// the same content: the declaration <?xml version="1.0"?>, one element per line indented by
// two spaces, a value inline (<Name>text</Name>), an element without content as <Name />.
// Saving a large file this way skips building the tree first.

#include <QString>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TXmlTextWriter
{
public:
    TXmlTextWriter();

    // Element names are the program's own constants: written as they are, never escaped.
    void Open(const char* name);
    void Close();

    // Value elements. Text is escaped as the tree's save escapes it; an empty text gives
    // <Name />. UTF-8 text ends at its first NUL, as a C string does.
    void Utf8(const char* name, std::string_view utf8);
    void String(const char* name, const QString& text);
    void Integer(const char* name, int32_t value);
    void Boolean(const char* name, bool value); // "1" or "0"

    // The document once every element is closed.
    const std::string& Text() const { return m_text; }

private:
    void startChild(const char* name);
    void appendEscaped(std::string_view utf8);

    std::string m_text;
    std::vector<const char*> m_open; // the names of the open elements, outermost first
    bool m_startTagOpen = false;     // the innermost start tag still lacks its '>'
};
