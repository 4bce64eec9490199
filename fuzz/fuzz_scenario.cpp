// Any bytes as a scenario document: reading must never crash, whatever the XML holds (wrong
// types, huge numbers, deep nesting), and what it reads must compose a frame and survive a
// write and a second read unchanged. The round trip stays in memory: the reader and writer
// of files are this plus the file helpers, which have targets of their own.
#include "scenario/DmxFrame.h"
#include "scenario/ScenarioFile.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

class TStringWriter final : public pugi::xml_writer
{
public:
    void write(const void* data, size_t size) override
    {
        text.append(static_cast<const char*>(data), size);
    }
    std::string text;
};

const QString kFileName = QStringLiteral("/nonexistent/fuzz/input.scr");

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pugi::xml_document doc;
    if (!doc.load_buffer(data, size) || !doc.document_element())
        return 0;
    TScenario scenario;
    ReadScenarioDocument(doc.document_element(), kFileName, scenario);

    const TSectionList sections = BuildOutputList(scenario.TimeLinePanels);
    TDmxFrame plain{}, indexed{};
    const TDmxComposer composer(sections);
    for (const TTimeLineSection& s : sections) {
        ComposeDmxFrame(sections, s.StartPosition, plain);
        composer.Compose(s.StartPosition, indexed);
        if (plain != indexed)
            std::abort();
    }

    pugi::xml_document written;
    try {
        WriteScenarioDocument(written, kFileName, scenario);
    } catch (const std::out_of_range&) {
        return 0; // times beyond 32 bits are refused, as they should be
    }
    TStringWriter text;
    written.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    pugi::xml_document reread;
    if (!reread.load_string(text.text.c_str()))
        std::abort();
    TScenario again;
    ReadScenarioDocument(reread.document_element(), kFileName, again);
    if (!(again == scenario))
        std::abort();
    return 0;
}
