/*
 * Owns the parts of the remote control and starts or stops them together. Start checks the
 * settings first, then builds the key check, the actions, the router and the servers in that
 * order, because each later part holds references to earlier ones. If a port cannot be opened,
 * what was already built is taken down again.
 */
#include "remote/RemoteService.h"

#include "remote/RemoteAccessKey.h"
#include "remote/RemoteHttpServer.h"
#include "remote/RemoteOsc.h"
#include "remote/RemoteOscServer.h"
#include "remote/RemoteRouter.h"

#include <QFile>
#include <QHostAddress>

QByteArray RemotePanelPage()
{
    // A static library's resources are registered only when asked for.
    Q_INIT_RESOURCE(RemotePanel);
    QFile page(QStringLiteral(":/remote/RemotePanel.html"));
    return page.open(QIODevice::ReadOnly) ? page.readAll() : QByteArray();
}

TRemoteService::TRemoteService(IRemoteControl& control, std::function<void(const QString&)> log,
                               const TRemoteLimits& limits)
    : m_control(control), m_log(std::move(log)), m_limits(limits)
{
}

size_t TRemoteService::HttpConnections() const
{
    return m_http ? m_http->Connections() : 0;
}

// Defined here because the header only forward-declares the owned classes, and unique_ptr needs
// them complete to delete them.
TRemoteService::~TRemoteService() = default;

bool TRemoteService::Start(const TRemoteSettings& settings, QString* error)
{
    // The running servers go first, which frees their ports for the new ones. Settings that are
    // then refused leave the service stopped, not running on the old ones.
    Stop();
    const auto fail = [this, error](const QString& why) {
        Stop();
        m_log(QStringLiteral("Remote control not started: ") + why);
        if (error)
            *error = why;
        return false;
    };
    if (!settings.Enabled)
        return fail(tr("wyłączone"));
    if (settings.KeyHash.isEmpty())
        return fail(tr("brak klucza dostępu"));
    const QHostAddress address(settings.BindAddress);
    if (address.isNull())
        return fail(tr("%1 nie jest adresem").arg(settings.BindAddress));
    const std::optional<QList<QHostAddress>> allowed = ParseOscAllowList(settings.OscAllowed);
    if (!allowed)
        return fail(tr("nadawcy OSC „%1” nie są adresami").arg(settings.OscAllowed));

    m_keys = std::make_unique<TRemoteKeyCheck>(settings.KeyHash);
    m_actions = std::make_unique<TRemoteActions>(m_control, m_log);
    m_router = std::make_unique<TRemoteRouter>(*m_actions, *m_keys, RemotePanelPage(), m_log);
    m_http = std::make_unique<TRemoteHttpServer>(*m_router, *m_keys, m_control, m_log, m_limits);
    m_httpPort = m_http->Listen(address, quint16(settings.HttpPort));
    if (m_httpPort == 0)
        return fail(tr("port HTTP %1 jest zajęty").arg(settings.HttpPort));
    // A port of 0 or less turns OSC off without an error, and OscPort() stays 0. A port that is
    // taken fails the whole start, HTTP included.
    if (settings.OscPort > 0) {
        m_osc = std::make_unique<TRemoteOscServer>(*m_actions, *allowed, m_log);
        m_oscPort = m_osc->Listen(address, quint16(settings.OscPort));
        if (m_oscPort == 0)
            return fail(tr("port OSC %1 jest zajęty").arg(settings.OscPort));
    }
    m_log(QStringLiteral("Remote control on %1, HTTP port %2, OSC port %3")
              .arg(address.toString())
              .arg(m_httpPort)
              .arg(m_oscPort));
    return true;
}

// The reverse of the order in Start: the servers go before the router, actions and keys they refer
// to. Calling it when nothing runs does no harm.
void TRemoteService::Stop()
{
    m_osc.reset();
    m_http.reset();
    m_router.reset();
    m_actions.reset();
    m_keys.reset();
    m_httpPort = 0;
    m_oscPort = 0;
}
