#pragma once
// kinetra-cli play's remote control: the running show as the one show of the same service
// the program runs (HTTP API, WebSocket, web panel, OSC), with the same key rules. Its
// number 1 starts a film that waits (--start-paused); abort ends the show as Ctrl+C does, the
// emergency stop too, with its cause in the journal.

#include "remote/RemoteControl.h"
#include "remote/RemoteService.h"

#include <functional>

struct TPlayOptions;

struct TPlayRemoteShow
{
    QString Title;
    QString FileName;
    std::function<TRemoteState()> State;
    std::function<bool()> Start; // false: the film runs already
    std::function<void()> Pause;
    std::function<void()> Resume;
    std::function<void()> Abort;
    std::function<void(const QString& cause)> EmergencyStop;
};

// The key file's first line as the service wants it: a hash as it stands, a key hashed.
// Empty, with error set, when the file cannot be read or holds neither.
QString RemoteKeyHashOfFile(const QString& fileName, QString& error);

class TPlayRemote final : public IRemoteControl
{
public:
    explicit TPlayRemote(TPlayRemoteShow show);

    // Listens as the options say; false with error set when it cannot.
    bool Listen(const TPlayOptions& options, QString& error);

    TRemoteState State() const override { return m_show.State(); }
    QList<TRemoteShowEntry> Shows() const override { return {{m_show.Title, m_show.FileName}}; }
    TShowStartAnswer StartShow(const QString& fileName) override;
    void Pause() override { m_show.Pause(); }
    void Resume() override { m_show.Resume(); }
    void Abort() override { m_show.Abort(); }
    void EmergencyStop(const QString& cause) override { m_show.EmergencyStop(cause); }

private:
    TPlayRemoteShow m_show;
    TRemoteService m_service;
};
