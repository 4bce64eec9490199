#include "screen/GridDrag.h"

#include <algorithm>

int SnapToGrid(int value, int grid)
{
    if (grid <= 1)
        return value;
    const int half = grid / 2;
    const int n = value >= 0 ? (value + half) / grid : -((-value + half) / grid);
    return n * grid;
}

std::vector<QRect> MovedRects(const std::vector<QRect>& start, QPoint offset, int grid)
{
    std::vector<QRect> moved;
    moved.reserve(start.size());
    for (const QRect& r : start)
        moved.push_back(QRect(
            QPoint(SnapToGrid(r.left() + offset.x(), grid), SnapToGrid(r.top() + offset.y(), grid)),
            r.size()));
    return moved;
}

namespace {

struct TEdges
{
    bool left = false, top = false, right = false, bottom = false;
};

TEdges edgesOf(TSizeHandle handle)
{
    using H = TSizeHandle;
    TEdges e;
    e.left = handle == H::TopLeft || handle == H::Left || handle == H::BottomLeft;
    e.right = handle == H::TopRight || handle == H::Right || handle == H::BottomRight;
    e.top = handle == H::TopLeft || handle == H::Top || handle == H::TopRight;
    e.bottom = handle == H::BottomLeft || handle == H::Bottom || handle == H::BottomRight;
    return e;
}

// One axis: [lo, hi) with lo or hi moved by delta onto the grid, the span kept ≥ min.
void resizeSpan(int& lo, int& hi, bool moveLo, bool moveHi, int delta, int grid, int minSize)
{
    const int least = std::min(hi - lo, std::max(minSize, 1));
    if (moveLo)
        lo = std::min(SnapToGrid(lo + delta, grid), hi - least);
    if (moveHi)
        hi = std::max(SnapToGrid(hi + delta, grid), lo + least);
}

} // namespace

std::vector<QRect> ResizedRects(const std::vector<QRect>& start, TSizeHandle handle, QPoint offset,
                                int grid, int minSize)
{
    if (handle == TSizeHandle::Body)
        return MovedRects(start, offset, grid);
    if (handle == TSizeHandle::None)
        return start;
    const TEdges e = edgesOf(handle);
    std::vector<QRect> resized;
    resized.reserve(start.size());
    for (const QRect& r : start) {
        // Exclusive right and bottom edges, so a width is hi − lo.
        int left = r.left(), right = r.left() + r.width();
        int top = r.top(), bottom = r.top() + r.height();
        resizeSpan(left, right, e.left, e.right, offset.x(), grid, minSize);
        resizeSpan(top, bottom, e.top, e.bottom, offset.y(), grid, minSize);
        resized.push_back(QRect(left, top, right - left, bottom - top));
    }
    return resized;
}
