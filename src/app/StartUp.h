#pragma once
// Decisions of the start-up sequence that do not need a window.

#include <QString>
#include <QStringList>

// The settings root key at module initialisation, before the application title is set:
// "Software\Brevon\" + the program file's name up to its first dot, every character after
// the first in lower case (key names ignore case, so "kinetra" names the "Kinetra" key).
QString InitialRootKey(const QString& programPath);

// The splash pause is skipped for automated runs: the option "--no-splash" or the
// environment variable KINETRA_NO_SPLASH=1.
bool SkipSplashPause(const QStringList& arguments, const QString& noSplashVariable);

inline constexpr unsigned long kSplashPauseMs = 2500;
