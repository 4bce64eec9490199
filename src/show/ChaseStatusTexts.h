#pragma once
// What the player window shows of a chasing show, as texts: the source, the timecode last
// received, the lock state and how far the film is from the timecode.

#include "show/ShowChase.h"

#include <QString>

struct TChaseStatusTexts
{
    QString Source;   // "Art-Net", "LTC: kino.wav"
    QString Timecode; // "10:00:01:05", "--:--:--:--" before the first
    QString State;
    QString Offset; // "+20 ms" (the film ahead), "-" while not locked
    friend bool operator==(const TChaseStatusTexts&, const TChaseStatusTexts&) = default;
};

TChaseStatusTexts ChaseStatusTexts(const TShowChaseStatus& status);
