#pragma once
// The eight sizing handles around a selection rectangle and what a point on them grabs. Each
// handle is a small square centred on a corner or on the middle of an edge; a point on a
// handle grabs it before the body under it, so a handle stays usable on a small element.

#include <QPoint>
#include <QRect>
#include <array>

enum class TSizeHandle
{
    None,
    TopLeft,
    Top,
    TopRight,
    Right,
    BottomRight,
    Bottom,
    BottomLeft,
    Left,
    Body, // inside the rectangle, off every handle: moves
};

inline constexpr int kHandleSize = 7;
inline constexpr std::array<TSizeHandle, 8> kSizeHandles = {
    TSizeHandle::TopLeft,     TSizeHandle::Top,    TSizeHandle::TopRight,   TSizeHandle::Right,
    TSizeHandle::BottomRight, TSizeHandle::Bottom, TSizeHandle::BottomLeft, TSizeHandle::Left};

// The square of one of the eight handles of rect (None and Body: an empty rectangle).
QRect HandleRect(const QRect& rect, TSizeHandle handle, int size = kHandleSize);
// What p grabs on the selection rect: a handle, the body, or None outside both.
TSizeHandle HandleAt(const QRect& rect, QPoint p, int size = kHandleSize);

// The name an operator's screen reader gives a handle ("Uchwyt: lewy górny róg" …).
const char* HandleAccessibleName(TSizeHandle handle); // untranslated, context "SizeHandles"
