#include "remote/RemoteConnections.h"

#include <QTcpSocket>

namespace {

constexpr int kAcceptPauseMs = 200;

TConnectionDeadlines::TId idOf(const QTcpSocket* socket)
{
    return reinterpret_cast<TConnectionDeadlines::TId>(socket);
}

} // namespace

TRemoteConnections::TRemoteConnections(const TRemoteLimits& limits,
                                       std::function<void(const QString&)> log, QObject* parent)
    : QTcpServer(parent), m_limits(limits), m_log(std::move(log)),
      m_deadlines(limits.RequestTimeLimitMs, size_t(limits.MaxConnections))
{
    m_clock.start();
    m_sweep.setInterval(std::max(10, limits.RequestTimeLimitMs / 4));
    connect(&m_sweep, &QTimer::timeout, this, &TRemoteConnections::sweep);
    m_sweep.start();
    connect(this, &QTcpServer::acceptError, this, &TRemoteConnections::acceptFailed);
}

void TRemoteConnections::Answered(QTcpSocket* socket)
{
    m_deadlines.Answered(idOf(socket), m_clock.elapsed());
}

void TRemoteConnections::Upgraded(QTcpSocket* socket)
{
    m_deadlines.Forget(idOf(socket));
}

void TRemoteConnections::incomingConnection(qintptr descriptor)
{
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    const TConnectionDeadlines::TId id = idOf(socket);
    // The HTTP server deletes the socket once it has disconnected.
    connect(socket, &QObject::destroyed, this, [this, id] { m_deadlines.Forget(id); });
    if (const auto dropped = m_deadlines.Opened(id, m_clock.elapsed()))
        drop(*dropped, QStringLiteral("more than %1 connections, the one waiting longest for "
                                      "its request dropped")
                           .arg(m_limits.MaxConnections));
    addPendingConnection(socket);
}

void TRemoteConnections::sweep()
{
    for (const TConnectionDeadlines::TId id : m_deadlines.Expired(m_clock.elapsed()))
        drop(id, QStringLiteral("a request not complete within %1 ms, its connection dropped")
                     .arg(m_limits.RequestTimeLimitMs));
}

void TRemoteConnections::drop(TConnectionDeadlines::TId id, const QString& cause)
{
    // Still tracked means still alive: a deleted socket has been forgotten.
    auto* socket = reinterpret_cast<QTcpSocket*>(id);
    m_deadlines.Forget(id);
    logOnce(QStringLiteral("Remote HTTP: ") + cause);
    socket->abort();
}

void TRemoteConnections::acceptFailed(QAbstractSocket::SocketError)
{
    logOnce(QStringLiteral("Remote HTTP: cannot accept connections: ") + errorString());
    QTimer::singleShot(kAcceptPauseMs, this, [this] { resumeAccepting(); });
}

void TRemoteConnections::logOnce(const QString& line)
{
    if (m_logged.contains(line))
        return;
    m_logged.insert(line);
    m_log(line);
}
