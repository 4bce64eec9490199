/*
 * The out-of-line half of a token scanner over XML text: the declaration, comments, skipped
 * subtrees, and values that need decoding. Next and ReadText, inline in the header, handle the
 * common path and call in here for the rest. The methods share the cursor m_p, and Next leaves its
 * result in m_name, m_text and m_empty. Those are views into the caller's text, which must outlive
 * the scanner. Prolog has to run before the first Next, which fails on "<?" and would return a
 * byte order mark as text. After a false result the scan is not meant to be resumed.
 */
#include "core/XmlScanner.h"

#include <cstdint>

namespace {

// The size test comes first, so a prefix longer than the remaining text is never read past end.
bool startsWith(const char* p, const char* end, std::string_view prefix)
{
    return size_t(end - p) >= prefix.size() && std::string_view(p, prefix.size()) == prefix;
}

bool sameLetters(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    // Setting bit 0x20 folds case: 'U' (0x55) becomes 'u' (0x75), while '-' and '8' already have
    // the bit and stay as they are.
    for (size_t i = 0; i < a.size(); ++i) {
        if ((a[i] | 0x20) != (b[i] | 0x20))
            return false;
    }
    return true;
}

// A declaration's content the parser reads as UTF-8: no encoding named, or UTF-8 named once.
bool declaresUtf8(std::string_view content)
{
    const size_t at = content.find("encoding");
    if (at == std::string_view::npos)
        return true;
    // A second mention anywhere in the declaration is refused, so the first one found needs no
    // further checking of its position.
    if (content.find("encoding", at + 1) != std::string_view::npos)
        return false;
    std::string_view rest = content.substr(at + 8);
    const auto trim = [&] {
        while (!rest.empty() && XmlScan::IsBlank(rest.front()))
            rest.remove_prefix(1);
    };
    trim();
    if (rest.empty() || rest.front() != '=')
        return false;
    rest.remove_prefix(1);
    trim();
    if (rest.empty() || (rest.front() != '"' && rest.front() != '\''))
        return false;
    const char quote = rest.front();
    rest.remove_prefix(1);
    const size_t close = rest.find(quote);
    // The closing quote must be of the same kind as the opening one; without it the declaration is
    // refused.
    return close != std::string_view::npos && sameLetters(rest.substr(0, close), "utf-8");
}

// Expects a code of at most 0x10FFFF, which characterReference guarantees, so four bytes are
// enough. For example 0x20AC takes the third branch and gives E2 82 AC.
void appendCodeAsUtf8(uint32_t code, std::string& out)
{
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

// Returns -1 for anything that is not a digit of the base, which is how the caller finds the end
// of the number.
int digitValue(char c, bool hex)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    const char lower = static_cast<char>(c | 0x20);
    if (hex && lower >= 'a' && lower <= 'f')
        return lower - 'a' + 10;
    return -1;
}

// A character reference after "&#": decimal, or hexadecimal after a small "x", ending in
// ";", of a character that is not NUL and not a surrogate. Consumes it from run.
bool characterReference(std::string_view& run, std::string& out)
{
    const bool hex = !run.empty() && run.front() == 'x';
    if (hex)
        run.remove_prefix(1);
    uint32_t code = 0;
    size_t digits = 0;
    for (; digits < run.size(); ++digits) {
        const int digit = digitValue(run[digits], hex);
        if (digit < 0)
            break;
        code = code * (hex ? 16 : 10) + uint32_t(digit);
        // Tested after each digit, so code never exceeds 0x10FFFFF and the 32-bit value cannot
        // wrap, however many digits follow.
        if (code > 0x10FFFF)
            return false;
    }
    if (digits == 0 || digits == run.size() || run[digits] != ';')
        return false;
    if (code == 0 || (code >= 0xD800 && code <= 0xDFFF))
        return false;
    // Nothing reaches out until the whole reference has been accepted.
    appendCodeAsUtf8(code, out);
    run.remove_prefix(digits + 1);
    return true;
}

// An entity after "&", consumed from run.
bool entity(std::string_view& run, std::string& out)
{
    static constexpr struct
    {
        // The names include the semicolon, so "&lt" without one matches nothing and fails.
        std::string_view name;
        char text;
    } kNamed[] = {{"lt;", '<'}, {"gt;", '>'}, {"amp;", '&'}, {"apos;", '\''}, {"quot;", '"'}};
    if (!run.empty() && run.front() == '#') {
        run.remove_prefix(1);
        return characterReference(run, out);
    }
    for (const auto& named : kNamed) {
        if (run.starts_with(named.name)) {
            out += named.text;
            run.remove_prefix(named.name.size());
            return true;
        }
    }
    return false;
}

} // namespace

TXmlScanner::TXmlScanner(std::string_view text) : m_p(text.data()), m_end(text.data() + text.size())
{
}

bool TXmlScanner::Prolog()
{
    if (startsWith(m_p, m_end, "\xEF\xBB\xBF"))
        m_p += 3;
    // "<?xml" must be followed by a blank, so "<?xml-stylesheet" is not taken for a declaration.
    // It is left in place, and Next then fails on its '?'. The length test protects the read of
    // m_p[5].
    if (!startsWith(m_p, m_end, "<?xml") || m_end - m_p < 6 || !XmlScan::IsBlank(m_p[5]))
        return true;
    const std::string_view rest(m_p + 5, size_t(m_end - m_p - 5));
    const size_t close = rest.find("?>");
    if (close == std::string_view::npos)
        return false;
    const std::string_view content = rest.substr(0, close);
    if (content.find('\0') != std::string_view::npos || !declaresUtf8(content))
        return false;
    m_p = rest.data() + close + 2;
    return true;
}

// Called by Next with m_p on the '!'. The search for the end starts after "!--", so the dashes of
// "<!-->" do not count twice. m_p moves only on success.
bool TXmlScanner::skipComment()
{
    if (!startsWith(m_p, m_end, "!--"))
        return false;
    const char* end = m_end;
    for (const char* p = m_p + 3; end - p >= 3; ++p) {
        if (*p == '\0')
            return false;
        if (p[0] == '-' && p[1] == '-' && p[2] == '>') {
            m_p = p + 3;
            return true;
        }
    }
    return false;
}

// Walks the subtree with m_open as an explicit stack, so deep nesting does not use the call stack.
// The loop ends when the stack is back at its size on entry, not when it is empty.
bool TXmlScanner::SkipElement(std::string_view name)
{
    const size_t depth = m_open.size();
    m_open.push_back(name);
    while (m_open.size() > depth) {
        switch (Next({}, m_open.back())) {
        case TToken::Text:
            break;
        case TToken::Open:
            // An element written as <a/> has no end tag to wait for, so it is not pushed.
            if (!m_empty)
                m_open.push_back(m_name);
            break;
        case TToken::Close:
            if (!SameName(m_name, m_open.back()))
                return false;
            m_open.pop_back();
            break;
        default:
            return false;
        }
    }
    return true;
}

// Alternates between copying a plain run and replacing one special character: "a\r\nb&amp;c"
// becomes "a\nb&c". On false, out keeps what was decoded before the bad entity.
bool TXmlScanner::decodeSpecial(std::string_view run, std::string& out)
{
    while (!run.empty()) {
        size_t plain = 0;
        while (plain < run.size() && run[plain] != '&' && run[plain] != '\r')
            ++plain;
        out.append(run.data(), plain);
        run.remove_prefix(plain);
        if (run.empty())
            break;
        const char special = run.front();
        run.remove_prefix(1);
        if (special == '\r') {
            out += '\n';
            if (!run.empty() && run.front() == '\n')
                run.remove_prefix(1);
        } else if (!entity(run, out)) {
            return false;
        }
    }
    return true;
}

// Continues from the token ReadText has already fetched, hence the loop that calls Next only from
// its second round on.
bool TXmlScanner::readMixedText(TToken token, std::string_view name, std::string& out)
{
    const size_t start = out.size();
    bool elements = false;
    for (;; token = Next({}, name)) {
        switch (token) {
        case TToken::Text:
            // Once a child element has been seen, the text will be discarded, so later runs are
            // not decoded.
            if (!elements && !decode(m_text, out))
                return false;
            break;
        case TToken::Open:
            elements = true;
            if (!m_empty && !SkipElement(m_name))
                return false;
            break;
        case TToken::Close:
            if (!SameName(m_name, name))
                return false;
            // Cuts back only to the length on entry; whatever the caller already had in out stays.
            if (elements)
                out.resize(start);
            return true;
        default:
            return false;
        }
    }
}
