#include "core/Paths.h"

#include "core/FileName.h"
#include "core/FileSystem.h"
#include "core/MemRegistry.h"

#include <QDir>
#include <unistd.h>

namespace {

QString withSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// An environment variable that holds a folder, its bytes kept (core/FileName.h).
QString folderVariable(const char* name)
{
    return DecodeFileName(qgetenv(name));
}

} // namespace

QString GetAppDataFolder(bool create)
{
    // Relative values are invalid for the XDG variables and are ignored, as the standard says.
    QString base = folderVariable("XDG_DATA_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = folderVariable("HOME") + QLatin1String("/.local/share");
    QString folder = withSlash(QDir::cleanPath(base)) + QLatin1String("Brevon/") +
                     QLatin1String(kApplicationTitle) + QLatin1Char('/');
    if (create)
        MakeFolders(folder);
    return folder;
}

QString GetExecutableFolder()
{
    QByteArray executable(4096, '\0');
    const ssize_t size = ::readlink("/proc/self/exe", executable.data(), size_t(executable.size()));
    if (size <= 0)
        return withSlash(AbsoluteFileName(QStringLiteral(".")));
    executable.truncate(qsizetype(size));
    return withSlash(FolderOfFile(DecodeFileName(executable)));
}

QString GetProgramFolder()
{
    const QString overridden = folderVariable("KINETRA_PROGRAM_DIR");
    if (!overridden.isEmpty())
        return withSlash(AbsoluteFileName(overridden));
    return ProgramFolderOf(GetExecutableFolder());
}

QString ProgramFolderOf(const QString& executableFolder)
{
    QString folder = withSlash(executableFolder);
    if (QDir(folder).dirName() == QLatin1String("bin")) {
        const QString installed = QDir::cleanPath(folder + QLatin1String("../share/kinetra"));
        if (IsFolder(installed))
            return withSlash(installed);
    }
    return folder;
}

QString GetLogFolder()
{
    return LogFolderOf(GetExecutableFolder());
}

QString LogFolderOf(const QString& executableFolder)
{
    const QString folder = withSlash(executableFolder);
    const bool installed = ProgramFolderOf(folder) != folder;
    if (!installed && ::access(EncodeFileName(folder).constData(), W_OK) == 0)
        return folder;
    return GetAppDataFolder(true);
}
