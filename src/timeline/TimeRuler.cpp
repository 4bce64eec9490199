// The ruler's range, time and film length. Cursor and indicator drags live in
// RulerCursorDrag.cpp and RulerIndicators.cpp.

#include "timeline/TimeRuler.h"

#include <cmath>

void TTimeRuler::SetWidth(int width)
{
    m_width = width < 0 ? 0 : width;
    rangeChanged();
}

void TTimeRuler::SetTimeFrom(int64_t t)
{
    m_scale.SetTimeFrom(t);
    rangeChanged();
}

void TTimeRuler::SetScale(int64_t tickInterval, int tickSpacing)
{
    m_scale.SetScale(tickInterval, tickSpacing);
    rangeChanged();
}

void TTimeRuler::ZoomIn()
{
    m_scale.ZoomIn();
    rangeChanged();
}

void TTimeRuler::ZoomOut()
{
    m_scale.ZoomOut();
    rangeChanged();
}

void TTimeRuler::ScrollBack()
{
    SetTimeFrom(TimeFrom() - int64_t(std::nearbyint(0.1 * double(TimeTo() - TimeFrom()))));
}

void TTimeRuler::ScrollForward()
{
    SetTimeFrom(TimeFrom() + int64_t(std::nearbyint(0.1 * double(TimeTo() - TimeFrom()))));
}

// Markers follow from their times at paint; the cursor is re-placed without following.
void TTimeRuler::rangeChanged()
{
    if (OnRangeChange)
        OnRangeChange(TimeFrom(), TimeTo());
    placeCursor();
    viewChanged();
}

void TTimeRuler::placeCursor()
{
    // A dragged cursor stays under the pointer while the range scrolls beneath it.
    if (m_hasCursor && !m_cursorDrag)
        m_cursorLeft = int(TimeToX(m_time) - kCursorTip);
}

void TTimeRuler::viewChanged()
{
    if (OnViewChange)
        OnViewChange();
}

void TTimeRuler::CreateCursor()
{
    m_hasCursor = true;
    placeCursor();
    viewChanged();
}

void TTimeRuler::SetTime(int64_t t)
{
    if (!m_hasCursor)
        return;
    if (m_cursorDrag) { // the pointer owns the cursor until release
        m_time = t;
        if (OnTimeChangeOuter)
            OnTimeChangeOuter(m_time);
        return;
    }
    int64_t x = TimeToX(t) - kCursorTip;
    if (t == m_time && x == m_cursorLeft)
        return;
    m_time = t;
    if (x != m_cursorLeft) {
        if (x >= m_width - kCursorWidth)
            SetTimeFrom(t);
        else if (XToTime(x + kCursorTip) < XToTime(0))
            SetTimeFrom(t - (TimeTo() - TimeFrom()));
        x = TimeToX(t) - kCursorTip;
    }
    m_cursorLeft = int(x);
    viewChanged();
    if (OnTimeChangeOuter)
        OnTimeChangeOuter(m_time);
}

void TTimeRuler::ChangeTime(int64_t t)
{
    if (t < 0 || (m_timeMax > 0 && t > m_timeMax))
        return;
    SetTime(t);
    if (OnTimeChange)
        OnTimeChange(m_time);
}

void TTimeRuler::SetTimeMax(int64_t t)
{
    m_timeMax = t;
    if (t > 0 && t < m_time)
        ChangeTime(t);
    viewChanged();
    if (OnTimeMaxChange)
        OnTimeMaxChange(t);
}

void TTimeRuler::GoToEnd()
{
    if (m_timeMax > 0)
        ChangeTime(m_timeMax);
}

void TTimeRuler::GoToPrevIndicator()
{
    int64_t target = 0;
    for (const TIndicator& i : m_indicators) {
        if (i.Time < m_time && i.Time > 0 && i.Time > target)
            target = i.Time;
    }
    ChangeTime(target);
}

void TTimeRuler::GoToNextIndicator()
{
    int64_t target = -1;
    for (const TIndicator& i : m_indicators) {
        if (i.Time > m_time && (target < 0 || i.Time < target))
            target = i.Time;
    }
    if (target < 0 && m_timeMax > 0)
        target = m_timeMax;
    if (target >= 0)
        ChangeTime(target);
}
