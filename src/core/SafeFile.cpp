#include "core/SafeFile.h"

#include "core/FileName.h"
#include "core/FileSystem.h"

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kLeftoverAgeSeconds = 60;

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// "<target>.XXXXXX", six letters or digits: the temporary names of our atomic saves. Compared
// as bytes, since the names need not be UTF-8.
bool isLeftoverOf(const QByteArray& entry, const QByteArray& target)
{
    if (entry.size() != target.size() + 7 || !entry.startsWith(target + '.'))
        return false;
    for (qsizetype i = target.size() + 1; i < entry.size(); ++i) {
        const char c = entry[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

} // namespace

bool OpenRegularFile(QFile& file, const QString& fileName, QString* error)
{
    const QByteArray path = EncodeFileName(fileName);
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
    const QString folder = FolderOfFile(fileName);
    const QByteArray absolute = EncodeFileName(AbsoluteFileName(fileName));
    const QByteArray target = absolute.mid(absolute.lastIndexOf('/') + 1);
    const time_t oldest = ::time(nullptr) - kLeftoverAgeSeconds;
    for (const QString& entry : FolderEntries(folder)) {
        if (!isLeftoverOf(EncodeFileName(entry), target))
            continue;
        const QByteArray path = EncodeFileName(folder + QLatin1Char('/') + entry);
        struct stat info
        {
        };
        if (::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode) &&
            info.st_mtime < oldest)
            ::unlink(path.constData());
    }
}

bool SyncFolderOf(const QString& fileName, QString* error)
{
    const QByteArray folder = EncodeFileName(FolderOfFile(fileName));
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

TAtomicFile::TAtomicFile(const QString& fileName) : m_fileName(fileName) {}

TAtomicFile::~TAtomicFile()
{
    Cancel();
}

bool TAtomicFile::Open(QString* error)
{
    Cancel();
    const QByteArray target = EncodeFileName(m_fileName);
    // The file gets the mode a new file would get (0666 less the umask), or the one of the
    // file it replaces.
    struct stat replaced
    {
    };
    const bool replacing = ::stat(target.constData(), &replaced) == 0;
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        m_temporary = target + '.';
        for (int i = 0; i < 6; ++i)
            m_temporary += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
        fd = ::open(m_temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const int reason = errno;
        m_temporary.clear();
        if (error)
            *error = systemReason(reason);
        errno = reason;
        return false;
    }
    if (replacing)
        ::fchmod(fd, replaced.st_mode & 07777);
    if (!m_file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered,
                     QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        Cancel();
        if (error)
            *error = m_file.errorString();
        return false;
    }
    return true;
}

bool TAtomicFile::Commit(QString* error)
{
    if (!m_file.isOpen())
        return false;
    const int fd = m_file.handle();
    int reason = 0;
    if (!m_file.flush() || ::fdatasync(fd) != 0)
        reason = errno ? errno : EIO;
    m_file.close();
    if (reason == 0 &&
        ::rename(m_temporary.constData(), EncodeFileName(m_fileName).constData()) != 0)
        reason = errno;
    if (reason != 0) {
        Cancel();
        if (error)
            *error = systemReason(reason);
        errno = reason;
        return false;
    }
    m_temporary.clear();
    return true;
}

void TAtomicFile::Cancel()
{
    m_file.close();
    if (!m_temporary.isEmpty()) {
        const int kept = errno;
        ::unlink(m_temporary.constData());
        errno = kept;
        m_temporary.clear();
    }
}
