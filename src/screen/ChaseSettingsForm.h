#pragma once
// The settings window's page "Timecode": whether and how a show follows the cinema's
// timecode. The keys of the settings' "Chase" section, read by the show when it opens:
//   "Source"        text, ""     "" (its own clock), "artnet" (ArtTimeCode), "ltc-file" or
//                                "ltc" (LTC captured from a source of the sound server)
//   "LtcFile"       text, ""     the WAV file of "ltc-file"
//   "LtcDevice"     text, ""     the sound server's source of "ltc"; empty: its default
//   "TimecodeOut"   bool, false  a show sends ArtTimeCode of its film time while it plays
//   "FreewheelTime" integer, 2000 ms the film plays on once timecode stops, then pauses
//   "JumpThreshold" integer, 1000 ms: a jump of the timecode beyond it re-seeks the film
// An unknown "Source" is read as "".

#include <QString>
#include <QStringList>

class TMemRegistry;

inline constexpr int kMinFreewheel = 0, kMaxFreewheel = 60000;
inline constexpr int kMinJumpThreshold = 40, kMaxJumpThreshold = 60000;
// The sources as "Source" stores them, in the order of the page's list.
inline const QStringList kChaseSources = {QString(), QStringLiteral("artnet"),
                                          QStringLiteral("ltc-file"), QStringLiteral("ltc")};

struct TChaseSettingsForm
{
    int Source = 0; // index in kChaseSources
    QString LtcFile;
    int FreewheelTime = 2000;
    int JumpThreshold = 1000;
    QString LtcDevice;
    bool TimecodeOut = false;
    friend bool operator==(const TChaseSettingsForm&, const TChaseSettingsForm&) = default;
};

// Numbers outside their ranges are brought into them.
TChaseSettingsForm ReadChaseSettingsForm(TMemRegistry& store);
// "OK" checks first: an LTC file source without a file shows a notice, false.
bool CheckChaseSettingsForm(const TChaseSettingsForm& form);
void WriteChaseSettingsForm(TMemRegistry& store, const TChaseSettingsForm& form);
