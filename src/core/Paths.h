#pragma once
// Where Kinetra's files live on this system. Every folder returned ends with "/".

#include <QString>

// The per-user application data folder: $XDG_DATA_HOME (default ~/.local/share) +
// "Brevon/Kinetra/". With create, the folder is made with all missing parents.
QString GetAppDataFolder(bool create);

// The folder of the running executable.
QString GetExecutableFolder();

// The folder of the factory data ("effects.xml", "layout.xml", "Demo/", "Icons/"): beside the
// executable, or ../share/kinetra/ when the program runs installed from a bin/ folder. The
// environment variable KINETRA_PROGRAM_DIR overrides it.
QString GetProgramFolder();

// The rule GetProgramFolder applies to an executable in the given folder, without the
// environment override.
QString ProgramFolderOf(const QString& executableFolder);

// Where the logs go: beside the program when it runs from its build folder and that folder
// is writable; the application data folder when it runs installed (from a bin/ folder with
// ../share/kinetra) or cannot write beside itself.
QString GetLogFolder();

// The rule GetLogFolder applies to an executable in the given folder.
QString LogFolderOf(const QString& executableFolder);
