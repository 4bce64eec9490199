#pragma once
// Decisions of the start-up sequence that do not need a window.

#include <QString>
#include <QStringList>
#include <optional>

// The settings root key at module initialisation, before the application title is set:
// "Software\Brevon\" + the program file's name up to its first dot, every character after
// the first in lower case (key names ignore case, so "kinetra" names the "Kinetra" key).
QString InitialRootKey(const QString& programPath);

// The splash and its pause are skipped for automated runs and the kiosk start: the option
// "--no-splash" or the environment variable KINETRA_NO_SPLASH=1.
bool SkipSplashPause(const QStringList& arguments, const QString& noSplashVariable);

inline constexpr unsigned long kSplashPauseMs = 2500;

// What "kinetra --help" prints; the manual page is made from it.
extern const char* const kProgramHelp;

// The text to print and end with when the arguments ask for it ("--help"/"-h" or
// "--version"/"-V"), before any window or display is needed; nothing otherwise.
std::optional<QString> InformationRequested(const QStringList& arguments);

// The scenario to open for projection at start, as absolute path: the first argument after
// the program's that is not an option (Qt has taken its own options out before); empty when
// none is given.
QString ScenarioArgument(const QStringList& arguments);
