#include "core/Paths.h"

#include "core/MemRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString withSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

QString GetAppDataFolder(bool create)
{
    // Relative values are invalid for the XDG variables and are ignored, as the standard says.
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QLatin1String("/.local/share");
    QString folder = withSlash(QDir::cleanPath(base)) + QLatin1String("Brevon/") +
                     QLatin1String(kApplicationTitle) + QLatin1Char('/');
    if (create)
        QDir().mkpath(folder);
    return folder;
}

QString GetExecutableFolder()
{
    if (QCoreApplication::instance())
        return withSlash(QCoreApplication::applicationDirPath());
    const QString executable = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    return withSlash(QFileInfo(executable).absolutePath());
}

QString GetProgramFolder()
{
    const QString overridden = qEnvironmentVariable("KINETRA_PROGRAM_DIR");
    if (!overridden.isEmpty())
        return withSlash(QDir::cleanPath(QDir(overridden).absolutePath()));
    return ProgramFolderOf(GetExecutableFolder());
}

QString ProgramFolderOf(const QString& executableFolder)
{
    QString folder = withSlash(executableFolder);
    if (QDir(folder).dirName() == QLatin1String("bin")) {
        const QString installed = QDir::cleanPath(folder + QLatin1String("../share/kinetra"));
        if (QFileInfo(installed).isDir())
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
    if (!installed && QFileInfo(folder).isWritable())
        return folder;
    return GetAppDataFolder(true);
}
