#include "core/FileLock.h"

#include "core/FileName.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kPollMs = 20;

// The lock file itself, never what a link put in its place points to, and only one of this
// user's: a file someone else made there could name any process or hold the lock for ever.
int openLockFile(const QString& fileName, int flags)
{
    const int fd =
        ::open(EncodeFileName(fileName).constData(), flags | O_NOFOLLOW | O_CLOEXEC, 0600);
    struct stat info
    {
    };
    if (fd >= 0 &&
        (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())) {
        ::close(fd);
        errno = EPERM;
        return -1;
    }
    return fd;
}

} // namespace

bool TFileLock::TryLock(int waitMs)
{
    if (m_fd >= 0)
        return true;
    const int fd = openLockFile(m_fileName, O_RDWR | O_CREAT);
    if (fd < 0)
        return false;
    for (int waited = 0; ::flock(fd, LOCK_EX | LOCK_NB) != 0; waited += kPollMs) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || waited >= waitMs) {
            ::close(fd);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
    }
    const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
    if (::ftruncate(fd, 0) == 0) [[maybe_unused]]
        const ssize_t written = ::pwrite(fd, pid.constData(), size_t(pid.size()), 0);
    m_fd = fd;
    return true;
}

void TFileLock::Unlock()
{
    if (m_fd < 0)
        return;
    ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
    m_fd = -1;
}

pid_t TFileLock::Holder(const QString& fileName)
{
    const int fd = openLockFile(fileName, O_RDONLY);
    if (fd < 0)
        return 0;
    pid_t holder = 0;
    if (::flock(fd, LOCK_SH | LOCK_NB) == 0) {
        ::flock(fd, LOCK_UN);
    } else {
        char text[32] = {};
        const ssize_t size = ::pread(fd, text, sizeof text - 1, 0);
        holder = size > 0 ? pid_t(QByteArray(text, size).trimmed().toLongLong()) : 0;
        // Held, but the id is not written yet: someone holds it all the same.
        if (holder <= 0)
            holder = -1;
    }
    ::close(fd);
    return holder;
}
