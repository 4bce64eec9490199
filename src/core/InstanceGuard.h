#pragma once
// One desktop program per user. The running program holds a lock in the user's checked runtime
// folder (core/RuntimeFolder.h) and answers there on its local channel
// (core/InstanceChannel.h), so a second start can hand over to it and kinetra-cli play can ask
// where its DMX output goes. The lock is dropped by the system when the program ends, however
// it ends. No process is ever reached through an id that a file names.

#include "core/FileLock.h"
#include "core/RuntimeFolder.h"

#include <QString>
#include <cstdint>
#include <optional>

// Where the desktop program sends: its "ArtNet" settings, as the settings window last set them.
struct TDesktopOutput
{
    bool Enabled = false;
    QString Destination;
    uint16_t Port = 0;
};

class TInstanceGuard
{
public:
    TInstanceGuard();

    // The runtime folder checked at construction; nothing is done in one that is not usable.
    const TRuntimeFolder& Folder() const { return m_folder; }
    // True when this process is now the one desktop program.
    bool Acquire();
    bool IsHeld() const { return m_lock.IsLocked(); }

    TInstanceGuard(const TInstanceGuard&) = delete;
    TInstanceGuard& operator=(const TInstanceGuard&) = delete;

private:
    TRuntimeFolder m_folder;
    TFileLock m_lock;
};

// Whether a desktop program holds the lock in this (usable) folder now.
bool DesktopProgramRuns(const TRuntimeFolder& folder);

// The output of the desktop program running now, asked over its channel; nothing when none
// runs or it does not answer.
std::optional<TDesktopOutput> RunningDesktopOutput(const TRuntimeFolder& folder);

// Whether frames to destination:port would land in the desktop program's show: its output is
// on, on the same port, and to the same address (a broadcast on either side reaches both).
bool SendsIntoDesktopShow(const TDesktopOutput& desktop, const QString& destination, uint16_t port);

// The output as the channel carries it, and back.
QByteArray FormatDesktopOutput(const TDesktopOutput& output);
std::optional<TDesktopOutput> ParseDesktopOutput(const QByteArray& text);
