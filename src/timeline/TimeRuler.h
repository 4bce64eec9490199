#pragma once
// Everything the time ruler knows and decides, without a display: the visible range and its
// scale, the current time with its cursor position, the film length, the indicators, snapping,
// and the two drags (the time cursor with autoscroll, an indicator marker). The ruler widget
// turns pointer input into these calls and paints what this class holds.
//
// Edits the operator makes to indicators are offered to the host first (OnIndicatorAdd, ...);
// without a handler they are applied here, so the ruler also works on its own.

#include "scenario/TimeLineTypes.h"
#include "timeline/TimeScale.h"

#include <cstdint>
#include <functional>
#include <vector>

class TTimeRuler
{
public:
    static constexpr int kCursorWidth = 15;
    static constexpr int kCursorTip = 7;
    static constexpr int kMarkerWidth = 11;
    static constexpr int kMarkerTip = 5;
    static constexpr int kDescLimit = 255;

    using TTimeEvent = std::function<void(int64_t)>;
    TTimeEvent OnTimeChange;      // a time change the operator committed
    TTimeEvent OnTimeChanging;    // while the cursor is dragged or autoscrolls
    TTimeEvent OnTimeChangeOuter; // every cursor move by SetTime
    TTimeEvent OnTimeMaxChange;
    std::function<void(int64_t from, int64_t to)> OnRangeChange;
    // Operator edits of indicators; the host applies them and feeds SetIndicators back.
    std::function<void(const TIndicator&)> OnIndicatorAdd;
    std::function<void(int index, const TIndicator& changed)> OnIndicatorChange;
    std::function<void(int index)> OnIndicatorDelete;
    // Anything painted changed (range, cursor, markers, snap colours).
    std::function<void()> OnViewChange;

    // Scale and range.
    const TTimeScale& Scale() const { return m_scale; }
    int64_t TimeFrom() const { return m_scale.TimeFrom(); }
    int64_t TimeTo() const { return m_scale.XToTime(m_width); }
    int64_t TimeToX(int64_t t) const { return m_scale.TimeToX(t); }
    int64_t XToTime(int64_t x) const { return m_scale.XToTime(x); }
    int Width() const { return m_width; }
    void SetWidth(int width); // raises OnRangeChange
    void SetTimeFrom(int64_t t);
    void SetScale(int64_t tickInterval, int tickSpacing);
    void ZoomIn();
    void ZoomOut();
    void ScrollBack();
    void ScrollForward();
    // The view beyond the zoom buttons (RulerView.cpp): the span from..to shown whole at the
    // largest zoom that fits it, one zoom step keeping the time under x under x, and the wheel
    // (120 a notch, a tenth of the span each; turned towards the operator it goes forward).
    void ZoomToFit(int64_t from, int64_t to);
    void ZoomAround(int64_t x, bool in);
    void WheelScroll(int angleDelta);

    // Time and film length.
    void CreateCursor();
    bool HasCursor() const { return m_hasCursor; }
    int CursorLeft() const { return m_cursorLeft; }
    int64_t Time() const { return m_time; }
    int64_t TimeMax() const { return m_timeMax; }
    void SetTime(int64_t t);
    void ChangeTime(int64_t t);
    void SetTimeMax(int64_t t);
    void GoToStart() { ChangeTime(0); }
    void GoToEnd();
    void GoToPrevIndicator();
    void GoToNextIndicator();

    // Indicators.
    const TIndicatorList& Indicators() const { return m_indicators; }
    void SetIndicators(const TIndicatorList& list); // the host's data; keeps Modified
    int IndicatorCount() const { return int(m_indicators.size()); }
    TIndicator GetIndicator(int index) const;
    bool AddIndicator(const QString& desc, int64_t t, int32_t color = kDefaultIndicatorColor);
    bool SnapToIndicators = true;
    bool SnapToIndicator(int64_t& t);
    int SnappedIndicator() const { return m_snapped; } // shown red, -1 for none
    void RestoreIndicatorColors();                     // also ends the snap guide
    // Snapping of a dragged edge (RulerView.cpp): the indicators as SnapToIndicator, then,
    // when SnapToTargets is on, the section edges SnapEdges gives, a grid of the labelled
    // step and the film's frames, each within kSnapPixels. A snap to anything but a frame
    // leaves SnapGuide() at the time, for the guide line.
    static constexpr int kSnapPixels = 5;
    bool SnapToTargets = true;
    std::function<std::vector<int64_t>()> SnapEdges;
    double FrameDuration = 0; // ms; 0 while no film is open
    // The dragged section's own edges (ownStart, ownEnd) are no targets.
    bool Snap(int64_t& t, int64_t ownStart = -1, int64_t ownEnd = -1);
    int64_t SnapGuide() const { return m_snapGuide; } // -1: none
    bool Modified = false;
    // The operator's edits through the marker menu and the add button.
    void UserAddIndicator();
    void UserChangeIndicator(int index, const TIndicator& changed);
    void UserDeleteIndicator(int index);
    // Left edge of the marker of indicator index; the dragged one follows the drag.
    int64_t MarkerLeft(int index) const;
    int IndicatorAtX(int64_t x) const; // the last marker covering x, or -1

    // Cursor drag. Move returns the autoscroll timer's interval in ms, or 0 when it stops.
    bool CursorDragging() const { return m_cursorDrag; }
    void BeginCursorDrag();
    int MoveCursorDrag(int dx);
    void AutoscrollTick();
    void EndCursorDrag();
    void StopAutoscroll() { m_autoscrollInterval = 0; }
    int AutoscrollInterval() const { return m_autoscrollInterval; }

    // Marker drag, held as a time so that range jumps cannot move the marker.
    int DraggedMarker() const { return m_markerDrag; }
    void BeginMarkerDrag(int index);
    void MoveMarkerDrag(int dx);
    void EndMarkerDrag();

private:
    void placeCursor();
    void rangeChanged();
    void viewChanged();
    int64_t timeUnderCursor() const { return XToTime(m_cursorLeft + kCursorTip); }
    bool timeTaken(int64_t t, int except) const;

    TTimeScale m_scale;
    int m_width = 0;
    int64_t m_time = 0;
    int64_t m_timeMax = 0;
    bool m_hasCursor = false;
    int m_cursorLeft = -kCursorTip;
    TIndicatorList m_indicators;
    int m_snapped = -1;
    int64_t m_snapGuide = -1;

    bool m_cursorDrag = false;
    bool m_autoscrollBlocked = false;
    int m_autoscrollInterval = 0;

    int m_markerDrag = -1;
    int64_t m_markerDragStart = 0;
    int64_t m_markerDragTime = 0;
};
