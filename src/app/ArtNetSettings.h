#pragma once
// The section "ArtNet" of the settings as the engine takes it, with the defaults of a fresh
// installation and the values brought into the engine's ranges.

#include <QString>
#include <cstdint>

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
