// The ruler's view beyond its zoom ladder: fitting a span, zooming around the pointer, the
// wheel, and snapping to more than the indicators.

#include "timeline/SnapTargets.h"
#include "timeline/TimeRuler.h"

#include <algorithm>
#include <cmath>

void TTimeRuler::ZoomToFit(int64_t from, int64_t to)
{
    if (to <= from || m_width <= 0)
        return;
    // From the finest scale outwards: the first that shows the whole span.
    m_scale.SetScale(10, TTimeScale::kMaxSpacing);
    m_scale.SetTimeFrom(0);
    while (m_scale.XToTime(m_width) < to - from && m_scale.ZoomOut()) {
    }
    SetTimeFrom(from);
}

void TTimeRuler::ZoomAround(int64_t x, bool in)
{
    const int64_t t = XToTime(x);
    if (!(in ? m_scale.ZoomIn() : m_scale.ZoomOut()))
        return;
    m_scale.SetTimeFrom(0);
    SetTimeFrom(t - m_scale.XToTime(x));
}

void TTimeRuler::WheelScroll(int angleDelta)
{
    const double span = double(TimeTo() - TimeFrom());
    SetTimeFrom(TimeFrom() - int64_t(std::nearbyint(0.1 * span * angleDelta / 120.0)));
}

bool TTimeRuler::Snap(int64_t& t, int64_t ownStart, int64_t ownEnd)
{
    const int64_t old = m_snapGuide;
    m_snapGuide = -1;
    bool snapped = SnapToIndicator(t);
    if (snapped) {
        m_snapGuide = t;
    } else if (SnapToTargets) {
        TSnapTargets targets;
        if (SnapEdges)
            targets.Edges = SnapEdges();
        for (const int64_t own : {ownStart, ownEnd}) {
            const auto at = std::lower_bound(targets.Edges.begin(), targets.Edges.end(), own);
            if (at != targets.Edges.end() && *at == own)
                targets.Edges.erase(at);
        }
        targets.GridStep = m_scale.TickInterval();
        targets.FrameDuration = FrameDuration;
        const int64_t tolerance = std::max<int64_t>(
            1, int64_t(std::nearbyint(double(kSnapPixels) * double(m_scale.TickInterval()) /
                                      double(m_scale.IntervalPixels()))));
        if (const std::optional<TSnapResult> r = SnapTime(t, targets, tolerance)) {
            t = r->Time;
            snapped = true;
            if (r->Kind != TSnapKind::Frame)
                m_snapGuide = t;
        }
    }
    if (old != m_snapGuide)
        viewChanged();
    return snapped;
}
