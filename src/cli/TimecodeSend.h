#pragma once

#include "cli/CliArguments.h"

// kinetra-cli timecode --send: ArtTimeCode frames at the type's rate on the clock, counting
// up from --from, for testing a chasing show and checking an installation.
int runTimecodeSend(const TCliArguments& arguments, const QString& usage);
