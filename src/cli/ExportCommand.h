#pragma once

#include <QStringList>

// kinetra-cli export FILE.scr [--from MS] [--to MS] [--step MS] [--channels 1-8,12]: the
// channel values over film time as CSV, one row per step.
int runExport(const QStringList& args);
