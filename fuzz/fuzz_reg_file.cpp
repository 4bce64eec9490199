// Any bytes as a settings file: parsing never crashes, and whatever was read writes back to a
// text that parses whole to the same content.
#include "core/RegFileModel.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TRegFileModel model;
    model.parse(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QByteArray text = model.toText();
    TRegFileModel again;
    if (!again.parse(text).empty() || again.toText() != text)
        std::abort();
    return 0;
}
