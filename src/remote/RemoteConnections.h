#pragma once
// The HTTP server's listening socket, keeping its connections within bounds, which Qt
// HttpServer 6.4 has no setting for: TConnectionDeadlines says which to drop, this drops them
// (each cause logged once). A failed accept (the process out of descriptors) pauses
// accepting, as QTcpServer does, but only for a moment. Main thread.

#include "remote/ConnectionDeadlines.h"

#include <QElapsedTimer>
#include <QSet>
#include <QTcpServer>
#include <QTimer>
#include <functional>

class QTcpSocket;

struct TRemoteLimits
{
    int RequestTimeLimitMs = 10'000;
    int MaxConnections = 256;
};

class TRemoteConnections final : public QTcpServer
{
public:
    TRemoteConnections(const TRemoteLimits& limits, std::function<void(const QString&)> log,
                       QObject* parent);

    void Answered(QTcpSocket* socket);
    void Upgraded(QTcpSocket* socket); // the WebSocket server's from now on
    size_t Open() const { return m_deadlines.Open(); }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void sweep();
    void drop(TConnectionDeadlines::TId id, const QString& cause);
    void acceptFailed(QAbstractSocket::SocketError error);
    void logOnce(const QString& line);

    TRemoteLimits m_limits;
    std::function<void(const QString&)> m_log;
    TConnectionDeadlines m_deadlines;
    QElapsedTimer m_clock;
    QTimer m_sweep;
    QSet<QString> m_logged;
};
