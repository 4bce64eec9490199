/*
 * Carries one-line requests between two processes of the same user over a Unix stream socket. The
 * running program opens its end with ListenOnChannel; another process calls AskRunningInstance,
 * which connects, checks the peer, writes the request and reads up to the newline. Both ends
 * derive the address from the runtime folder, so they must be given the same one. An open request
 * is built and read back by the pair OpenRequest and OpenRequestFile.
 */
#include "core/InstanceChannel.h"

#include "core/FileName.h"

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QByteArray kOpenPrefix = QByteArrayLiteral("open ");
constexpr int kRetryMs = 20;
constexpr qsizetype kMaxAnswer = 4096;

bool socketAddress(const TRuntimeFolder& folder, sockaddr_un& address)
{
    const QByteArray path = EncodeFileName(InstanceSocketName(folder));
    address = {};
    address.sun_family = AF_UNIX;
    // Equal length is refused too, because the terminating zero needs a byte: a sun_path of 108
    // bytes holds a path of at most 107.
    if (size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return true;
}

int connectedSocket(const sockaddr_un& address)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return fd;
    // close may change errno, and AskRunningInstance decides by it whether to try again.
    const int error = errno;
    if (fd >= 0)
        ::close(fd);
    errno = error;
    return -1;
}

} // namespace

QByteArray OpenRequest(const QString& fileName)
{
    // A newline in the name becomes %0A, so it cannot end the request early; "a b" gives "open
    // a%20b".
    return kOpenPrefix + EncodeFileName(fileName).toPercentEncoding();
}

std::optional<QString> OpenRequestFile(const QByteArray& request)
{
    if (!request.startsWith(kOpenPrefix) || request.size() == kOpenPrefix.size())
        return std::nullopt;
    return DecodeFileName(QByteArray::fromPercentEncoding(request.mid(kOpenPrefix.size())));
}

QString InstanceSocketName(const TRuntimeFolder& folder)
{
    return folder.Path + QStringLiteral("Kinetra.socket");
}

bool PeerIsThisUser(int descriptor)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    // The kernel supplies these credentials; the peer does not send them.
    return ::getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == ::getuid();
}

int ListenOnChannel(const TRuntimeFolder& folder)
{
    sockaddr_un address{};
    // The old name is unlinked below because bind fails on an existing path even when nobody
    // listens there.
    if (!folder.Usable() || !socketAddress(folder, address))
        return -1;
    ::unlink(address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    // The folder is closed to others already; the socket is the owner's alone as well.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void RemoveChannel(const TRuntimeFolder& folder)
{
    sockaddr_un address{};
    if (folder.Usable() && socketAddress(folder, address))
        ::unlink(address.sun_path);
}

std::optional<QByteArray> AskRunningInstance(const TRuntimeFolder& folder,
                                             const QByteArray& request,
                                             std::chrono::milliseconds wait)
{
    sockaddr_un address{};
    if (!folder.Usable() || !socketAddress(folder, address))
        return std::nullopt;
    QElapsedTimer clock;
    clock.start();
    // Never below 0, because Qt's wait functions take a negative time as no limit.
    const auto left = [&] { return int(std::max<qint64>(0, wait.count() - clock.elapsed())); };
    // ENOENT means no socket name yet, ECONNREFUSED a name with no listener. Other errors end the
    // attempt at once.
    int fd = connectedSocket(address);
    // A program that has just taken the lock listens a moment later.
    while (fd < 0 && (errno == ENOENT || errno == ECONNREFUSED) && left() > 0) {
        QThread::msleep(kRetryMs);
        fd = connectedSocket(address);
    }
    if (fd < 0)
        return std::nullopt;
    if (!PeerIsThisUser(fd)) {
        ::close(fd);
        return std::nullopt;
    }
    // Once it accepts the descriptor, socket owns and closes it, so the later returns do not.
    QLocalSocket socket;
    if (!socket.setSocketDescriptor(fd, QLocalSocket::ConnectedState)) {
        ::close(fd);
        return std::nullopt;
    }
    socket.write(request + '\n');
    socket.flush();
    // flush may have sent everything, and waiting with nothing left to write would report failure.
    if (socket.bytesToWrite() > 0 && !socket.waitForBytesWritten(left()))
        return std::nullopt;
    QByteArray answer;
    while (!answer.contains('\n') && answer.size() < kMaxAnswer) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(left()))
            break;
        answer += socket.readAll();
    }
    const qsizetype end = answer.indexOf('\n');
    // An answer cut off by the time limit, a disconnect or the size limit is dropped, not returned
    // in part.
    if (end < 0)
        return std::nullopt;
    return answer.left(end);
}
