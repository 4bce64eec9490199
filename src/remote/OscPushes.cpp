#include "remote/OscPushes.h"

#include "remote/RemoteOsc.h"

#include <algorithm>

void TOscPushes::Heard(const QHostAddress& address, quint16 port, int64_t nowMs)
{
    m_peers.removeIf(
        [&](const TOscPeer& peer) { return peer.Port == port && peer.Address.isEqual(address); });
    if (m_peers.size() >= kPeersKept)
        m_peers.removeFirst();
    m_peers.append({address, port, nowMs});
}

const QList<TOscPeer>& TOscPushes::Peers(int64_t nowMs)
{
    m_peers.removeIf([nowMs](const TOscPeer& peer) { return nowMs - peer.HeardAt >= kExpiryMs; });
    return m_peers;
}

QList<QByteArray> TOscPushes::Tick(const TRemoteState& state, int64_t nowMs)
{
    QList<QByteArray> datagrams;
    const bool stateChanged = m_sentState != state.Show;
    if (stateChanged) {
        datagrams.append(OscStateMessage(state));
        m_sentState = state.Show;
    }
    // A playing film's time changes with every frame: the interval paces it.
    const bool timeDue = state.FilmTime != m_sentTime && (state.Show != TRemoteShowState::Playing ||
                                                          nowMs - m_sentTimeAt >= kTimeIntervalMs);
    if (stateChanged || timeDue) {
        datagrams.append(OscTimeMessage(state));
        m_sentTime = state.FilmTime;
        m_sentTimeAt = nowMs;
    }
    return datagrams;
}
