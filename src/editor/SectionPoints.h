#pragma once
// The points of the section being edited, with the one selected point, and the rules that
// keep them in order: a new point goes before the first point at the same or a later
// position; a moved point stays between its neighbours and inside 0 … length and
// 0 … span (MaxValue − MinValue).
//
// Points read from a file are kept as they are, even those that lie past the length or
// outside the value range: they are not drawn and cannot be picked, but they are never lost.

#include "scenario/TimeLineTypes.h"

#include <cstdint>

struct TPointLimits
{
    int64_t minPosition = 0;
    int64_t maxPosition = 0;
    int64_t minValue = 0;
    int64_t maxValue = 0;
};

class TSectionPoints
{
public:
    void Reset(TSectionPointList points, int64_t length, int64_t span);

    const TSectionPointList& Points() const { return m_points; }
    int Count() const { return static_cast<int>(m_points.size()); }
    int64_t Length() const { return m_length; }
    int64_t Span() const { return m_span; }

    // Inside 0 … length and 0 … span: the points the drawing shows and the mouse can pick.
    bool IsDrawable(int index) const;

    // The index of the new point, which is then selected; −1 when refused (outside the
    // length or the value range).
    int AddPoint(int64_t position, int64_t value);
    // −1 clears the selection.
    void Select(int index);
    int Selected() const { return m_selected; }
    // False when nothing was selected.
    bool DeleteSelected();

    // Between the neighbours (their positions, clipped to 0 … length) and 0 … span.
    TPointLimits Limits(int index) const;
    // Stored exactly when within the limits; false (and nothing changes) otherwise.
    bool SetPosition(int index, int64_t position);
    bool SetValue(int index, int64_t value);

    // The new length: every position becomes Trunc(position × new / old). An old length of
    // 0 leaves the positions alone (there is nothing to scale from).
    void RescaleLength(int64_t newLength);
    // The new span: every value becomes Trunc(value × new / old). An old span of 0 leaves the
    // values alone.
    void RescaleSpan(int64_t newSpan);

private:
    bool validIndex(int index) const { return index >= 0 && index < Count(); }

    TSectionPointList m_points;
    int64_t m_length = 0;
    int64_t m_span = 0;
    int m_selected = -1;
};
