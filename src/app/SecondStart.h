#pragma once
// A second start of the desktop program while one runs: the running program is asked to bring
// its window to the front (SIGUSR1), or, when it cannot be reached, a notice "Program Kinetra
// jest już uruchomiony." says so. Either way this start touches no log, setting or socket and
// ends with 0.

#include "core/InstanceGuard.h"

class QWidget;

int HandOverToRunningInstance(int argc, char* argv[], const TInstanceGuard& guard);

// What the running program does when asked: its window (and a dialog open over it) to the
// front, restored when minimised.
void BringToFront(QWidget& window);
