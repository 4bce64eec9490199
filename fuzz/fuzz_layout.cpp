// Any bytes as a work screen layout: reading must never crash, whatever the XML holds (wrong
// types, huge numbers, odd names, deep nesting), and what it reads must survive a write and a
// second read on the same panel unchanged.
#include "screen/ScreenLayoutXml.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pugi::xml_document doc;
    if (!doc.load_buffer(data, size))
        return 0;
    // The panel size comes from the input too, so rescaling meets every ratio.
    const QSize panel(size > 0 ? data[0] * 8 : 1280, size > 1 ? data[1] * 4 : 700);
    const TScreenLayoutRead read = ReadScreenLayout(doc, panel);

    pugi::xml_document written;
    WriteScreenLayout(written, read.Elements, panel);
    std::ostringstream text;
    written.save(text, "  ");
    pugi::xml_document again;
    if (!again.load_string(text.str().c_str()))
        std::abort();
    const TScreenLayoutRead back = ReadScreenLayout(again, panel);
    if (!(back.Elements == read.Elements) || !back.HadContent)
        std::abort();
    return 0;
}
