#include "timeline/SectionDrag.h"

#include <algorithm>

TSectionDragMode DragModeAt(int64_t x, int64_t width)
{
    if (x > width - kEdgeZone)
        return TSectionDragMode::RightEdge;
    if (x < kEdgeZone)
        return TSectionDragMode::LeftEdge;
    return TSectionDragMode::Move;
}

TSectionDrag::TSectionDrag(const TSectionList& sections, int index, TSectionDragMode mode,
                           int64_t timeMax, TSnap snap)
    : m_sections(sections), m_index(index), m_mode(mode), m_timeMax(timeMax),
      m_snap(std::move(snap)), m_originalStart(sections[size_t(index)].StartPosition),
      m_originalEnd(sections[size_t(index)].EndPosition), m_start(m_originalStart),
      m_end(m_originalEnd)
{
}

// Sections are inclusive at both ends, so two sections may follow each other a millisecond
// apart but never share an instant. Every section of the track counts, visible or not.
bool TSectionDrag::fits(int64_t start, int64_t end) const
{
    if (start < 0 || end < start || (m_timeMax > 0 && end > m_timeMax))
        return false;
    for (size_t i = 0; i < m_sections.size(); ++i) {
        const TTimeLineSection& other = m_sections[i];
        if (int(i) != m_index && other.StartPosition <= end && other.EndPosition >= start)
            return false;
    }
    return true;
}

bool TSectionDrag::Step(int64_t dx, const TTrackScale& scale)
{
    if (dx == 0 || scale.Width() <= 0 || scale.TimeTo() == scale.TimeFrom())
        return false;
    int64_t start = m_start;
    int64_t end = m_end;
    switch (m_mode) {
    case TSectionDragMode::LeftEdge: {
        start = std::max<int64_t>(scale.XToTime(scale.TimeToX(m_start) + dx), 0);
        if (m_snap)
            m_snap(start);
        // At least one pixel stays between the edges.
        start = std::min(start, std::min(scale.XToTime(scale.TimeToX(m_end) - 1), m_end));
        break;
    }
    case TSectionDragMode::RightEdge: {
        end = scale.XToTime(scale.TimeToX(m_end) + dx);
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
        start = std::max<int64_t>(scale.XToTime(scale.TimeToX(m_start) + dx), 0);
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
    if ((start == m_start && end == m_end) || !fits(start, end))
        return false;
    m_start = start;
    m_end = end;
    return true;
}

TTimeLineSection TSectionDrag::Result() const
{
    TTimeLineSection s = m_sections[size_t(m_index)];
    s.StartPosition = m_start;
    s.EndPosition = m_end;
    return s;
}
