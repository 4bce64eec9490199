#pragma once
// "kinetra-cli play": runs a show without the desktop program. The film plays in the same
// player as in a show (full screen on a screen, or without picture and sound with
// --headless), the Art-Net engine is armed as the projection controller arms it and follows
// the film's frames, and the terminal shows the show's status. Exit codes: 0 at the end of
// the film, 1 for a scenario or film that cannot be played, 2 for bad arguments, 128 + signal when
// interrupted by SIGHUP, SIGINT (130 for Ctrl+C), SIGQUIT or SIGTERM, 1 when standard output
// cannot be written any more (a closed pipe; SIGPIPE is ignored); an interrupted show is
// disarmed and its zeros sent first.

#include <QStringList>

// kinetra-cli play FILE.scr --dest ADDR ...: the arguments after "play". Needs a
// QCoreApplication.
int runPlay(const QStringList& args);
