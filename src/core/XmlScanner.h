#pragma once
// A forward scan over an XML text of the simple kind this program writes, token by token,
// without a tree. It accepts a strict subset of what the XML parser accepts and reports Fail
// for everything outside it, so a reader built on it can hand such a text to the parser:
// - an optional UTF-8 byte order mark and an XML declaration at the very start (without an
//   encoding or with UTF-8);
// - elements with ASCII names and no attributes; comments;
// - text with the five predefined entities and numeric character references.
// Not taken: CDATA, document types, processing instructions, attributes, NUL bytes, any other
// "&", names with other characters, a tag left open, an end tag of another name.
// Texts read as the parser keeps them (its default options): a run of text between two tags
// or comments that is only blanks is no text; CRLF and a lone CR become LF.

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

class TXmlScanner
{
public:
    enum class TToken
    {
        Text,   // a run of text up to a tag or comment that is not only blanks
        Open,   // a start tag: Name(), Empty() for <a/>
        Close,  // an end tag: Name()
        Finish, // the end of the text
        Fail    // outside the subset
    };

    explicit TXmlScanner(std::string_view text);

    // Skips the byte order mark and the declaration; false when the declaration is not one
    // the scan takes.
    bool Prolog();
    // The names a caller expects are tried first (a start tag's, an end tag's), which saves
    // reading a name character by character; any other name is read too.
    inline TToken Next(std::string_view likelyOpen = {}, std::string_view likelyClose = {});
    std::string_view Name() const { return m_name; }
    // Names are short and usually match: a loop here beats a call.
    static bool SameName(std::string_view a, std::string_view b)
    {
        return a.size() == b.size() && SameBytes(a.data(), b.data(), a.size());
    }
    static bool SameBytes(const char* a, const char* b, size_t size)
    {
        // Words at a time, the last one overlapping: no call for a name of a few bytes.
        const auto word = [](const char* p) {
            uint64_t value;
            std::memcpy(&value, p, sizeof value);
            return value;
        };
        if (size >= 8) {
            for (size_t at = 0; at + 8 < size; at += 8) {
                if (word(a + at) != word(b + at))
                    return false;
            }
            return word(a + size - 8) == word(b + size - 8);
        }
        for (size_t at = 0; at < size; ++at) {
            if (a[at] != b[at])
                return false;
        }
        return true;
    }
    bool Empty() const { return m_empty; }

    // After an Open that is not Empty: skips the element's content and its end tag.
    bool SkipElement(std::string_view name);
    // After an Open that is not Empty: appends the element's text, its runs joined, to out and
    // reads its end tag. An element that holds elements has no text (nothing is appended).
    inline bool ReadText(std::string_view name, std::string& out);

private:
    inline bool readName(std::string_view likely);
    inline void skipBlanks();
    bool skipComment();
    bool readMixedText(TToken token, std::string_view name, std::string& out);
    inline static bool decode(std::string_view run, std::string& out);
    static bool decodeSpecial(std::string_view run, std::string& out);

    const char* m_p;
    const char* m_end;
    std::string_view m_name;
    std::string_view m_text;
    bool m_empty = false;
    std::vector<std::string_view> m_open; // the elements SkipElement is inside
};

// The scan's inner loops, inline: they run for every tag and every value of a file.
namespace XmlScan {

inline bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Bit 1: a name may start with the character, bit 2: it may go on with it (ASCII only).
inline constexpr std::array<uint8_t, 256> kNameChars = [] {
    std::array<uint8_t, 256> table{};
    for (int c = 0; c < 128; ++c) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool start = letter || c == '_' || c == ':';
        table[size_t(c)] = uint8_t(
            (start ? 1 : 0) | ((start || (c >= '0' && c <= '9') || c == '-' || c == '.') ? 2 : 0));
    }
    return table;
}();

inline bool IsNameStart(char c)
{
    return kNameChars[uint8_t(c)] & 1;
}

inline bool IsNameChar(char c)
{
    return kNameChars[uint8_t(c)] & 2;
}

// The first character from p on that is not a blank. The writer's indentation makes blanks
// nearly half of a file, so sixteen are tested at a time where the processor can.
inline const char* SkipBlankRun(const char* p, const char* end)
{
#if defined(__SSE2__)
    const __m128i space = _mm_set1_epi8(' '), tab = _mm_set1_epi8('\t'),
                  lineFeed = _mm_set1_epi8('\n'), carriageReturn = _mm_set1_epi8('\r');
    while (end - p >= 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i blank = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(chunk, space), _mm_cmpeq_epi8(chunk, tab)),
            _mm_or_si128(_mm_cmpeq_epi8(chunk, lineFeed), _mm_cmpeq_epi8(chunk, carriageReturn)));
        const unsigned other = ~unsigned(_mm_movemask_epi8(blank)) & 0xFFFFu;
        if (other)
            return p + __builtin_ctz(other);
        p += 16;
    }
#endif
    while (p != end && IsBlank(*p))
        ++p;
    return p;
}

// The first "<" or NUL from p on (end when there is none).
inline const char* FindMarkupOrNul(const char* p, const char* end)
{
#if defined(__SSE2__)
    const __m128i less = _mm_set1_epi8('<'), nul = _mm_setzero_si128();
    while (end - p >= 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const unsigned found = unsigned(_mm_movemask_epi8(
            _mm_or_si128(_mm_cmpeq_epi8(chunk, less), _mm_cmpeq_epi8(chunk, nul))));
        if (found)
            return p + __builtin_ctz(found);
        p += 16;
    }
#endif
    while (p != end && *p != '<' && *p != '\0')
        ++p;
    return p;
}

} // namespace XmlScan

// The loops below step a local pointer: a store through a char pointer could change any
// member, so a member pointer would be written back and read again on every character.
inline bool TXmlScanner::readName(std::string_view likely)
{
    const char* begin = m_p;
    const char* end = m_end;
    const size_t size = likely.size();
    if (size && size_t(end - begin) > size && SameBytes(begin, likely.data(), size) &&
        !XmlScan::IsNameChar(begin[size])) {
        m_name = std::string_view(begin, size);
        m_p = begin + size;
        return true;
    }
    if (begin == end || !XmlScan::IsNameStart(*begin))
        return false;
    const char* p = begin + 1;
    while (p != end && XmlScan::IsNameChar(*p))
        ++p;
    m_name = std::string_view(begin, size_t(p - begin));
    m_p = p;
    return true;
}

inline void TXmlScanner::skipBlanks()
{
    if (m_p != m_end && XmlScan::IsBlank(*m_p)) // after a name, mostly none
        m_p = XmlScan::SkipBlankRun(m_p, m_end);
}

inline TXmlScanner::TToken TXmlScanner::Next(std::string_view likelyOpen,
                                             std::string_view likelyClose)
{
    for (;;) {
        const char* end = m_end;
        const char* p = XmlScan::SkipBlankRun(m_p, end);
        if (p == end) {
            m_p = p;
            return TToken::Finish;
        }
        if (*p != '<') {
            const char* begin = m_p;
            p = XmlScan::FindMarkupOrNul(p, end);
            if (p != end && *p == '\0')
                return TToken::Fail;
            m_p = p;
            m_text = std::string_view(begin, size_t(p - begin));
            return TToken::Text;
        }
        m_p = ++p;
        if (p == end)
            return TToken::Fail;
        if (*p == '!') {
            if (!skipComment())
                return TToken::Fail;
            continue;
        }
        const bool close = *p == '/';
        if (close)
            ++m_p;
        if (!readName(close ? likelyClose : likelyOpen))
            return TToken::Fail;
        skipBlanks();
        if (m_p != m_end && *m_p == '>') {
            ++m_p;
            m_empty = false;
            return close ? TToken::Close : TToken::Open;
        }
        if (!close && m_end - m_p >= 2 && m_p[0] == '/' && m_p[1] == '>') {
            m_p += 2;
            m_empty = true;
            return TToken::Open;
        }
        return TToken::Fail;
    }
}

// Most runs hold neither entities nor CRs and are copied as they are.
inline bool TXmlScanner::decode(std::string_view run, std::string& out)
{
    for (const char c : run) {
        if (c == '&' || c == '\r')
            return decodeSpecial(run, out);
    }
    out.append(run.data(), run.size());
    return true;
}

inline bool TXmlScanner::ReadText(std::string_view name, std::string& out)
{
    TToken token = Next({}, name);
    // The usual value: one run of text and the element's own end tag right after it.
    if (token == TToken::Text && size_t(m_end - m_p) >= name.size() + 3 && m_p[1] == '/' &&
        SameName(std::string_view(m_p + 2, name.size()), name) && m_p[name.size() + 2] == '>') {
        m_p += name.size() + 3;
        return decode(m_text, out);
    }
    return readMixedText(token, name, out);
}
