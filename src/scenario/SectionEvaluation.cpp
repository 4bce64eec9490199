// The value of one section at a film time. Stretch mode scans the points as they are
// stored. Copy mode gives the result of the same scan over every repetition, but works out
// in closed form where the scan stops, so a short pattern over a long section costs no more
// than one pass over its points. Intermediate sums are 128-bit and times saturate to the
// 64-bit range, so crafted values give an odd curve but never undefined behaviour.

#include "scenario/DmxFrame.h"
#include "scenario/SectionCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

__extension__ typedef __int128 TWide;

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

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

template <class T> T floorDiv(T a, T b)
{
    T q = a / b;
    if (a % b != 0 && a < 0)
        --q;
    return q;
}

int64_t evaluateStretch(const TTimeLineSection& s, int64_t span, int64_t t)
{
    TCurvePoint prev{s.StartPosition, 0};
    for (const TSectionPoint& p : s.PointList) {
        const int64_t time = StretchedPointTime(s, span, p.Position);
        if (time > t)
            return InterpolateCurve(prev, {time, p.Value}, t);
        prev = {time, p.Value};
    }
    return InterpolateCurve(prev, {s.EndPosition, 0}, t);
}

// Copy mode. Point i is taken in repetition j (0..last) when j*L + P <= span, and stops the
// scan there when its time is also later than t. Both conditions are ranges of j, so the
// first repetition where each point stops is a division; the earliest (repetition, point)
// pair is where the scan ends, and the previous point is the last one taken before it.
// T is int64_t when every intermediate value fits it, else the 128-bit type.
template <class T> int64_t evaluateCopy(const TTimeLineSection& s, int64_t span, int64_t t)
{
    const TSectionPointList& points = s.PointList;
    const T length = s.OriginalLength;
    const T last = span / length;
    const T rel = T(t) - s.StartPosition;
    auto takenUpTo = [&](const TSectionPoint& p) { return floorDiv(span - T(p.Position), length); };

    T stopRep = -1;
    size_t stopPoint = 0;
    T maxTaken = -1;
    for (size_t i = 0; i < points.size(); ++i) {
        const T taken = std::min(takenUpTo(points[i]), last);
        maxTaken = std::max(maxTaken, taken);
        const T firstStop = std::max<T>(floorDiv(rel - points[i].Position, length) + 1, 0);
        if (firstStop <= taken && (stopRep < 0 || firstStop < stopRep)) {
            stopRep = firstStop;
            stopPoint = i;
        }
    }
    auto pointAt = [&](T rep, size_t i) {
        const T offset = rep * length + points[i].Position;
        return TCurvePoint{saturate(TWide(s.StartPosition) + offset), points[i].Value};
    };
    // The last point taken in repetition rep among the first count points.
    auto lastTaken = [&](T rep, size_t count, TCurvePoint& out) {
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
    T prevRep = std::min(last, maxTaken);
    if (stopRep >= 0) {
        next = pointAt(stopRep, stopPoint);
        if (lastTaken(stopRep, stopPoint, prev))
            return InterpolateCurve(prev, next, t);
        prevRep = std::min(stopRep - 1, maxTaken);
    }
    if (prevRep >= 0)
        lastTaken(prevRep, points.size(), prev);
    return InterpolateCurve(prev, next, t);
}

} // namespace

bool SectionSpan(const TTimeLineSection& section, int64_t& span)
{
    const TWide wide = TWide(section.EndPosition) - section.StartPosition;
    if (wide > kMax || wide < kMin)
        return false;
    span = int64_t(wide);
    return true;
}

// The product is exact (128-bit) before the division in floating point.
int64_t StretchedPointTime(const TTimeLineSection& section, int64_t span, int32_t position)
{
    int64_t product;
    const double exact = __builtin_mul_overflow(int64_t(position), span, &product)
                             ? double(TWide(position) * span)
                             : double(product);
    const int64_t offset = roundToInt64(exact / double(section.OriginalLength));
    int64_t time;
    if (__builtin_add_overflow(section.StartPosition, offset, &time))
        return offset > 0 ? kMax : kMin;
    return time;
}

int64_t InterpolateCurve(const TCurvePoint& prev, const TCurvePoint& next, int64_t t)
{
    if (prev.value == next.value)
        return prev.value;
    if (next.time == prev.time)
        return prev.value;
    int64_t done, whole;
    const bool narrow = !__builtin_sub_overflow(t, prev.time, &done) &&
                        !__builtin_sub_overflow(next.time, prev.time, &whole);
    const double q = narrow ? double(done) / double(whole)
                            : double(TWide(t) - prev.time) / double(TWide(next.time) - prev.time);
    return prev.value + roundToInt64(q * double(next.value - prev.value));
}

int64_t EvaluateSection(const TTimeLineSection& section, int64_t t)
{
    if (t < section.StartPosition || t > section.EndPosition || section.OriginalLength <= 0)
        return 0;
    int64_t span;
    if (!SectionSpan(section, span))
        return 0;
    if (section.StretchMode == smStretch)
        return evaluateStretch(section, span, t);
    constexpr int64_t kNarrow = int64_t(1) << 61;
    if (span < kNarrow && section.StartPosition < kNarrow && section.StartPosition > -kNarrow)
        return evaluateCopy<int64_t>(section, span, t);
    return evaluateCopy<TWide>(section, span, t);
}
