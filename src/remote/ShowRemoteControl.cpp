#include "remote/ShowRemoteControl.h"

#include "show/ProjectionController.h"
#include "show/ShowStarter.h"

TShowRemoteControl::TShowRemoteControl(TProjectionController& controller, TShowStarter& starter,
                                       std::function<QList<TRemoteShowEntry>()> shows,
                                       std::function<void(const QString& cause)> emergencyStop,
                                       std::function<bool()> emergencyStopped)
    : m_controller(controller), m_starter(starter), m_shows(std::move(shows)),
      m_emergencyStop(std::move(emergencyStop)), m_emergencyStopped(std::move(emergencyStopped))
{
}

TRemoteState TShowRemoteControl::State() const
{
    TRemoteState state = RemoteStateOf(m_controller);
    if (state.Show == TRemoteShowState::Idle && m_emergencyStopped())
        state.Show = TRemoteShowState::EmergencyStopped;
    return state;
}

QList<TRemoteShowEntry> TShowRemoteControl::Shows() const
{
    return m_shows();
}

TShowStartAnswer TShowRemoteControl::StartShow(const QString& fileName)
{
    return m_starter.Start({TShowCaller::Remote, TShowOpening::Projection, fileName});
}

void TShowRemoteControl::Pause()
{
    m_controller.btPauseClick();
}

void TShowRemoteControl::Resume()
{
    m_controller.btPlayClick();
}

void TShowRemoteControl::Abort()
{
    m_controller.AbortShow();
}

void TShowRemoteControl::EmergencyStop(const QString& cause)
{
    m_emergencyStop(cause);
}
