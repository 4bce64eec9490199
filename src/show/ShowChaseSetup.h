#pragma once
// The chase a show opened from the desktop follows, as the settings' "Chase" section holds
// it (written by the page "Timecode" of "Opcje"; its keys are described there), and its LTC
// source opened: the file, or the sound server's capture.

#include "timecode/TimecodeChase.h"
#include "timecode/TimecodeSource.h"

#include <QString>
#include <memory>

class TMemRegistry;

struct TShowChaseSetup
{
    QString Source; // "" (none), "artnet", "ltc-file", "ltc"
    QString LtcFile;
    QString LtcDevice;        // of "ltc"; empty: the server's default source
    TChaseSettings Settings;  // without the film's TimecodeStart and length
    bool TimecodeOut = false; // the show sends ArtTimeCode of its film time
};

TShowChaseSetup ReadShowChaseSetup(TMemRegistry& settings);

// The source setup chooses: for "artnet" the engine's receiver's (artNet, not owned), else
// its LTC source, opened into owned. nullptr without a source chosen, or with the reason
// (Polish, for the operator) when it cannot be had.
ITimecodeSource* OpenChaseSource(const TShowChaseSetup& setup, ITimecodeSource* artNet,
                                 std::unique_ptr<ITimecodeSource>& owned, QString& problem);

// The LTC source of setup ("ltc-file" or "ltc"), reading from now on; nullptr with the
// reason (Polish, for the operator) when it cannot be opened.
std::unique_ptr<ITimecodeSource> OpenLtcSource(const TShowChaseSetup& setup, QString& problem);
