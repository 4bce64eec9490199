#pragma once
// The running desktop program's end of its local channel (core/InstanceChannel.h). It answers
// on a thread of its own, so a question comes back during the splash's pause or a long load
// as well; what a request asks the program to do is run on the main thread's event loop.

#include "core/InstanceGuard.h"

#include <QString>
#include <functional>
#include <memory>

// Both run on the main thread.
struct TInstanceRequests
{
    std::function<void()> BringToFront;
    std::function<void(const QString& fileName)> OpenFile;
};

class TInstanceServer
{
public:
    // Listens in the folder of the held guard, answering with output until told otherwise.
    // Needs the application object.
    TInstanceServer(const TInstanceGuard& guard, const TDesktopOutput& output,
                    TInstanceRequests requests);
    ~TInstanceServer();
    TInstanceServer(const TInstanceServer&) = delete;
    TInstanceServer& operator=(const TInstanceServer&) = delete;

    bool IsListening() const;
    void SetOutput(const TDesktopOutput& output);

private:
    struct TServing;
    std::unique_ptr<TServing> m_serving;
};

// Through the server of this process (none: nothing), for the settings window's changes of
// the running program.
void AnnounceDesktopOutput(const TDesktopOutput& output);
