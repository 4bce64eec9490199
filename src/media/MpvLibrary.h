#pragma once
// libmpv is loaded when a player first needs it instead of being linked into the programs:
// it brings in the whole video stack (some two hundred shared libraries), and most starts of
// the desktop program and nearly every command of the command line play no film.
//
// The process loads the library once, by its fixed name kMpvLibraryFile through the dynamic
// loader's usual search, on whichever thread asks first (thread-safe). The outcome, loaded or
// the reason it is not, holds for the whole run. A loaded libmpv stays loaded: its threads and
// exit handlers may outlive any one player.

#include <QString>

inline constexpr const char* kMpvLibraryFile = "libmpv.so.2";

// True when the process's libmpv is there (loading it at the first call).
bool MpvAvailable();
// Why it is not: "Nie można załadować biblioteki odtwarzacza libmpv: " and the loader's
// reason. Empty when it is.
QString MpvUnavailableReason();
// Tells the operator through the message functions, from the event loop once the caller has
// returned, that films cannot be played: the first time it is called in a run without libmpv;
// otherwise does nothing. Main thread.
void ReportMpvUnavailable();

// Whether fileName would serve as libmpv: empty when it loads with every function we call,
// else the reason as MpvUnavailableReason gives it. For checking other files than the
// process's own.
QString MpvLibraryProblem(const char* fileName);
