/*
 * Receives OSC datagrams, performs the accepted ones and keeps their senders informed. Each
 * datagram goes from readPending to received, which checks the sender first, then the content,
 * then performs, replies and notes the sender in m_pushes. That also starts the timer, whose ticks
 * run push until no peer is left. Peers are timed by m_clock in both places, so their times
 * compare.
 */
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
    // This class is no QObject, so the socket serves as the context: the connections end with it.
    QObject::connect(&m_socket, &QUdpSocket::readyRead, &m_socket, [this] { readPending(); });
    m_clock.start();
    m_timer.setInterval(TOscPushes::kTickMs);
    QObject::connect(&m_timer, &QTimer::timeout, &m_socket, [this] { push(); });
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
    // Read until empty: Qt does not signal readyRead again for later datagrams while one is left
    // unread.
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
    // A dual-stack socket reports an IPv4 sender as a mapped IPv6 address; the conversion lets it
    // equal its dotted entry in the list.
    for (const QHostAddress& listed : m_allowed)
        allowed = allowed || listed.isEqual(sender, QHostAddress::ConvertV4MappedToIPv4);
    if (!allowed) {
        logOnce(QStringLiteral("Remote OSC %1: not an allowed sender").arg(address));
        return;
    }
    const TOscDecision decision = DecideOsc(datagram);
    if (!decision.Command && !decision.Query) {
        logOnce(QStringLiteral("Remote OSC %1: dropped: %2").arg(address, decision.Cause));
        return;
    }
    // The result is not looked at, so a refused command gets the same two replies as a performed
    // one. The state is read afterwards, to include the command's effect.
    if (decision.Command)
        m_actions.Perform(*decision.Command, {QStringLiteral("OSC"), address});
    const TRemoteState state = m_actions.Control().State();
    m_socket.writeDatagram(OscStateMessage(state), sender, port);
    m_socket.writeDatagram(OscTimeMessage(state), sender, port);
    m_pushes.Heard(sender, port, m_clock.elapsed());
    if (!m_timer.isActive()) // restarted, a stream of datagrams would hold the pushes back
        m_timer.start();
}

void TRemoteOscServer::push()
{
    const int64_t now = m_clock.elapsed();
    const QList<TOscPeer>& peers = m_pushes.Peers(now);
    // With nobody to tell, the timer rests until received accepts another datagram.
    if (peers.isEmpty()) {
        m_timer.stop();
        return;
    }
    for (const QByteArray& datagram : m_pushes.Tick(m_actions.Control().State(), now))
        for (const TOscPeer& peer : peers)
            m_socket.writeDatagram(datagram, peer.Address, peer.Port);
}

void TRemoteOscServer::logOnce(const QString& line)
{
    // The whole line is the key, so the same cause from two senders is logged twice. Once 256
    // lines are kept, new ones are dropped silently.
    if (m_logged.contains(line) || m_logged.size() >= kCausesKept)
        return;
    m_logged.insert(line);
    m_log(line);
}
