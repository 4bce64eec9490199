#pragma once
// When the WebSocket pushes the state: looked at on every tick (a tenth of a second), sent
// when it differs from what was sent last, and while a film plays at least every
// kPlayingIntervalMs for its time. Plain: the server's timer asks, this decides.

#include "remote/RemoteState.h"

#include <QByteArray>
#include <cstdint>
#include <optional>

class TRemoteEvents
{
public:
    static constexpr int kTickMs = 100;
    static constexpr int64_t kPlayingIntervalMs = 200;

    // The message to push now ({"type":"state", ...the state...}), or none.
    std::optional<QByteArray> Tick(const TRemoteState& state, int64_t nowMs);
    // What a client that has just connected is sent first.
    static QByteArray Message(const TRemoteState& state);

private:
    std::optional<TRemoteState> m_sent;
    int64_t m_sentAt = 0;
};
