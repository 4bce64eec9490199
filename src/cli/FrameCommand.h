#pragma once

#include <QStringList>

// kinetra-cli frame FILE.scr --at MS [--format text|csv|json]: the 512 channel values the
// show sends at that film time.
int runFrame(const QStringList& args);
