#pragma once
// What a remote operator may do, whoever they are (web panel, HTTP API, OSC): the commands,
// the program they act on, and the one place that performs and logs them. Main thread.

#include "remote/RemoteState.h"
#include "show/ShowStarter.h"

#include <QList>
#include <QString>
#include <functional>

// A work-screen button as a show that can be started.
struct TRemoteShowEntry
{
    QString Caption;
    QString FileName; // the scenario; empty when the button names none
};

// The program as the remote control sees it.
class IRemoteControl
{
public:
    virtual ~IRemoteControl() = default;
    virtual TRemoteState State() const = 0;
    virtual QList<TRemoteShowEntry> Shows() const = 0;
    virtual TShowStartAnswer StartShow(const QString& fileName) = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    // Without the question; an ended show's window closes.
    virtual void Abort() = 0;
    // The program's emergency stop, as F12 makes it; cause names who asked.
    virtual void EmergencyStop(const QString& cause) = 0;
};

enum class TRemoteAction
{
    Start,
    Pause,
    Resume,
    Abort,
    EmergencyStop,
};

struct TRemoteCommand
{
    TRemoteAction Action = TRemoteAction::Abort;
    int Number = 0;  // Start: the show's number, 1 for the first; 0 when named by caption
    QString Caption; // Start by caption (compared without case)
};

// Who asked: the interface ("HTTP", "WebSocket", "OSC") and the peer's address.
struct TRemoteOrigin
{
    QString Interface;
    QString Address;
};

struct TRemoteResult
{
    bool Ok = false;
    QString Error;   // a code for programs ("no-such-show", "output-armed"...), empty when Ok
    QString Message; // Polish, for the panel
};

class TRemoteActions
{
public:
    TRemoteActions(IRemoteControl& control, std::function<void(const QString&)> log);

    // Every command is logged with its origin and outcome.
    TRemoteResult Perform(const TRemoteCommand& command, const TRemoteOrigin& origin);
    IRemoteControl& Control() { return m_control; }

private:
    TRemoteResult perform(const TRemoteCommand& command, const TRemoteOrigin& origin);
    TRemoteResult start(const TRemoteCommand& command);

    IRemoteControl& m_control;
    std::function<void(const QString&)> m_log;
};

// The show starter's answer as the remote control's result.
TRemoteResult RemoteStartResult(TShowStartAnswer answer);
