#pragma once
// A program for the remote control's tests: a settable state, three shows (the third without
// a file), and every call it received as text.

#include "remote/RemoteControl.h"

#include <QStringList>

class TFakeRemoteControl final : public IRemoteControl
{
public:
    TRemoteState State() const override { return state; }
    QList<TRemoteShowEntry> Shows() const override { return shows; }
    TShowStartAnswer StartShow(const QString& fileName) override
    {
        calls << QStringLiteral("start ") + fileName;
        return startAnswer;
    }
    void Pause() override { calls << QStringLiteral("pause"); }
    void Resume() override { calls << QStringLiteral("resume"); }
    void Abort() override { calls << QStringLiteral("abort"); }
    void EmergencyStop(const QString& cause) override { calls << QStringLiteral("stop ") + cause; }

    TRemoteState state;
    QList<TRemoteShowEntry> shows{{QStringLiteral("Rejs"), QStringLiteral("/p/rejs.scr")},
                                  {QStringLiteral("Łódź podwodna"), QStringLiteral("/p/lodz.scr")},
                                  {QStringLiteral("Pusty"), QString()}};
    TShowStartAnswer startAnswer = TShowStartAnswer::Posted;
    QStringList calls;
};
