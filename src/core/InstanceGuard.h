#pragma once
// One desktop program per user. The running program holds a lock in the user's runtime folder
// ($XDG_RUNTIME_DIR, else a private folder in the temporary folder) and tells there where its
// DMX output goes, so a second start can find it and kinetra-cli play can tell when it would
// send into the program's show. The lock is dropped by the system when the program ends,
// however it ends.

#include "core/FileLock.h"

#include <QString>
#include <cstdint>
#include <optional>

// The user's runtime folder, created (owner only) when missing; ends with "/".
QString GetRuntimeFolder();

// Where the desktop program sends: its "ArtNet" settings at start-up.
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

    // True when this process is now the one desktop program.
    bool Acquire();
    // The running program's process id when another holds the lock (-1: one does, its id not
    // written yet); 0 when none runs.
    pid_t RunningInstance() const;
    // Written while the lock is held; read by others only while it is held.
    bool AnnounceOutput(const TDesktopOutput& output) const;

    TInstanceGuard(const TInstanceGuard&) = delete;
    TInstanceGuard& operator=(const TInstanceGuard&) = delete;
    ~TInstanceGuard();

private:
    QString m_folder;
    TFileLock m_lock;
};

// Announces through the guard this process holds (none: nothing), for the settings window's
// changes of the running program.
void AnnounceDesktopOutput(const TDesktopOutput& output);

// The output of the desktop program running now, if one runs.
std::optional<TDesktopOutput> RunningDesktopOutput();

// Whether frames to destination:port would land in the desktop program's show: its output is
// on, on the same port, and to the same address (a broadcast on either side reaches both).
bool SendsIntoDesktopShow(const TDesktopOutput& desktop, const QString& destination, uint16_t port);
