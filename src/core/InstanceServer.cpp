/*
 * Serves the channel from a thread of its own while the work requests ask for goes to the main
 * thread. The constructor takes the listening socket, starts the thread and creates the
 * QLocalServer there; the destructor undoes this in reverse. TServing holds what both threads use,
 * with the output behind a mutex because SetOutput changes it while answer reads it.
 * AnnounceDesktopOutput reaches the server through g_server, which is set only after the start has
 * gone through.
 */
#include "core/InstanceServer.h"

#include "core/InstanceChannel.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>
#include <mutex>
#include <unistd.h>

namespace {

// A client that does not finish its line in this time is dropped.
constexpr int kRequestMs = 5000;
constexpr qsizetype kMaxRequest = 64 * 1024;

TInstanceServer* g_server = nullptr;

} // namespace

struct TInstanceServer::TServing
{
    TRuntimeFolder folder;
    TInstanceRequests requests;
    std::mutex lock; // guards output
    TDesktopOutput output;
    QThread thread;
    std::unique_ptr<QObject> context; // lives on the thread while it serves
    QLocalServer* server = nullptr;   // a child of context

    QByteArray answer(const QByteArray& request)
    {
        if (request == kAskOutput) {
            std::lock_guard guard(lock);
            return FormatDesktopOutput(output);
        }
        if (request == kAskFront) {
            // The callback is copied into the queued call, which may run after this TServing is
            // gone. The "ok" therefore means accepted, not done.
            onMainThread([front = requests.BringToFront] {
                if (front)
                    front();
            });
            return kAnswerOk;
        }
        if (const std::optional<QString> file = OpenRequestFile(request)) {
            onMainThread([open = requests.OpenFile, name = *file] {
                if (open)
                    open(name);
            });
            return kAnswerOk;
        }
        return QByteArrayLiteral("?");
    }

    static void onMainThread(std::function<void()> work)
    {
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work),
                                  Qt::QueuedConnection);
    }

    // On the thread: each connection is one request line and one answer.
    void serveConnections()
    {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            if (!PeerIsThisUser(int(socket->socketDescriptor()))) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
            // The socket is the timer's context, so the timer cannot fire on a socket already
            // deleted.
            QTimer::singleShot(kRequestMs, socket, [socket] {
                socket->abort();
                socket->deleteLater();
            });
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                // peek leaves the bytes in place, so a line that arrives in parts is seen whole
                // next time. The extra byte tells a full buffer from an overlong one: 65536 bytes
                // without a newline still wait, 65537 end the connection.
                const QByteArray line = socket->peek(kMaxRequest + 1);
                const qsizetype end = line.indexOf('\n');
                if (end < 0) {
                    if (line.size() > kMaxRequest)
                        socket->abort();
                    return;
                }
                // Empties the buffer, so the same line is not answered again when more bytes
                // arrive.
                socket->readAll();
                socket->write(answer(line.left(end)) + '\n');
                // Closes only after the pending answer has been written.
                socket->disconnectFromServer();
            });
        }
    }
};

TInstanceServer::TInstanceServer(const TInstanceGuard& guard, const TDesktopOutput& output,
                                 TInstanceRequests requests)
    : m_serving(std::make_unique<TServing>())
{
    TServing& serving = *m_serving;
    serving.folder = guard.Folder();
    serving.requests = std::move(requests);
    serving.output = output;
    // Without the lock, ListenOnChannel would unlink the socket name of the program that does hold
    // it.
    const int fd = guard.IsHeld() ? ListenOnChannel(serving.folder) : -1;
    if (fd < 0)
        return;
    serving.context = std::make_unique<QObject>();
    serving.context->moveToThread(&serving.thread);
    serving.thread.start();
    // The server must be created on the thread whose event loop serves it. Blocking until that is
    // done lets IsListening give the right answer as soon as the constructor returns.
    QMetaObject::invokeMethod(
        serving.context.get(),
        [&serving, fd] {
            serving.server = new QLocalServer(serving.context.get());
            if (!serving.server->listen(qintptr(fd))) {
                ::close(fd);
                return;
            }
            QObject::connect(serving.server, &QLocalServer::newConnection,
                             [&serving] { serving.serveConnections(); });
        },
        Qt::BlockingQueuedConnection);
    g_server = this;
}

TInstanceServer::~TInstanceServer()
{
    if (g_server == this)
        g_server = nullptr;
    TServing& serving = *m_serving;
    // No context means the thread never started and no socket was made, so there is nothing to
    // undo.
    if (!serving.context)
        return;
    QThread* home = QThread::currentThread();
    QMetaObject::invokeMethod(
        serving.context.get(),
        [&serving, home] {
            // Deleting the server on its own thread also deletes its child sockets, so no handler
            // can use serving afterwards.
            delete serving.server;
            serving.server = nullptr;
            // An object can be moved only from the thread it lives on; from here on the caller's
            // thread may destroy it.
            serving.context->moveToThread(home);
        },
        Qt::BlockingQueuedConnection);
    // A QThread must have finished before it is destroyed.
    serving.thread.quit();
    serving.thread.wait();
    // The guard must still hold the lock here, or the name could already belong to the next
    // program.
    RemoveChannel(serving.folder);
}

bool TInstanceServer::IsListening() const
{
    return m_serving->context && m_serving->server && m_serving->server->isListening();
}

void TInstanceServer::SetOutput(const TDesktopOutput& output)
{
    std::lock_guard guard(m_serving->lock);
    m_serving->output = output;
}

void AnnounceDesktopOutput(const TDesktopOutput& output)
{
    if (g_server)
        g_server->SetOutput(output);
}
