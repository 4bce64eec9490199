// Any bytes as a scenario document: reading must never crash, whatever the XML holds (wrong
// types, huge numbers, deep nesting), and what it reads must compose a frame and survive a
// write and a second read unchanged. The one-pass scan of the text either gives up or reads
// exactly what the walk over the parsed document reads, report included. The round trip stays in
// memory: the reader and writer of files are this plus the file helpers, which have targets of
// their own.
#include "core/XmlFile.h"
#include "scenario/DmxFrame.h"
#include "scenario/ScenarioFile.h"
#include "scenario/ScenarioScan.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace {

const QString kFileName = QStringLiteral("/nonexistent/fuzz/input.scr");

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TScenario scanned;
    TScenarioReadReport scanReport;
    const bool scanTook = ScanScenarioText(text, kFileName, scanned, &scanReport);

    // The reader sees documents loaded for reading only; one loaded for editing (text in
    // nodes of their own) must read the same.
    pugi::xml_document doc, editable;
    if (!doc.load_buffer(data, size, XmlParseOptions(TXmlUse::ReadOnly)) ||
        !doc.document_element()) {
        if (scanTook)
            std::abort(); // the scan took a text the parser refuses
        return 0;
    }
    TScenario scenario;
    TScenarioReadReport report;
    report.RootName = QString::fromUtf8(doc.document_element().name());
    ReadScenarioDocument(doc.document_element(), kFileName, scenario, &report.Dropped);
    if (scanTook && (!(scanned == scenario) || scanReport.RootName != report.RootName ||
                     scanReport.Dropped != report.Dropped))
        std::abort();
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

    std::string written;
    try {
        written = ScenarioDocumentText(kFileName, scenario);
    } catch (const std::out_of_range&) {
        return 0; // times beyond 32 bits are refused, as they should be
    }
    pugi::xml_document reread;
    if (!reread.load_buffer(written.data(), written.size(), XmlParseOptions(TXmlUse::ReadOnly)))
        std::abort();
    TScenario again;
    ReadScenarioDocument(reread.document_element(), kFileName, again);
    if (!(again == scenario))
        std::abort();
    // What this program writes, the scan always takes.
    TScenario scannedAgain;
    if (!ScanScenarioText(written, kFileName, scannedAgain, nullptr) || !(scannedAgain == scenario))
        std::abort();
    return 0;
}
