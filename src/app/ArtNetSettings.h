#pragma once
// The section "ArtNet" of the settings as the engine takes it, with the defaults of a fresh
// installation and the values brought into the engine's ranges.

#include "timecode/TimecodeOut.h"

#include <QString>
#include <cstdint>
#include <optional>

class TMemRegistry;

struct TArtNetSettings
{
    bool Enabled = false;
    uint8_t Universe = 0;
    uint16_t Interval = 100; // ms
    QString Destination = QStringLiteral("255.255.255.255");
    bool SmoothFilmTime = false; // film time advanced between frames (TFilmTimeSmoother)
};

TArtNetSettings ReadArtNetSettings(TMemRegistry& store);

// Where a show's timecode out goes: where the Art-Net output sends ("Destinations", else
// "Mask"), on the Art-Net port from the bound address. Nothing while the output is off or
// sends sACN only. Discovered nodes are not sent to: they announce DMX ports, not timecode.
std::optional<TTimecodeOutOptions> ReadTimecodeOutTarget(TMemRegistry& store);
