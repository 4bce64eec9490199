#pragma once

#include <QStringList>

// kinetra-cli monitor: a DMX monitor of the ArtDmx frames that arrive on a port.
int runMonitor(const QStringList& args);
