#include "scenario/StoredFileNames.h"

#include "core/FileName.h"
#include "core/FileSystem.h"
#include "core/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Older files come from systems whose folder separator is a backslash.
bool hasFolderPart(const QString& name)
{
    return name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'));
}

QString folderOf(const QString& fileName)
{
    return FolderOfFile(fileName);
}

// Finding the program folder reads /proc and the disk; a scenario asks once per section.
// The answer only changes with the override variable, so it is kept per thread until then.
QString iconsFolder()
{
    thread_local bool known = false;
    thread_local QString override;
    thread_local QString folder;
    const QString current = qEnvironmentVariable("KINETRA_PROGRAM_DIR");
    if (!known || current != override) {
        folder = GetProgramFolder() + QLatin1String("Icons/");
        override = current;
        known = true;
    }
    return folder;
}

// Folders compare as the file system does: case-sensitively here, since two names that
// differ only in case are two different folders.
QString bareIfIn(const QString& name, const QString& folder)
{
    if (name.isEmpty() || !hasFolderPart(name) || !QDir::isAbsolutePath(name))
        return name;
    if (folderOf(name) != QDir::cleanPath(folder))
        return name;
    return QFileInfo(name).fileName();
}

} // namespace

QString ResolveVideoName(const QString& stored, const QString& scenarioFileName)
{
    if (stored.isEmpty() || hasFolderPart(stored))
        return stored;
    return folderOf(scenarioFileName) + QLatin1Char('/') + stored;
}

QString StoreVideoName(const QString& name, const QString& scenarioFileName)
{
    return bareIfIn(name, folderOf(scenarioFileName));
}

QString ResolvePictureName(const QString& stored)
{
    if (stored.isEmpty() || hasFolderPart(stored))
        return stored;
    const QString full = iconsFolder() + stored;
    return FileExists(full) ? full : stored;
}

QString StorePictureName(const QString& name)
{
    return bareIfIn(name, iconsFolder());
}
