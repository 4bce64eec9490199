#include "core/FileSystem.h"

#include "core/FileName.h"

#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

TFileKind KindOfFile(const QString& name)
{
    struct stat info
    {
    };
    if (name.isEmpty() || ::stat(EncodeFileName(name).constData(), &info) != 0)
        return TFileKind::Missing;
    if (S_ISREG(info.st_mode))
        return TFileKind::Regular;
    return S_ISDIR(info.st_mode) ? TFileKind::Folder : TFileKind::Other;
}

bool FileExists(const QString& name)
{
    return KindOfFile(name) != TFileKind::Missing;
}

bool IsRegularFile(const QString& name)
{
    return KindOfFile(name) == TFileKind::Regular;
}

bool IsFolder(const QString& name)
{
    return KindOfFile(name) == TFileKind::Folder;
}

bool MakeFolders(const QString& folder)
{
    const QByteArray path = EncodeFileName(AbsoluteFileName(folder));
    // Each prefix ending before a '/' is a parent; the whole path is the folder itself.
    for (qsizetype end = 1; end <= path.size(); ++end) {
        if (end < path.size() && path[end] != '/')
            continue;
        const QByteArray part = path.left(end);
        if (::mkdir(part.constData(), 0777) != 0 && errno != EEXIST)
            return false;
    }
    return KindOfFile(folder) == TFileKind::Folder;
}

bool RemoveFile(const QString& name)
{
    return ::unlink(EncodeFileName(name).constData()) == 0 || errno == ENOENT;
}

QStringList FolderEntries(const QString& folder)
{
    QStringList names;
    DIR* listing = ::opendir(EncodeFileName(folder).constData());
    if (!listing)
        return names;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names << DecodeFileName(name);
    }
    ::closedir(listing);
    return names;
}
