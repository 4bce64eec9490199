#include "support/LoopbackAddress.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

// The addresses are held by files named after their last number, each holding its owner's
// process id; tests written in other languages keep the same files.
namespace {

QByteArray holdersFolder()
{
    const QByteArray temporary = qgetenv("TMPDIR");
    return (temporary.isEmpty() ? QByteArray("/tmp") : temporary) + "/kinetra-test-loopback";
}

bool holderIsAlive(const QByteArray& path)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        return true; // being written: taken
    bool number = false;
    const pid_t pid = file.readAll().trimmed().toInt(&number);
    return number && pid > 0 && (::kill(pid, 0) == 0 || errno != ESRCH);
}

bool take(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const std::string pid = std::to_string(::getpid());
    const bool written = ::write(fd, pid.data(), pid.size()) == ssize_t(pid.size());
    ::close(fd);
    return written;
}

QByteArray heldPath;

void release()
{
    ::unlink(heldPath.constData());
}

QByteArray pickAddress()
{
    const QByteArray folder = holdersFolder();
    QDir().mkpath(QString::fromLocal8Bit(folder));
    for (int k = 0; k < 240; ++k) {
        const QByteArray last = QByteArray::number(10 + (::getpid() + k) % 240);
        const QByteArray path = folder + "/" + last;
        if (!take(path)) {
            if (errno != EEXIST || holderIsAlive(path))
                continue;
            ::unlink(path.constData()); // its holder died
            if (!take(path))
                continue;
        }
        heldPath = path;
        std::atexit(release);
        return "127.0.0." + last;
    }
    throw std::runtime_error("every test loopback address is held");
}

} // namespace

const QByteArray& OwnLoopbackAddress()
{
    static const QByteArray address = pickAddress();
    return address;
}
