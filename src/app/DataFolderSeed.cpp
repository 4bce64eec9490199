#include "app/DataFolderSeed.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

void copyWhenMissing(const QString& from, const QString& to)
{
    if (!QFileInfo::exists(to) && QFileInfo(from).isFile())
        QFile::copy(from, to);
}

} // namespace

void SeedDataFolder(const QString& programFolder, const QString& dataFolder)
{
    const QDir program(programFolder);
    const QDir data(dataFolder);
    for (const QString& name : {QStringLiteral("effects.xml"), QStringLiteral("layout.xml")})
        copyWhenMissing(program.filePath(name), data.filePath(name));

    const QString demo = data.filePath(QStringLiteral("Demo"));
    if (QFileInfo::exists(demo) || !QDir().mkpath(demo))
        return;
    const QDir factoryDemo(program.filePath(QStringLiteral("Demo")));
    if (!factoryDemo.exists())
        return;
    for (const QFileInfo& file : factoryDemo.entryInfoList(QDir::Files))
        QFile::copy(file.absoluteFilePath(), QDir(demo).filePath(file.fileName()));
}
