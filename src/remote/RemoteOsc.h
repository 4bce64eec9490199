#pragma once
// OSC for show-control systems, the rules without a socket:
//
//   /kinetra/show/start i     show number (1 for the first)
//   /kinetra/show/start s     show by its button's caption
//   /kinetra/pause  /kinetra/resume  /kinetra/abort    no arguments
//   /kinetra/stop             the emergency stop, no arguments
//   /kinetra/state            no arguments: only the answer
//
// Anything else (another address, other types, a bundle, bytes that are no OSC message) is
// dropped with the cause. After every message it accepts, the sender is answered with
// /kinetra/state s (the state's name) and /kinetra/time f (film seconds). Messages are read
// and written with liblo's own codec.

#include "remote/RemoteControl.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <optional>

struct TOscDecision
{
    std::optional<TRemoteCommand> Command;
    QString Cause;      // why it was dropped, for the log; empty when accepted
    bool Query = false; // /kinetra/state: accepted, nothing to perform
};

// One datagram as received.
TOscDecision DecideOsc(const QByteArray& datagram);

// The replies, one datagram each.
QByteArray OscStateMessage(const TRemoteState& state);
QByteArray OscTimeMessage(const TRemoteState& state);

// The OSC senders allowed: dotted IPv4 addresses separated by commas or blanks. Nothing
// parses out of anything else, so a list with a mistake allows none of its addresses.
std::optional<QList<QHostAddress>> ParseOscAllowList(const QString& text);
