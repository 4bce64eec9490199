#include "remote/RemoteHttpServer.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QUrlQuery>
#include <QWebSocket>
#include <algorithm>

namespace {

QByteArray methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return "GET";
    case QHttpServerRequest::Method::Post:
        return "POST";
    case QHttpServerRequest::Method::Head:
        return "HEAD";
    case QHttpServerRequest::Method::Put:
        return "PUT";
    case QHttpServerRequest::Method::Delete:
        return "DELETE";
    default:
        break;
    }
    return "OTHER";
}

// The close frame still has to leave: the socket goes once the event loop is back.
void refuse(std::unique_ptr<QWebSocket> client, QWebSocketProtocol::CloseCode code,
            const char* reason)
{
    client->close(code, QString::fromLatin1(reason));
    client.release()->deleteLater();
}

} // namespace

TRemoteHttpServer::TRemoteHttpServer(TRemoteRouter& router, TRemoteKeyCheck& keys,
                                     IRemoteControl& control,
                                     std::function<void(const QString&)> log,
                                     const TRemoteLimits& limits)
    : m_router(router), m_keys(keys), m_control(control), m_log(std::move(log)),
      m_connections(new TRemoteConnections(limits, m_log, this))
{
    m_clock.start();
    connect(this, &QAbstractHttpServer::newWebSocketConnection, this,
            &TRemoteHttpServer::acceptClients);
    m_timer.setInterval(TRemoteEvents::kTickMs);
    connect(&m_timer, &QTimer::timeout, this, &TRemoteHttpServer::tick);
}

TRemoteHttpServer::~TRemoteHttpServer()
{
    for (auto& client : m_clients)
        client->disconnect(this);
}

quint16 TRemoteHttpServer::Listen(const QHostAddress& address, quint16 port)
{
    if (!m_connections->listen(address, port)) {
        m_log(QStringLiteral("Remote HTTP: cannot listen on %1:%2")
                  .arg(address.toString())
                  .arg(port));
        return 0;
    }
    bind(m_connections);
    return m_connections->serverPort();
}

bool TRemoteHttpServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    // Taken as handled and left unanswered, an upgrade goes to the WebSocket server;
    // acceptClients checks it.
    if (request.value("Upgrade").compare("websocket", Qt::CaseInsensitive) == 0) {
        m_connections->Upgraded(socket);
        return true;
    }
    m_connections->Answered(socket);
    TRemoteHttpRequest plain;
    plain.Method = methodName(request.method());
    plain.Path = request.url().path();
    plain.Body = request.body();
    plain.Key = BearerKey(request.value("Authorization"));
    plain.Address = request.remoteAddress().toString();
    const TRemoteHttpReply reply = m_router.Handle(plain, m_clock.elapsed());
    QHttpServerResponder responder = makeResponder(request, socket);
    responder.write(reply.Body, reply.ContentType,
                    static_cast<QHttpServerResponder::StatusCode>(reply.Status));
    return true;
}

void TRemoteHttpServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}

void TRemoteHttpServer::acceptClients()
{
    while (hasPendingWebSocketConnections()) {
        std::unique_ptr<QWebSocket> client = nextPendingWebSocketConnection();
        const QString address = client->peerAddress().toString();
        const QUrl url = client->requestUrl();
        const QString key = QUrlQuery(url).queryItemValue(QStringLiteral("key"));
        if (url.path() != QLatin1String("/api/events")) {
            refuse(std::move(client), QWebSocketProtocol::CloseCodePolicyViolated, "not-found");
            continue;
        }
        if (m_keys.Check(address, key, m_clock.elapsed()) != TRemoteKeyAnswer::Accepted) {
            m_log(QStringLiteral("Remote WebSocket %1: wrong access key").arg(address));
            refuse(std::move(client), QWebSocketProtocol::CloseCodePolicyViolated, "wrong-key");
            continue;
        }
        if (m_clients.size() >= kMaxEventClients) {
            refuse(std::move(client), QWebSocketProtocol::CloseCodeAbnormalDisconnection,
                   "too-many-clients");
            continue;
        }
        QWebSocket* raw = client.get();
        connect(raw, &QWebSocket::disconnected, this, [this, raw] { dropClient(raw); });
        raw->sendTextMessage(QString::fromUtf8(TRemoteEvents::Message(m_control.State())));
        m_clients.push_back(std::move(client));
        m_timer.start();
    }
}

void TRemoteHttpServer::dropClient(QWebSocket* client)
{
    const auto found = std::find_if(m_clients.begin(), m_clients.end(),
                                    [client](const auto& held) { return held.get() == client; });
    if (found == m_clients.end())
        return;
    found->release()->deleteLater(); // it is still inside its own signal
    m_clients.erase(found);
    if (m_clients.empty())
        m_timer.stop();
}

void TRemoteHttpServer::tick()
{
    const std::optional<QByteArray> message = m_events.Tick(m_control.State(), m_clock.elapsed());
    if (!message)
        return;
    const QString text = QString::fromUtf8(*message);
    for (auto& client : m_clients)
        client->sendTextMessage(text);
}
