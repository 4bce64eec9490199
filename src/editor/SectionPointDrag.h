#pragma once
// Picking and dragging the points of the curve drawing. A point is drawn as an 8 × 8 px
// marker whose reference pixel (the point itself) lies 3 px in from its left and top edges.
//
// A drag moves the point by the mouse's offset from where it was pressed, clamped to the
// point's limits (its neighbours, the length, the value range). Each axis is read back from
// pixels only once the mouse has actually moved along it, so a plain click, or a drag along
// one axis, leaves the other coordinate exactly as it was.

#include "editor/SectionCurveScale.h"
#include "editor/SectionPoints.h"

class TSectionPointDrag
{
public:
    static constexpr int kMarkerSize = 8;
    static constexpr int kMarkerOffset = 3;

    // The drawable point whose marker holds the pixel (the topmost, i.e. the last drawn,
    // when markers overlap), or −1.
    static int HitTest(const TSectionPoints& points, const TSectionCurveScale& scale, int x, int y);

    // Starts dragging the point at the pressed pixel; the point becomes the selected one.
    void Begin(TSectionPoints& points, int index, int x, int y);
    // True when the point's position or value changed.
    bool Move(TSectionPoints& points, const TSectionCurveScale& scale, int x, int y);
    // The final move, then the drag is over.
    bool End(TSectionPoints& points, const TSectionCurveScale& scale, int x, int y);
    void Cancel() { m_index = -1; }
    bool Active() const { return m_index >= 0; }
    int Index() const { return m_index; }

private:
    int m_index = -1;
    int m_pressX = 0;
    int m_pressY = 0;
    TSectionPoint m_start;
};
