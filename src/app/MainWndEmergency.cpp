// The main window's emergency stop: F12 in any of the program's windows while a show or the
// editor's preview runs, the player window's "STOP" and the Art-Net channel set in "Opcje"
// (OnArtNetCommand) all come here; and the stop by a signal.
#include "app/MainWnd.h"

#include "core/FileLogMsg.h"
#include "core/SignalName.h"
#include "show/EmergencyStop.h"

#include <QKeyEvent>

void TwndMain::EmergencyStop(const QString& cause)
{
    m_log->Log(EmergencyStopLogLine(cause));
    m_emergencyStopped = true;
    if (m_editorEmergencyStop)
        m_editorEmergencyStop(); // its preview pauses and keeps the output at rest
    // The controller sends the output to rest in any case, the editor's preview's too: both
    // drive the one engine.
    if (m_projection) {
        m_projection->EmergencyStop(cause);
    } else if (m_engine) {
        m_engine->SetPlaying(false);
        m_engine->ResetOutput();
    }
}

bool TwndMain::emergencyKey(QObject* watched, QEvent* event)
{
    // A key reaches the window's QWindow first, then the widget: counted once, at the widget.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!IsEmergencyStopKey(key->key(), key->modifiers()))
        return false;
    const bool running =
        (m_projection && m_projection->IsArmed()) || (m_engine && m_engine->IsPlaying());
    if (!running)
        return false;
    if (!key->isAutoRepeat())
        EmergencyStop(EmergencyKeyCause());
    return true;
}

void TwndMain::CloseForSignal(int signal)
{
    stopShowForClose(TShowEnding::Signal, SignalName(signal));
    CloseWithoutQuestion();
}
