#pragma once
// The HTTP API, the web panel and the WebSocket /api/events on Qt HttpServer, on the main
// thread's event loop. Requests go to the router as they are; WebSocket clients give the key
// as "?key=" (a browser cannot set their headers) and are refused with a policy close when it
// is wrong. The state is pushed to every client as TRemoteEvents decides. Clients beyond
// kMaxEventClients are closed at once. Connections are kept within TRemoteLimits.

#include "remote/RemoteConnections.h"
#include "remote/RemoteEvents.h"
#include "remote/RemoteRouter.h"

#include <QAbstractHttpServer>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

class QWebSocket;

class TRemoteHttpServer final : public QAbstractHttpServer
{
public:
    static constexpr size_t kMaxEventClients = 200;

    TRemoteHttpServer(TRemoteRouter& router, TRemoteKeyCheck& keys, IRemoteControl& control,
                      std::function<void(const QString&)> log, const TRemoteLimits& limits = {});
    ~TRemoteHttpServer() override;

    // The port it listens on, 0 when it could not (the log says why).
    quint16 Listen(const QHostAddress& address, quint16 port);
    size_t EventClients() const { return m_clients.size(); }
    size_t Connections() const { return m_connections->Open(); }

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    void acceptClients();
    void dropClient(QWebSocket* client);
    void tick();

    TRemoteRouter& m_router;
    TRemoteKeyCheck& m_keys;
    IRemoteControl& m_control;
    std::function<void(const QString&)> m_log;
    TRemoteConnections* m_connections; // a child: the HTTP server hands it its sockets
    TRemoteEvents m_events;
    QTimer m_timer;
    QElapsedTimer m_clock;
    std::vector<std::unique_ptr<QWebSocket>> m_clients;
};
