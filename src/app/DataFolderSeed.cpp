#include "app/DataFolderSeed.h"

#include "core/FileSystem.h"

// The folders' names go to the system as their own bytes (core/FileSystem.h): the data folder
// lies in the home folder, whose name need not be UTF-8.
void SeedDataFolder(const QString& programFolder, const QString& dataFolder)
{
    const auto in = [](const QString& folder, const QString& name) {
        return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
    };
    for (const QString& name : {QStringLiteral("effects.xml"), QStringLiteral("layout.xml")}) {
        if (!FileExists(in(dataFolder, name)) && IsRegularFile(in(programFolder, name)))
            CopyFile(in(programFolder, name), in(dataFolder, name));
    }

    const QString demo = in(dataFolder, QStringLiteral("Demo"));
    if (FileExists(demo) || !MakeFolders(demo))
        return;
    const QString factoryDemo = in(programFolder, QStringLiteral("Demo"));
    for (const QString& name : FolderEntries(factoryDemo)) {
        if (!name.startsWith(QLatin1Char('.')) && IsRegularFile(in(factoryDemo, name)))
            CopyFile(in(factoryDemo, name), in(demo, name));
    }
}
