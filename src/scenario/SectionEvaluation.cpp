// The value of one section at a film time. Stretch mode scans the points as they are
// stored. Copy mode gives the result of the same scan over every repetition, but works out
// in closed form where the scan stops, so a short pattern over a long section costs no more
// than one pass over its points. Intermediate sums are 128-bit and times saturate to the
// 64-bit range, so crafted values give an odd curve but never undefined behaviour.

#include "DmxFrame.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

__extension__ typedef __int128 TWide;

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

struct TCurvePoint
{
    int64_t time;
    int64_t value;
};

int64_t saturate(TWide x)
{
    return x > kMax ? kMax : x < kMin ? kMin : int64_t(x);
}

// Round to nearest, ties to even (the default rounding mode), clamped to the 64-bit range.
int64_t roundToInt64(double x)
{
    const double r = std::nearbyint(x);
    if (!(r > -9.2233720368547758e18))
        return kMin;
    if (r >= 9.2233720368547758e18)
        return kMax;
    return int64_t(r);
}

TWide floorDiv(TWide a, TWide b)
{
    TWide q = a / b;
    if (a % b != 0 && a < 0)
        --q;
    return q;
}

int64_t interpolate(const TCurvePoint& prev, const TCurvePoint& next, int64_t t)
{
    if (prev.value == next.value)
        return prev.value;
    if (next.time == prev.time)
        return prev.value;
    const double q = double(TWide(t) - prev.time) / double(TWide(next.time) - prev.time);
    return prev.value + roundToInt64(q * double(next.value - prev.value));
}

// Stretch mode: round(Position * span / L), the product exact before the division.
int64_t evaluateStretch(const TTimeLineSection& s, int64_t span, int64_t t)
{
    TCurvePoint prev{s.StartPosition, 0};
    for (const TSectionPoint& p : s.PointList) {
        const TWide product = TWide(p.Position) * span;
        const int64_t offset = roundToInt64(double(product) / double(s.OriginalLength));
        const int64_t time = saturate(TWide(s.StartPosition) + offset);
        if (time > t)
            return interpolate(prev, {time, p.Value}, t);
        prev = {time, p.Value};
    }
    return interpolate(prev, {s.EndPosition, 0}, t);
}

// Copy mode. Point i is taken in repetition j (0..last) when j*L + P <= span, and stops the
// scan there when its time is also later than t. Both conditions are ranges of j, so the
// first repetition where each point stops is a division; the earliest (repetition, point)
// pair is where the scan ends, and the previous point is the last one taken before it.
int64_t evaluateCopy(const TTimeLineSection& s, int64_t span, int64_t t)
{
    const TSectionPointList& points = s.PointList;
    const TWide length = s.OriginalLength;
    const TWide last = span / length;
    const TWide rel = TWide(t) - s.StartPosition;
    auto takenUpTo = [&](const TSectionPoint& p) {
        return floorDiv(span - TWide(p.Position), length);
    };

    TWide stopRep = -1;
    size_t stopPoint = 0;
    TWide maxTaken = -1;
    for (size_t i = 0; i < points.size(); ++i) {
        const TWide taken = std::min(takenUpTo(points[i]), last);
        maxTaken = std::max(maxTaken, taken);
        const TWide firstStop = std::max<TWide>(floorDiv(rel - points[i].Position, length) + 1, 0);
        if (firstStop <= taken && (stopRep < 0 || firstStop < stopRep)) {
            stopRep = firstStop;
            stopPoint = i;
        }
    }
    auto pointAt = [&](TWide rep, size_t i) {
        const TWide offset = rep * length + points[i].Position;
        return TCurvePoint{saturate(s.StartPosition + offset), points[i].Value};
    };
    // The last point taken in repetition rep among the first count points.
    auto lastTaken = [&](TWide rep, size_t count, TCurvePoint& out) {
        for (size_t i = count; i-- > 0;) {
            if (takenUpTo(points[i]) >= rep) {
                out = pointAt(rep, i);
                return true;
            }
        }
        return false;
    };

    TCurvePoint prev{s.StartPosition, 0};
    TCurvePoint next{s.EndPosition, 0};
    TWide prevRep = std::min(last, maxTaken);
    if (stopRep >= 0) {
        next = pointAt(stopRep, stopPoint);
        if (lastTaken(stopRep, stopPoint, prev))
            return interpolate(prev, next, t);
        prevRep = std::min(stopRep - 1, maxTaken);
    }
    if (prevRep >= 0)
        lastTaken(prevRep, points.size(), prev);
    return interpolate(prev, next, t);
}

} // namespace

int64_t EvaluateSection(const TTimeLineSection& section, int64_t t)
{
    if (t < section.StartPosition || t > section.EndPosition || section.OriginalLength <= 0)
        return 0;
    const TWide wideSpan = TWide(section.EndPosition) - section.StartPosition;
    if (wideSpan > kMax)
        return 0;
    const auto span = int64_t(wideSpan);
    if (section.StretchMode == smStretch)
        return evaluateStretch(section, span, t);
    return evaluateCopy(section, span, t);
}
