/*
 * Reads a folder into sorted entries for display and builds the chain of folders above it.
 * ListFolder takes each name from readdir, asks its kind, size and time relative to the open
 * folder, and sorts once at the end with ListOrder. A folder that cannot be opened gives no
 * entries and an error text.
 */
#include "core/FolderListing.h"

#include "core/FileName.h"
#include "core/SystemErrorText.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

QDateTime modifiedTime(const struct stat& info)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(info.st_mtim.tv_sec) * 1000 +
                                          info.st_mtim.tv_nsec / 1000000);
}

} // namespace

TFolderListing ListFolder(const QString& folder)
{
    TFolderListing listing;
    DIR* dir = ::opendir(EncodeFileName(folder).constData());
    if (!dir) {
        listing.Error = PolishSystemError(errno);
        return listing;
    }
    // This descriptor belongs to dir: closedir closes it, so it is not closed separately.
    const int fd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.') // ".", ".." and hidden names
            continue;
        struct stat info
        {
        };
        TFolderEntry item;
        item.Name = DecodeFileName(entry->d_name);
        // Flag 0 follows links. When that fails, the second call describes the link itself, so a
        // dangling link is listed with its own size and time.
        if (::fstatat(fd, entry->d_name, &info, 0) == 0) {
            item.IsFolder = S_ISDIR(info.st_mode);
        } else if (::fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
            continue; // gone since readdir
        }
        item.Size = item.IsFolder ? 0 : qint64(info.st_size);
        item.Modified = modifiedTime(info);
        listing.Entries << item;
    }
    ::closedir(dir);
    std::sort(listing.Entries.begin(), listing.Entries.end(), ListOrder);
    return listing;
}

bool ListOrder(const TFolderEntry& a, const TFolderEntry& b)
{
    if (a.IsFolder != b.IsFolder)
        return a.IsFolder;
    const int folded = a.Name.compare(b.Name, Qt::CaseInsensitive);
    // "a" and "A" fold to equal, and the exact compare then puts "A" first.
    return folded != 0 ? folded < 0 : a.Name < b.Name;
}

QStringList FolderAndParents(const QString& folder)
{
    QString path = AbsoluteFileName(folder);
    QStringList chain{path};
    while (path != QLatin1String("/")) {
        const qsizetype slash = path.lastIndexOf(u'/');
        // "/home/x" gives "/home" (slash at 5), then "/" (slash at 0), where the loop ends.
        path = slash <= 0 ? QStringLiteral("/") : path.left(slash);
        chain << path;
    }
    return chain;
}
