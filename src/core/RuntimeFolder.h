#pragma once
// The user's runtime folder: $XDG_RUNTIME_DIR, else "kinetra-<uid>" in $TMPDIR or /tmp. The
// desktop program's lock and its local channel live there. Anyone on the machine can make a
// folder in /tmp first, so one is used only when it is a real folder (not a link), owned by
// this user and closed to everyone else (mode 0700); a missing one is made so. The parents of
// a missing $XDG_RUNTIME_DIR are made as any folder is.

#include <QString>
#include <sys/types.h>

enum class TRuntimeFolderFault
{
    None,
    CannotCreate,
    NotAFolder, // a link, a file, anything but a folder of its own
    OtherOwner,
    OpenToOthers,
};

struct TRuntimeFolder
{
    QString Path; // ends with "/"
    TRuntimeFolderFault Fault = TRuntimeFolderFault::None;
    uid_t Owner = 0; // who owns it (OtherOwner)
    mode_t Mode = 0; // its permission bits (OpenToOthers)
    int Error = 0;   // the system's reason (CannotCreate)
    bool Usable() const { return Fault == TRuntimeFolderFault::None; }
};

TRuntimeFolder CheckRuntimeFolder();

// What is wrong with an unusable folder, naming it: for the operator's message and for the
// terminal.
QString RuntimeFolderFaultText(const TRuntimeFolder& folder);
QString RuntimeFolderFaultEnglish(const TRuntimeFolder& folder);
