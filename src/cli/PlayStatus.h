#pragma once
// The terminal status of a running show: title, progress bar, elapsed and total time, and the
// channels that carry a value.

#include "scenario/DmxFrame.h"

#include <QString>
#include <cstdint>

struct TPlayStatus
{
    QString Title;
    int64_t FilmTime = 0;     // ms
    int64_t TotalTime = 0;    // ms, 0 while unknown
    QString State;            // "playing", "paused", ...
    uint64_t FailedSends = 0; // frames that could not be sent so far
};

// One line, at most width characters wide.
QString FormatPlayStatus(const TPlayStatus& status, const TDmxFrame& frame, int width);
// "[h:]mm:ss" of milliseconds.
QString FormatStatusTime(int64_t ms);
// One JSON object: {"title":...,"time":MS,"total":MS,"state":...,"channels":{"C":V,...}} with
// the non-zero channels.
QString FormatPlayStatusJson(const TPlayStatus& status, const TDmxFrame& frame);
// The closing JSON object: {"summary":true,"title":...,"time":MS,"total":MS,"result":...,
// "exit":CODE}; result is "ended", "aborted" (a signal) or "failed".
QString FormatPlaySummaryJson(const TPlayStatus& status, int exitCode);
// "1=128 2=12 ..." of the non-zero channels, in channel order.
QString FormatActiveChannels(const TDmxFrame& frame);
