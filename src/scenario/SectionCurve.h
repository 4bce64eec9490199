#pragma once
// The arithmetic of a section curve, shared by EvaluateSection and the indexed composer so
// that both give the same value bit for bit.

#include "scenario/TimeLineTypes.h"

#include <cstdint>

struct TCurvePoint
{
    int64_t time;
    int64_t value;
};

// E - S when it fits 64 bits.
bool SectionSpan(const TTimeLineSection& section, int64_t& span);

// Film time of a point in stretch mode: S + round(Position * span / L), saturated.
int64_t StretchedPointTime(const TTimeLineSection& section, int64_t span, int32_t position);

// The value at t between two neighbouring points (previous time <= t).
int64_t InterpolateCurve(const TCurvePoint& prev, const TCurvePoint& next, int64_t t);
