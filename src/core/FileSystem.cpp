/*
 * Answers what a name leads to, and makes, removes, renames, copies and lists files through POSIX
 * calls. Names arrive as QString and are encoded just before the system sees them; names read from
 * a folder are decoded on the way back. The yes-or-no questions rest on one stat in KindOfFile.
 * Nothing is cached, so an answer holds only for the moment it was asked.
 */
#include "core/FileSystem.h"

#include "core/FileName.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// write may take fewer bytes than offered, so the loop goes on from where it stopped: when 40960
// of 65536 bytes are taken, the next call offers the other 24576.
bool writeAll(int fd, const char* data, ssize_t size)
{
    for (ssize_t done = 0; done < size;) {
        const ssize_t written = ::write(fd, data + done, size_t(size - done));
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

} // namespace

TFileKind KindOfFile(const QString& name)
{
    struct stat info
    {
    };
    // A dangling link counts as Missing too, because stat follows it.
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

QString LocalRegularFile(const QString& name)
{
    return !name.isEmpty() && IsRegularFile(name) ? AbsoluteFileName(name) : QString();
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
        // For "/a/b" the cuts fall at 2 and 4, which makes "/a" and then "/a/b".
        if (end < path.size() && path[end] != '/')
            continue;
        const QByteArray part = path.left(end);
        if (::mkdir(part.constData(), 0777) != 0 && errno != EEXIST)
            return false;
    }
    // mkdir gives EEXIST for a plain file of that name as well, so the kind decides.
    return KindOfFile(folder) == TFileKind::Folder;
}

bool RemoveFile(const QString& name)
{
    return ::unlink(EncodeFileName(name).constData()) == 0 || errno == ENOENT;
}

bool RenameFile(const QString& from, const QString& to)
{
    return ::rename(EncodeFileName(from).constData(), EncodeFileName(to).constData()) == 0;
}

bool CopyFile(const QString& from, const QString& to)
{
    const int source = ::open(EncodeFileName(from).constData(), O_RDONLY | O_CLOEXEC);
    struct stat info
    {
    };
    if (source < 0)
        return false;
    // Asked of the open descriptor, so the file checked is the file read.
    if (::fstat(source, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(source);
        return false;
    }
    const QByteArray target = EncodeFileName(to);
    // O_EXCL fails on an existing target and leaves copy at -1, which keeps the unlink below away
    // from that file.
    const int copy =
        ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, info.st_mode & 0777);
    bool complete = copy >= 0;
    char buffer[65536];
    ssize_t got = 0;
    while (complete && (got = ::read(source, buffer, sizeof buffer)) > 0)
        complete = writeAll(copy, buffer, got);
    // got is 0 at the end of the file and -1 after a read error.
    complete = complete && got == 0;
    ::close(source);
    // close can still report a write that failed late.
    if (copy >= 0 && ::close(copy) != 0)
        complete = false;
    if (copy >= 0 && !complete)
        ::unlink(target.constData());
    return complete;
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
