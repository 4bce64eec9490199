#pragma once
// Timecodes in test failures as "HH:MM:SS:FF/rate".

#include "timecode/Timecode.h"

#include <ostream>
#include <string>

inline std::string Shown(const TTimecode& t)
{
    return (FormatTimecode(t) + QLatin1Char('/') + TimecodeTypeName(t.Type)).toStdString();
}

inline void PrintTo(const TTimecode& t, std::ostream* out)
{
    *out << Shown(t);
}
