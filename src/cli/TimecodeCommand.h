#pragma once

#include <QStringList>

// kinetra-cli timecode: prints the ArtTimeCode that arrives on a port or the LTC of a WAV
// file; with --send it generates ArtTimeCode.
int runTimecode(const QStringList& args);
