#pragma once
// What the text typed into a file dialog's name field asks for. Names are lossless
// (core/FileName.h); the file system is asked on their own bytes.

#include <QString>

enum class TFileDialogMode
{
    Open, // an existing regular file
    Save, // any name in an existing folder; the caller asks before replacing a file
};

struct TTypedName
{
    enum TAction
    {
        Nothing,       // empty text
        EnterFolder,   // Path is a folder to show
        Accept,        // Path is the chosen file
        Filter,        // Path is a wildcard pattern to list by
        MissingFile,   // open mode: Path is not there
        NotAFile,      // open mode: Path is there but not a regular file (a FIFO, a device)
        MissingFolder, // save mode: Path's folder is not there
    };
    TAction Action = Nothing;
    QString Path; // absolute
};

// The typed text is an absolute path, "~" or "~/..." (the home folder), or relative to
// folder; ".." steps work. A name without a suffix gets defaultSuffix (when there is one) in
// save mode, and in open mode when only the name with it exists.
TTypedName ResolveTypedName(const QString& typed, const QString& folder, TFileDialogMode mode,
                            const QString& defaultSuffix);

// The home folder, lossless.
QString HomeFolder();
