#include "StoredFileNames.h"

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
    return QDir::cleanPath(QFileInfo(fileName).absolutePath());
}

QString iconsFolder()
{
    return GetProgramFolder() + QLatin1String("Icons/");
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
    return QFileInfo::exists(full) ? full : stored;
}

QString StorePictureName(const QString& name)
{
    return bareIfIn(name, iconsFolder());
}
