// Any bytes as a scenario document: reading must never crash, whatever the XML holds (wrong
// types, huge numbers, deep nesting), and what it reads must compose a frame and survive a
// write and a second read unchanged. The round trip stays in memory: the reader and writer
// of files are this plus the file helpers, which have targets of their own.
#include "core/XmlFile.h"
#include "scenario/DmxFrame.h"
#include "scenario/ScenarioFile.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace {

const QString kFileName = QStringLiteral("/nonexistent/fuzz/input.scr");

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The reader sees documents loaded for reading only; one loaded for editing (text in
    // nodes of their own) must read the same.
    pugi::xml_document doc, editable;
    if (!doc.load_buffer(data, size, XmlParseOptions(TXmlUse::ReadOnly)) || !doc.document_element())
        return 0;
    TScenario scenario;
    ReadScenarioDocument(doc.document_element(), kFileName, scenario);
    if (!editable.load_buffer(data, size, XmlParseOptions(TXmlUse::Edit)))
        std::abort();
    TScenario fromEditable;
    ReadScenarioDocument(editable.document_element(), kFileName, fromEditable);
    if (!(fromEditable == scenario))
        std::abort();

    const TSectionList sections = BuildOutputList(scenario.TimeLinePanels);
    TDmxFrame plain{}, indexed{};
    const TDmxComposer composer(sections);
    for (const TTimeLineSection& s : sections) {
        ComposeDmxFrame(sections, s.StartPosition, plain);
        composer.Compose(s.StartPosition, indexed);
        if (plain != indexed)
            std::abort();
    }

    std::string text;
    try {
        text = ScenarioDocumentText(kFileName, scenario);
    } catch (const std::out_of_range&) {
        return 0; // times beyond 32 bits are refused, as they should be
    }
    pugi::xml_document reread;
    if (!reread.load_buffer(text.data(), text.size(), XmlParseOptions(TXmlUse::ReadOnly)))
        std::abort();
    TScenario again;
    ReadScenarioDocument(reread.document_element(), kFileName, again);
    if (!(again == scenario))
        std::abort();
    return 0;
}
