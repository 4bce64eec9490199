#include "support/TempHome.h"

#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<QTemporaryDir>& folder()
{
    static std::unique_ptr<QTemporaryDir> temporary;
    return temporary;
}

} // namespace

void SetUpTempHome()
{
    if (folder())
        return;
    folder() = std::make_unique<QTemporaryDir>();
    if (!folder()->isValid())
        std::abort();
    const QString root = folder()->path();
    qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (root + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (root + QStringLiteral("/cache")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", root.toLocal8Bit());
    qunsetenv("KINETRA_PROGRAM_DIR");
}

QString TestHomeFolder()
{
    SetUpTempHome();
    return folder()->path();
}
