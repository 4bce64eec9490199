// The main window's remote control: made once the show and the work screen are, listening
// only when the settings say so.
#include "app/MainScreen.h"
#include "app/MainWnd.h"
#include "app/RemoteWiring.h"

#include "core/FileLogMsg.h"

void TwndMain::startRemote()
{
    m_remote = std::make_unique<TRemoteWiring>(
        m_projection->Controller(), *m_starter, m_screen->Screen(),
        [this](const QString& cause) { EmergencyStop(cause); },
        [this] { return m_emergencyStopped; }, [this](const QString& line) { m_log->Log(line); });
    ApplyRemoteSettings();
}

void TwndMain::ApplyRemoteSettings()
{
    if (m_remote)
        m_remote->Apply(m_store);
}
