#include "core/RuntimeFolder.h"

#include "core/FileName.h"
#include "core/FileSystem.h"
#include "core/SystemErrorText.h"

#include <QCoreApplication>
#include <QDir>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString runtimeFolderName()
{
    // Relative values are invalid for the XDG variables and are ignored, as the standard says.
    // The folder's name is taken as bytes (core/FileName.h): Qt's lossy conversion would name
    // a different folder when it holds bytes that are not UTF-8.
    QString folder = DecodeFileName(qgetenv("XDG_RUNTIME_DIR"));
    if (!folder.startsWith(u'/')) {
        QString temporary = DecodeFileName(qgetenv("TMPDIR"));
        if (!temporary.startsWith(u'/'))
            temporary = QStringLiteral("/tmp");
        folder = temporary + QStringLiteral("/kinetra-%1").arg(::getuid());
    }
    return QDir::cleanPath(folder) + QLatin1Char('/');
}

// The name without its final "/", which would make the system follow a link.
QByteArray entryName(const QString& path)
{
    QByteArray bytes = EncodeFileName(path);
    while (bytes.size() > 1 && bytes.endsWith('/'))
        bytes.chop(1);
    return bytes;
}

// The folder itself, never a link to one: opened without following a link, then asked.
TRuntimeFolder inspect(const QString& path)
{
    TRuntimeFolder folder;
    folder.Path = path;
    const int fd =
        ::open(entryName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat info
    {
    };
    if (fd < 0 || ::fstat(fd, &info) != 0) {
        folder.Fault = TRuntimeFolderFault::NotAFolder;
        folder.Error = errno;
    } else if (info.st_uid != ::getuid()) {
        folder.Fault = TRuntimeFolderFault::OtherOwner;
        folder.Owner = info.st_uid;
    } else if ((info.st_mode & 0777) != 0700) {
        folder.Fault = TRuntimeFolderFault::OpenToOthers;
        folder.Mode = info.st_mode & 0777;
    }
    if (fd >= 0)
        ::close(fd);
    return folder;
}

} // namespace

TRuntimeFolder CheckRuntimeFolder()
{
    const QString path = runtimeFolderName();
    const QByteArray bytes = entryName(path);
    struct stat entry
    {
    };
    if (::lstat(bytes.constData(), &entry) != 0 && errno == ENOENT) {
        // Made closed from the start: mkdir with 0700 leaves no moment in which others may
        // enter. One made meanwhile by someone else is judged below like any other.
        MakeFolders(FolderOfFile(path));
        if (::mkdir(bytes.constData(), S_IRWXU) != 0 && errno != EEXIST) {
            TRuntimeFolder folder;
            folder.Path = path;
            folder.Fault = TRuntimeFolderFault::CannotCreate;
            folder.Error = errno;
            return folder;
        }
    }
    return inspect(path);
}

QString RuntimeFolderFaultText(const TRuntimeFolder& folder)
{
    const QString name = ReadableText(folder.Path);
    switch (folder.Fault) {
    case TRuntimeFolderFault::None:
        break;
    case TRuntimeFolderFault::CannotCreate:
        return QCoreApplication::translate("RuntimeFolder",
                                           "Nie można utworzyć folderu roboczego %1: %2")
            .arg(name, PolishSystemError(folder.Error));
    case TRuntimeFolderFault::NotAFolder:
        return QCoreApplication::translate(
                   "RuntimeFolder", "%1 nie jest folderem, tylko dowiązaniem lub plikiem; program "
                                    "go nie użyje.")
            .arg(name);
    case TRuntimeFolderFault::OtherOwner:
        return QCoreApplication::translate(
                   "RuntimeFolder",
                   "Folder roboczy %1 należy do innego użytkownika (nr %2); program "
                   "go nie użyje.")
            .arg(name)
            .arg(folder.Owner);
    case TRuntimeFolderFault::OpenToOthers:
        return QCoreApplication::translate(
                   "RuntimeFolder", "Folder roboczy %1 jest dostępny dla innych użytkowników "
                                    "(uprawnienia %2, potrzebne 700); program go nie użyje.")
            .arg(name)
            .arg(folder.Mode, 3, 8, QLatin1Char('0'));
    }
    return {};
}

QString RuntimeFolderFaultEnglish(const TRuntimeFolder& folder)
{
    const QString name = ReadableText(folder.Path);
    switch (folder.Fault) {
    case TRuntimeFolderFault::None:
        break;
    case TRuntimeFolderFault::CannotCreate:
        return QStringLiteral("cannot create the runtime folder %1: %2")
            .arg(name, QString::fromLocal8Bit(std::strerror(folder.Error)));
    case TRuntimeFolderFault::NotAFolder:
        return QStringLiteral("the runtime folder %1 is not a folder (a link or a file); not "
                              "using it")
            .arg(name);
    case TRuntimeFolderFault::OtherOwner:
        return QStringLiteral("the runtime folder %1 belongs to another user (uid %2); not "
                              "using it")
            .arg(name)
            .arg(folder.Owner);
    case TRuntimeFolderFault::OpenToOthers:
        return QStringLiteral("the runtime folder %1 is open to other users (mode %2, 700 "
                              "needed); not using it")
            .arg(name)
            .arg(folder.Mode, 3, 8, QLatin1Char('0'));
    }
    return {};
}
