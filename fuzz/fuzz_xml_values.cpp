// Any bytes as an XML document: the value readers must never crash, and an integer they
// accept must be exactly what a strict decimal reading of the text gives.
#include "core/XmlValue.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>
#include <string>

namespace {

// The reference reading: strtol over the text without its ASCII blanks.
bool referenceInteger(const std::string& text, int32_t& value)
{
    const char* blanks = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return false;
    const std::string core = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    size_t digits = core[0] == '+' || core[0] == '-' ? 1 : 0;
    if (digits == core.size())
        return false;
    for (size_t i = digits; i < core.size(); ++i) {
        if (core[i] < '0' || core[i] > '9')
            return false;
    }
    errno = 0;
    const long long parsed = std::strtoll(core.c_str(), nullptr, 10);
    if (errno == ERANGE || parsed < INT32_MIN || parsed > INT32_MAX)
        return false;
    value = static_cast<int32_t>(parsed);
    return true;
}

void check(pugi::xml_node owner)
{
    for (pugi::xml_node child : owner.children()) {
        if (child.type() != pugi::node_element)
            continue;
        const char* name = child.name();
        bool holdsElements = false;
        std::string text;
        for (pugi::xml_node part : child.children()) {
            holdsElements = holdsElements || part.type() == pugi::node_element;
            text += part.value();
        }
        if (owner.child(name) == child && !holdsElements) {
            int32_t expected = 0;
            const bool valid = referenceInteger(text, expected);
            if (ReadXmlInteger(owner, name, 11) != (valid ? expected : 11) ||
                ReadXmlInteger(owner, name, 12) != (valid ? expected : 12))
                std::abort();
        }
        (void)ReadXmlString(owner, name, QString());
        (void)ReadXmlBoolean(owner, name, true);
        (void)TextToFontStyle(ReadNodeText(owner, name));
        check(child);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pugi::xml_document doc;
    if (!doc.load_buffer(data, size))
        return 0;
    check(doc);
    return 0;
}
