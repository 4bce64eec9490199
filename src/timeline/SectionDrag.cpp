#include "timeline/SectionDrag.h"

#include "timeline/TrackRules.h"

#include <algorithm>

TSectionDragMode DragModeAt(int64_t x, int64_t width)
{
    if (x > width - kEdgeZone)
        return TSectionDragMode::RightEdge;
    if (x < kEdgeZone)
        return TSectionDragMode::LeftEdge;
    return TSectionDragMode::Move;
}

TSectionDrag::TSectionDrag(const TTimeLinePanelData& track, int index, TSectionDragMode mode,
                           int64_t timeMax, TSnap snap)
    : m_section(track.Sections[size_t(index)]), m_index(index), m_mode(mode), m_timeMax(timeMax),
      m_snap(std::move(snap)), m_originalStart(m_section.StartPosition),
      m_originalEnd(m_section.EndPosition), m_start(m_originalStart), m_end(m_originalEnd),
      m_rawStart(m_originalStart), m_rawEnd(m_originalEnd)
{
}

bool TSectionDrag::Step(int64_t dx, const TTrackScale& scale, const TTimeLinePanelData& track)
{
    const TTrackRules rules(track);
    if (!rules.Allows(TTrackEdit::MoveSection) || dx == 0 || scale.Width() <= 0 ||
        scale.TimeTo() == scale.TimeFrom())
        return false;
    int64_t start = m_start;
    int64_t end = m_end;
    // The pointer's own place, unsnapped: a snapped edge leaves its target as the pointer
    // goes on, instead of being pulled back at every step.
    int64_t rawStart = m_rawStart;
    int64_t rawEnd = m_rawEnd;
    switch (m_mode) {
    case TSectionDragMode::LeftEdge: {
        start = rawStart = std::max<int64_t>(scale.XToTime(scale.TimeToX(m_rawStart) + dx), 0);
        if (m_snap)
            m_snap(start);
        // At least one pixel stays between the edges.
        start = std::min(start, std::min(scale.XToTime(scale.TimeToX(m_end) - 1), m_end));
        break;
    }
    case TSectionDragMode::RightEdge: {
        end = rawEnd = scale.XToTime(scale.TimeToX(m_rawEnd) + dx);
        if (m_timeMax > 0)
            end = std::min(end, m_timeMax);
        if (m_snap)
            m_snap(end);
        end = std::max(end, std::max(scale.XToTime(scale.TimeToX(m_start) + 1), m_start));
        break;
    }
    case TSectionDragMode::Move: {
        // A move keeps the length exactly; only the start snaps.
        const int64_t length = m_end - m_start;
        start = rawStart = std::max<int64_t>(scale.XToTime(scale.TimeToX(m_rawStart) + dx), 0);
        if (m_timeMax > 0 && start + length > m_timeMax)
            start = std::max<int64_t>(m_timeMax - length, 0);
        if (m_snap)
            m_snap(start);
        end = start + length;
        break;
    }
    case TSectionDragMode::None:
        return false;
    }
    // A step that only moves the pointer's own place (the edge stays on its target) is taken
    // too, so the caller counts the next step from here.
    if (!rules.Fits(m_index, start, end, m_timeMax) ||
        (start == m_start && end == m_end && rawStart == m_rawStart && rawEnd == m_rawEnd))
        return false;
    m_rawStart = rawStart;
    m_rawEnd = rawEnd;
    m_start = start;
    m_end = end;
    return true;
}

TTimeLineSection TSectionDrag::Result() const
{
    TTimeLineSection s = m_section;
    s.StartPosition = m_start;
    s.EndPosition = m_end;
    return s;
}
