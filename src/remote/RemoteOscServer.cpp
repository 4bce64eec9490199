#include "remote/RemoteOscServer.h"

#include "remote/RemoteOsc.h"

#include <QNetworkDatagram>

namespace {

// Causes logged at most in a run: a flood of new ones does not flood the log.
constexpr qsizetype kCausesKept = 256;

} // namespace

TRemoteOscServer::TRemoteOscServer(TRemoteActions& actions, QList<QHostAddress> allowed,
                                   std::function<void(const QString&)> log)
    : m_actions(actions), m_allowed(std::move(allowed)), m_log(std::move(log))
{
    QObject::connect(&m_socket, &QUdpSocket::readyRead, &m_socket, [this] { readPending(); });
}

quint16 TRemoteOscServer::Listen(const QHostAddress& address, quint16 port)
{
    if (!m_socket.bind(address, port)) {
        m_log(QStringLiteral("Remote OSC: cannot listen on %1:%2: %3")
                  .arg(address.toString())
                  .arg(port)
                  .arg(m_socket.errorString()));
        return 0;
    }
    return m_socket.localPort();
}

void TRemoteOscServer::readPending()
{
    while (m_socket.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket.receiveDatagram();
        if (datagram.isValid())
            received(datagram.data(), datagram.senderAddress(), quint16(datagram.senderPort()));
    }
}

void TRemoteOscServer::received(const QByteArray& datagram, const QHostAddress& sender,
                                quint16 port)
{
    const QString address = sender.toString();
    bool allowed = false;
    for (const QHostAddress& listed : m_allowed)
        allowed = allowed || listed.isEqual(sender, QHostAddress::ConvertV4MappedToIPv4);
    if (!allowed) {
        logOnce(QStringLiteral("Remote OSC %1: not an allowed sender").arg(address));
        return;
    }
    const TOscDecision decision = DecideOsc(datagram);
    if (!decision.Command) {
        logOnce(QStringLiteral("Remote OSC %1: dropped: %2").arg(address, decision.Cause));
        return;
    }
    m_actions.Perform(*decision.Command, {QStringLiteral("OSC"), address});
    const TRemoteState state = m_actions.Control().State();
    m_socket.writeDatagram(OscStateMessage(state), sender, port);
    m_socket.writeDatagram(OscTimeMessage(state), sender, port);
}

void TRemoteOscServer::logOnce(const QString& line)
{
    if (m_logged.contains(line) || m_logged.size() >= kCausesKept)
        return;
    m_logged.insert(line);
    m_log(line);
}
