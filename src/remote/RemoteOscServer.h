#pragma once
// OSC over UDP on the main thread's event loop: a datagram from an address not on the allow
// list, or one DecideOsc drops, is logged once per cause and source and otherwise ignored;
// an accepted one is performed and answered to its sender with the state and the film time;
// its sender then hears the state as TOscPushes decides.

#include "remote/OscPushes.h"
#include "remote/RemoteControl.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QSet>
#include <QTimer>
#include <QUdpSocket>
#include <functional>

class TRemoteOscServer
{
public:
    TRemoteOscServer(TRemoteActions& actions, QList<QHostAddress> allowed,
                     std::function<void(const QString&)> log);

    // The port it listens on, 0 when it could not (logged).
    quint16 Listen(const QHostAddress& address, quint16 port);

private:
    void readPending();
    void received(const QByteArray& datagram, const QHostAddress& sender, quint16 port);
    void logOnce(const QString& line);
    void push();

    TRemoteActions& m_actions;
    QList<QHostAddress> m_allowed;
    std::function<void(const QString&)> m_log;
    QSet<QString> m_logged;
    QUdpSocket m_socket;
    TOscPushes m_pushes;
    QElapsedTimer m_clock;
    QTimer m_timer;
};
