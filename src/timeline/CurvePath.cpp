#include "timeline/CurvePath.h"

#include "scenario/SectionCurve.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

struct TVertex
{
    int64_t time;
    int64_t value;
};

// The corners of a section's curve in scan order: the implicit zero at the start, the points
// (every repeat in copy mode), the implicit zero at the end. Points that the curve drawing
// leaves out (outside the pattern or the value range) are not corners.
class TCurveSource
{
public:
    explicit TCurveSource(const TTimeLineSection& s) : m_s(s)
    {
        const int64_t range = int64_t(s.MaxValue) - s.MinValue;
        if (!SectionSpan(s, m_span) || m_span <= 0 || s.OriginalLength <= 0 || range <= 0)
            return;
        m_copy = s.StretchMode == smCopy;
        m_repeats = m_copy ? m_span / s.OriginalLength + 1 : 1;
        for (const TSectionPoint& p : s.PointList) {
            if (p.Value < 0 || p.Value > range)
                continue;
            if (m_copy) {
                if (p.Position >= 0 && p.Position <= s.OriginalLength)
                    m_points.push_back(p);
                continue;
            }
            const int64_t t = StretchedPointTime(s, m_span, p.Position);
            if (t - s.StartPosition >= 0 && t - s.StartPosition <= m_span)
                m_stretched.push_back({t, p.Value});
        }
        m_sorted =
            std::is_sorted(m_stretched.begin(), m_stretched.end(),
                           [](const TVertex& a, const TVertex& b) { return a.time < b.time; });
        for (const TSectionPoint& p : m_points) {
            m_low = std::min<int64_t>(m_low, p.Value);
            m_high = std::max<int64_t>(m_high, p.Value);
        }
    }

    bool Copy() const { return m_copy; }
    int64_t Length() const { return m_s.OriginalLength; }
    int64_t Low() const { return m_low; }
    int64_t High() const { return m_high; }

    int64_t CornersIn(int64_t t0, int64_t t1) const
    {
        if (!m_copy)
            return int64_t(m_stretched.size()) + 2;
        const auto [k0, k1] = repeatsIn(t0, t1);
        return (k1 - k0 + 1) * int64_t(m_points.size()) + 2;
    }

    // The corners of the repeats that touch [t0, t1] (all of them in stretch mode).
    void Collect(int64_t t0, int64_t t1, std::vector<TVertex>& out) const
    {
        out.clear();
        int64_t k0 = 0, k1 = 0;
        if (m_copy)
            std::tie(k0, k1) = repeatsIn(t0, t1);
        if (k0 == 0)
            out.push_back({m_s.StartPosition, 0});
        if (m_copy) {
            for (int64_t k = k0; k <= k1; ++k) {
                for (const TSectionPoint& p : m_points) {
                    const int64_t offset = k * m_s.OriginalLength + p.Position;
                    if (offset <= m_span)
                        out.push_back({m_s.StartPosition + offset, p.Value});
                }
            }
        } else if (m_sorted) {
            // Only the corners in [t0, t1] and one neighbour on either side.
            const auto before = [](const TVertex& v, int64_t t) { return v.time < t; };
            const auto after = [](int64_t t, const TVertex& v) { return t < v.time; };
            auto first = std::lower_bound(m_stretched.begin(), m_stretched.end(), t0, before);
            auto last = std::upper_bound(first, m_stretched.end(), t1, after);
            if (first != m_stretched.begin()) {
                --first;
                out.clear(); // the implicit start lies before the neighbour
            }
            if (last != m_stretched.end())
                ++last;
            out.insert(out.end(), first, last);
            if (last != m_stretched.end())
                return; // so does the implicit end
        } else {
            out.insert(out.end(), m_stretched.begin(), m_stretched.end());
        }
        if (k1 == m_repeats - 1)
            out.push_back({m_s.EndPosition, 0});
    }

private:
    std::pair<int64_t, int64_t> repeatsIn(int64_t t0, int64_t t1) const
    {
        const int64_t L = m_s.OriginalLength;
        const auto repeatOf = [&](int64_t t) {
            const int64_t rel = t - m_s.StartPosition;
            return std::clamp<int64_t>(rel < 0 ? -1 : rel / L, 0, m_repeats - 1);
        };
        return {std::max<int64_t>(repeatOf(t0) - 1, 0),
                std::min<int64_t>(repeatOf(t1) + 1, m_repeats - 1)};
    }

    const TTimeLineSection& m_s;
    int64_t m_span = 0;
    bool m_copy = false;
    bool m_sorted = true;
    int64_t m_repeats = 1;
    TSectionPointList m_points;       // copy mode: the pattern's drawable points
    std::vector<TVertex> m_stretched; // stretch mode: the drawable points at their times
    int64_t m_low = INT64_MAX;
    int64_t m_high = INT64_MIN;
};

// Lowest and highest value of the curve over [ta, tb], in the order they occur.
std::pair<TVertex, TVertex> extremes(const std::vector<TVertex>& v, int64_t ta, int64_t tb)
{
    TVertex low{ta, INT64_MAX}, high{ta, INT64_MIN};
    const auto take = [&](int64_t t, int64_t value) {
        if (value < low.value)
            low = {t, value};
        if (value > high.value)
            high = {t, value};
    };
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i].time >= ta && v[i].time <= tb)
            take(v[i].time, v[i].value);
        if (i + 1 < v.size() && v[i].time < v[i + 1].time) {
            for (int64_t t : {ta, tb}) {
                if (v[i].time < t && t < v[i + 1].time) {
                    const double f = double(t - v[i].time) / double(v[i + 1].time - v[i].time);
                    take(t, v[i].value +
                                int64_t(std::nearbyint(f * double(v[i + 1].value - v[i].value))));
                }
            }
        }
    }
    if (low.value == INT64_MAX)
        low = high = {ta, 0};
    return low.time <= high.time ? std::pair{low, high} : std::pair{high, low};
}

} // namespace

std::vector<QPointF> BuildCurvePath(const TTimeLineSection& section, const TTrackScale& scale,
                                    const TCurveBox& box)
{
    std::vector<QPointF> path;
    const double msPerPx = scale.MsPerPixel();
    if (msPerPx <= 0)
        return path;
    const double xStart = scale.ExactX(section.StartPosition);
    const double xEnd = scale.ExactX(section.EndPosition);
    const double left = std::max(box.clipLeft, xStart);
    const double right = std::min(box.clipRight, xEnd);
    if (right < left)
        return path;

    const TCurveSource source(section);
    const double range = double(int64_t(section.MaxValue) - section.MinValue);
    const double bottom = box.top + box.height;
    const auto yOf = [&](int64_t v) {
        return range > 0 ? bottom - box.height / range * v : bottom;
    };
    const auto timeAt = [&](double x) {
        return scale.TimeFrom() + int64_t(std::floor(x * msPerPx));
    };

    std::vector<TVertex> corners;
    const int64_t columns = int64_t(std::ceil(right - left)) + 1;
    if (source.CornersIn(timeAt(left), timeAt(right)) <= 2 * columns + 4) {
        source.Collect(timeAt(left), timeAt(right), corners);
        path.reserve(corners.size());
        for (const TVertex& v : corners)
            path.emplace_back(scale.ExactX(v.time), yOf(v.value));
        return path;
    }

    // More corners than columns: two points per column, the column's lowest and highest value.
    path.reserve(size_t(columns) * 2 + 2);
    if (xStart >= box.clipLeft)
        path.emplace_back(xStart, bottom);
    for (double c = std::floor(left); c < right; c += 1) {
        const int64_t ta = std::max(timeAt(c), section.StartPosition);
        const int64_t tb = std::min(timeAt(c + 1), section.EndPosition);
        std::pair<TVertex, TVertex> lh;
        if (source.Copy() && tb - ta >= source.Length()) {
            const bool edge = ta <= section.StartPosition || tb >= section.EndPosition;
            lh = {{ta, edge ? std::min<int64_t>(0, source.Low()) : source.Low()},
                  {tb, source.High()}};
        } else {
            source.Collect(ta, tb, corners);
            lh = extremes(corners, ta, tb);
        }
        path.emplace_back(c + 0.25, yOf(lh.first.value));
        path.emplace_back(c + 0.75, yOf(lh.second.value));
    }
    if (xEnd <= box.clipRight)
        path.emplace_back(xEnd, bottom);
    return path;
}
