#pragma once

#include <QStringList>

// kinetra-cli send --to ADDR ...: sends ArtDmx frames, for testing triggers and devices.
int runSend(const QStringList& args);
