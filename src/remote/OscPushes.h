#pragma once
// What OSC senders hear without asking again: every address and port an accepted message came
// from is sent /kinetra/state when the state changes and /kinetra/time at least every
// kTimeIntervalMs while the film plays (once when it moves otherwise: a paused film sought).
// A sender is kept kExpiryMs after its last datagram, and only the kPeersKept heard last:
// a show-control system that wants to keep hearing sends a message now and then
// (/kinetra/state asks for nothing else). Plain: the server's timer asks, this decides.

#include "remote/RemoteState.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <cstdint>
#include <optional>

struct TOscPeer
{
    QHostAddress Address;
    quint16 Port = 0;
    int64_t HeardAt = 0;
};

class TOscPushes
{
public:
    static constexpr int kTickMs = 100;
    static constexpr int64_t kTimeIntervalMs = 200;
    static constexpr int64_t kExpiryMs = 10 * 60'000;
    static constexpr qsizetype kPeersKept = 16;

    void Heard(const QHostAddress& address, quint16 port, int64_t nowMs);
    // The senders still kept; the expired are forgotten.
    const QList<TOscPeer>& Peers(int64_t nowMs);
    // The datagrams every peer is sent now, none when nothing changed.
    QList<QByteArray> Tick(const TRemoteState& state, int64_t nowMs);

private:
    QList<TOscPeer> m_peers; // the one heard longest ago first
    std::optional<TRemoteShowState> m_sentState;
    double m_sentTime = -1;
    int64_t m_sentTimeAt = 0;
};
