#pragma once
// The chase a show opened from the desktop follows, as the settings' "Chase" section holds
// it (written by the page "Timecode" of "Opcje"; its keys are described there), and the
// LTC file source opened.

#include "timecode/TimecodeChase.h"
#include "timecode/TimecodeSource.h"

#include <QString>
#include <memory>

class TMemRegistry;

struct TShowChaseSetup
{
    QString Source; // "" (none), "artnet", "ltc-file"
    QString LtcFile;
    TChaseSettings Settings;  // without the film's TimecodeStart and length
    bool TimecodeOut = false; // the show sends ArtTimeCode of its film time
};

TShowChaseSetup ReadShowChaseSetup(TMemRegistry& settings);

// The LTC file of setup, reading from now on; nullptr with the reason (Polish, for the
// operator) when it cannot be read.
std::unique_ptr<ITimecodeSource> OpenLtcFileSource(const TShowChaseSetup& setup, QString& problem);
