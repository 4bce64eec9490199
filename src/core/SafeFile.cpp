#include "core/SafeFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kLeftoverAgeSeconds = 60;

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

bool OpenRegularFile(QFile& file, const QString& fileName, QString* error)
{
    const QByteArray path = QFile::encodeName(fileName);
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = QStringLiteral("Cannot open %1: %2").arg(fileName, systemReason(errno));
        return false;
    }
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        if (error)
            *error = QStringLiteral("%1 is not a regular file").arg(fileName);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        if (error)
            *error = QStringLiteral("Cannot open %1: %2").arg(fileName, file.errorString());
        return false;
    }
    return true;
}

bool WriteWhole(QFileDevice& file, const char* data, qint64 size, QString* error)
{
    qint64 done = 0;
    while (done < size) {
        const qint64 written = file.write(data + done, size - done);
        if (written <= 0) {
            if (error)
                *error = file.errorString();
            return false;
        }
        done += written;
    }
    return true;
}

void RemoveSaveLeftovers(const QString& fileName)
{
    const QFileInfo target(fileName);
    const QDir folder = target.absoluteDir();
    const QRegularExpression leftover(QLatin1Char('^') +
                                      QRegularExpression::escape(target.fileName()) +
                                      QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    const QDateTime oldest = QDateTime::currentDateTime().addSecs(-kLeftoverAgeSeconds);
    const QFileInfoList candidates =
        folder.entryInfoList({target.fileName() + QStringLiteral(".??????")},
                             QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& candidate : candidates) {
        if (leftover.match(candidate.fileName()).hasMatch() && candidate.isFile() &&
            candidate.lastModified() < oldest)
            QFile::remove(candidate.absoluteFilePath());
    }
}

bool SyncFolderOf(const QString& fileName, QString* error)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(fileName).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0 && ::fdatasync(fd) == 0) {
        ::close(fd);
        return true;
    }
    const int reason = errno;
    if (fd >= 0)
        ::close(fd);
    if (error)
        *error =
            QStringLiteral("Cannot sync the folder of %1: %2").arg(fileName, systemReason(reason));
    return false;
}
