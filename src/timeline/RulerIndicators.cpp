// The ruler's indicators: adding, snapping, the marker menu's edits and the marker drag.

#include "timeline/TimeRuler.h"

#include <algorithm>
#include <cstdlib>

namespace {

TIndicator makeIndicator(const QString& desc, int64_t t, int32_t color)
{
    return TIndicator{t, desc.left(TTimeRuler::kDescLimit), color};
}

} // namespace

void TTimeRuler::SetIndicators(const TIndicatorList& list)
{
    m_indicators = list;
    m_snapped = -1;
    if (m_markerDrag >= IndicatorCount())
        m_markerDrag = -1;
    viewChanged();
}

TIndicator TTimeRuler::GetIndicator(int index) const
{
    if (index < 0 || index >= IndicatorCount())
        return {};
    return m_indicators[size_t(index)];
}

bool TTimeRuler::timeTaken(int64_t t, int except) const
{
    for (int i = 0; i < IndicatorCount(); ++i) {
        if (i != except && m_indicators[size_t(i)].Time == t)
            return true;
    }
    return false;
}

bool TTimeRuler::AddIndicator(const QString& desc, int64_t t, int32_t color)
{
    if (timeTaken(t, -1))
        return false;
    m_indicators.push_back(makeIndicator(desc, t, color));
    viewChanged();
    return true;
}

bool TTimeRuler::SnapToIndicator(int64_t& t)
{
    const int old = m_snapped;
    m_snapped = -1;
    if (SnapToIndicators) {
        const int64_t x = TimeToX(t);
        for (int i = 0; i < IndicatorCount(); ++i) {
            if (std::llabs(TimeToX(m_indicators[size_t(i)].Time) - x) <= 1) {
                m_snapped = i;
                t = m_indicators[size_t(i)].Time;
                break;
            }
        }
    }
    if (old != m_snapped)
        viewChanged();
    return m_snapped >= 0;
}

void TTimeRuler::RestoreIndicatorColors()
{
    if (m_snapped < 0 && m_snapGuide < 0)
        return;
    m_snapped = -1;
    m_snapGuide = -1;
    viewChanged();
}

void TTimeRuler::UserAddIndicator()
{
    if (timeTaken(m_time, -1))
        return;
    const TIndicator added = makeIndicator(QString(), m_time, kDefaultIndicatorColor);
    Modified = true;
    if (OnIndicatorAdd)
        OnIndicatorAdd(added);
    else
        AddIndicator(added.Desc, added.Time, added.Color);
}

void TTimeRuler::UserChangeIndicator(int index, const TIndicator& changed)
{
    if (index < 0 || index >= IndicatorCount())
        return;
    TIndicator next = changed;
    next.Desc = next.Desc.left(kDescLimit);
    if (next == m_indicators[size_t(index)])
        return;
    Modified = true;
    if (OnIndicatorChange) {
        OnIndicatorChange(index, next);
        return;
    }
    m_indicators[size_t(index)] = next;
    viewChanged();
}

void TTimeRuler::UserDeleteIndicator(int index)
{
    if (index < 0 || index >= IndicatorCount())
        return;
    Modified = true;
    if (OnIndicatorDelete) {
        OnIndicatorDelete(index);
        return;
    }
    m_indicators.erase(m_indicators.begin() + index);
    m_snapped = -1;
    viewChanged();
}

int64_t TTimeRuler::MarkerLeft(int index) const
{
    const int64_t t = index == m_markerDrag ? m_markerDragTime : GetIndicator(index).Time;
    return TimeToX(t) - kMarkerTip;
}

int TTimeRuler::IndicatorAtX(int64_t x) const
{
    for (int i = IndicatorCount() - 1; i >= 0; --i) {
        const int64_t left = MarkerLeft(i);
        if (x >= left && x < left + kMarkerWidth)
            return i;
    }
    return -1;
}

void TTimeRuler::BeginMarkerDrag(int index)
{
    if (index < 0 || index >= IndicatorCount())
        return;
    m_markerDrag = index;
    m_markerDragStart = m_markerDragTime = m_indicators[size_t(index)].Time;
}

void TTimeRuler::MoveMarkerDrag(int dx)
{
    if (m_markerDrag < 0 || dx == 0)
        return;
    int64_t left = TimeToX(m_markerDragTime) - kMarkerTip + dx;
    if (XToTime(left + kMarkerTip) < 0)
        left = TimeToX(0) - kMarkerTip;
    else if (m_timeMax > 0 && XToTime(left + kMarkerTip) > m_timeMax)
        left = TimeToX(m_timeMax) - kMarkerTip;
    m_markerDragTime = std::max<int64_t>(XToTime(left + kMarkerTip), 0);
    viewChanged();
    SetTime(m_markerDragTime);
}

// A drop on another indicator's time would merge two markers into one time that the file
// cannot hold twice, so such a drop goes back to where the drag began.
void TTimeRuler::EndMarkerDrag()
{
    const int index = m_markerDrag;
    if (index < 0)
        return;
    m_markerDrag = -1;
    const int64_t t = m_markerDragTime;
    if (t == m_markerDragStart || timeTaken(t, index)) {
        viewChanged();
        return;
    }
    TIndicator moved = m_indicators[size_t(index)];
    moved.Time = t;
    UserChangeIndicator(index, moved);
    ChangeTime(t);
    viewChanged();
}
