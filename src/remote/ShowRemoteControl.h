#pragma once
// The program's show as the remote control drives it: the state read from the projection
// controller, the shows from the work screen's buttons (handed in: the screen is above this
// library), openings through the show starter as the caller Remote, pause and resume as the
// player window's buttons, abort without the question, the emergency stop as the program
// makes it (handed in: it is the main window's, which also holds back the triggers after it).

#include "remote/RemoteControl.h"

#include <functional>

class TProjectionController;
class TShowStarter;

class TShowRemoteControl final : public IRemoteControl
{
public:
    TShowRemoteControl(TProjectionController& controller, TShowStarter& starter,
                       std::function<QList<TRemoteShowEntry>()> shows,
                       std::function<void(const QString& cause)> emergencyStop,
                       std::function<bool()> emergencyStopped);

    TRemoteState State() const override;
    QList<TRemoteShowEntry> Shows() const override;
    TShowStartAnswer StartShow(const QString& fileName) override;
    void Pause() override;
    void Resume() override;
    void Abort() override;
    void EmergencyStop(const QString& cause) override;

private:
    TProjectionController& m_controller;
    TShowStarter& m_starter;
    std::function<QList<TRemoteShowEntry>()> m_shows;
    std::function<void(const QString& cause)> m_emergencyStop;
    std::function<bool()> m_emergencyStopped;
};
