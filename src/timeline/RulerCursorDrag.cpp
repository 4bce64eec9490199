// Dragging the time cursor. Near either edge the range scrolls by one pixel per timer tick,
// faster the closer the cursor is to the edge. Autoscroll stays blocked until the cursor has
// once been in the middle, so a press near an edge does not start scrolling by itself.

#include "timeline/TimeRuler.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kLeftZone = 40;   // left zone: left <= 40
constexpr int kRightZone = 60;  // right zone: left >= rightmost - 60
constexpr int kMinInterval = 8; // the fastest autoscroll, in ms

int intervalFor(int distance)
{
    const int ms = int(std::nearbyint(500.0 / distance));
    return std::max(ms, kMinInterval);
}

} // namespace

void TTimeRuler::BeginCursorDrag()
{
    m_cursorDrag = true;
    m_autoscrollBlocked = true;
    m_autoscrollInterval = 0;
}

int TTimeRuler::MoveCursorDrag(int dx)
{
    int64_t left = int64_t(m_cursorLeft) + dx;
    const int rightmost = m_width - kCursorWidth;
    int interval = 0;
    if (XToTime(left + kCursorTip) < 0) {
        left = TimeToX(0) - kCursorTip;
    } else if (m_timeMax > 0 && XToTime(left + kCursorTip) > m_timeMax) {
        left = TimeToX(m_timeMax) - kCursorTip;
    } else if (left >= rightmost - kRightZone) {
        left = std::min<int64_t>(left, rightmost);
        interval = intervalFor(int(left) - rightmost + kRightZone + 1);
    } else if (left > kLeftZone) {
        m_autoscrollBlocked = false;
    } else {
        if (XToTime(left + kCursorTip) < TimeFrom())
            left = TimeToX(TimeFrom()) - kCursorTip;
        interval = intervalFor(kLeftZone + 1 - int(left));
    }
    m_cursorLeft = int(left);
    m_autoscrollInterval = m_autoscrollBlocked ? 0 : interval;
    viewChanged();
    if (OnTimeChanging)
        OnTimeChanging(timeUnderCursor());
    return m_autoscrollInterval;
}

// One tick: one pixel's worth of scrolling, and never less than 1 ms so deep zoom still moves.
void TTimeRuler::AutoscrollTick()
{
    if (!m_cursorDrag || m_autoscrollInterval == 0)
        return;
    const int64_t from = TimeFrom();
    int64_t start = from;
    if (m_cursorLeft > m_width / 2) {
        start = std::max(XToTime(TimeToX(from) + 1), from + 1);
        if (m_timeMax > 0 && XToTime(m_cursorLeft + kCursorTip) >= m_timeMax)
            start = from; // the film's end is under the cursor: nothing more to show
    } else if (from > 0) {
        start = std::max<int64_t>(std::min(XToTime(TimeToX(from) - 1), from - 1), 0);
    }
    if (start != from)
        SetTimeFrom(start);
    if (OnTimeChanging)
        OnTimeChanging(timeUnderCursor());
}

void TTimeRuler::EndCursorDrag()
{
    if (!m_cursorDrag)
        return;
    m_cursorDrag = false;
    m_autoscrollInterval = 0;
    const int64_t t = timeUnderCursor();
    ChangeTime(std::clamp<int64_t>(t, 0, m_timeMax > 0 ? m_timeMax : INT64_MAX));
    placeCursor();
    viewChanged();
}
