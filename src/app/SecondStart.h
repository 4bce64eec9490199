#pragma once
// A second start of the desktop program while one runs hands over through the running
// program's local channel: with a scenario file it asks that program to open the file for
// projection, without one to bring its window to the front. When the running program cannot
// be reached, a notice "Program Kinetra jest już uruchomiony." says so. Either way this start
// touches no log, setting or socket of the show and ends with 0.

#include "core/InstanceGuard.h"

#include <QString>

class QWidget;

int HandOverToRunningInstance(int argc, char* argv[], const TInstanceGuard& guard);

// A runtime folder the program must not use: the reason on standard error and in a dialog;
// ends with 1.
int RefuseRuntimeFolder(int argc, char* argv[], const TRuntimeFolder& folder);

// What the running program does when asked: its window (and a dialog open over it) to the
// front, restored when minimised.
void BringToFront(QWidget& window);
