#pragma once
// Moving a section or one of its edges with the mouse. The drag holds the section's times
// (not its pixels), so a range jump in the middle of a drag cannot move it; every pointer step
// is applied to the held times on the current pixel grid. A step the track's rules refuse
// (a locked track, a place where the section does not fit: TTrackRules) is refused as a
// whole, and the section resumes when the pointer reaches a place where it fits. The drag
// keeps no reference to the track: each step is given the track as it stands.

#include "scenario/TimeLineTypes.h"
#include "timeline/TrackScale.h"

#include <cstdint>
#include <functional>

enum class TSectionDragMode
{
    None,
    LeftEdge,
    RightEdge,
    Move,
};

// Which drag a press at x inside a section of the given pixel width starts. The right edge is
// tested first, so a narrow section is resized from its right end.
TSectionDragMode DragModeAt(int64_t x, int64_t width);
inline constexpr int kEdgeZone = 10;

class TSectionDrag
{
public:
    // snap: the ruler's SnapToIndicator, or empty when there is no ruler.
    using TSnap = std::function<bool(int64_t&)>;

    TSectionDrag(const TTimeLinePanelData& track, int index, TSectionDragMode mode, int64_t timeMax,
                 TSnap snap);

    TSectionDragMode Mode() const { return m_mode; }
    int Index() const { return m_index; }
    int64_t Start() const { return m_start; }
    int64_t End() const { return m_end; }
    // The time of the moved edge: the start for a move or a left edge, else the end.
    int64_t EdgeTime() const { return m_mode == TSectionDragMode::RightEdge ? m_end : m_start; }

    // Applies a pointer step of dx pixels on the given scale to the section at Index() of
    // track; false when it was refused (the caller then keeps its last pointer position).
    bool Step(int64_t dx, const TTrackScale& scale, const TTimeLinePanelData& track);
    // Whether release has anything to commit: a click alone changes nothing.
    bool Changed() const { return m_start != m_originalStart || m_end != m_originalEnd; }
    // The dragged section with its new times.
    TTimeLineSection Result() const;

private:
    TTimeLineSection m_section;
    int m_index;
    TSectionDragMode m_mode;
    int64_t m_timeMax;
    TSnap m_snap;
    int64_t m_originalStart;
    int64_t m_originalEnd;
    int64_t m_start;
    int64_t m_end;
    int64_t m_rawStart; // where the pointer has taken the edges, before snapping
    int64_t m_rawEnd;
};
