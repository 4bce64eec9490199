#pragma once
// The whole remote control for a program to own: the key check, the actions, the HTTP and
// WebSocket server and the OSC server, started from the settings. Nothing listens while
// the settings say off, or before a key has been made. Main thread.

#include "remote/RemoteConnections.h"
#include "remote/RemoteControl.h"
#include "remote/RemoteSettings.h"

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <memory>

class TRemoteHttpServer;
class TRemoteOscServer;
class TRemoteKeyCheck;
class TRemoteRouter;

class TRemoteService
{
    Q_DECLARE_TR_FUNCTIONS(TRemoteService)

public:
    TRemoteService(IRemoteControl& control, std::function<void(const QString&)> log,
                   const TRemoteLimits& limits = {});
    ~TRemoteService();

    // Stops what runs and starts again with these settings. False, with the reason (in the
    // interface's language, for a notice) in the log and in error, when something could not start
    // (then nothing listens).
    bool Start(const TRemoteSettings& settings, QString* error = nullptr);
    void Stop();
    bool Running() const { return m_http != nullptr; }
    quint16 HttpPort() const { return m_httpPort; }
    quint16 OscPort() const { return m_oscPort; }
    // The HTTP connections open now, WebSocket clients aside.
    size_t HttpConnections() const;

private:
    IRemoteControl& m_control;
    std::function<void(const QString&)> m_log;
    TRemoteLimits m_limits;
    std::unique_ptr<TRemoteKeyCheck> m_keys;
    std::unique_ptr<TRemoteActions> m_actions;
    std::unique_ptr<TRemoteRouter> m_router;
    std::unique_ptr<TRemoteHttpServer> m_http;
    std::unique_ptr<TRemoteOscServer> m_osc;
    quint16 m_httpPort = 0;
    quint16 m_oscPort = 0;
};

// The web panel's page, from the program's resources.
QByteArray RemotePanelPage();
