#pragma once
// Moving and sizing the selected elements on the designer's grid. Every selected element
// follows the same mouse offset; the edges that move land on the grid (a move of 37 px from
// a grid position ends 40 px away, one from an off-grid position lands on the nearest grid
// line). A resize never makes an element smaller than the minimum size (or than it already
// was, when it started smaller) and never turns it inside out: the edge that moves stops at
// that distance from the opposite one, which stays where it was.

#include "screen/SizeHandles.h"

#include <QPoint>
#include <QRect>
#include <vector>

inline constexpr int kDesignerGrid = 10;
inline constexpr int kDesignerMinSize = 1;

// The grid line nearest to value (halves away from zero); a grid of 1 or less leaves it.
int SnapToGrid(int value, int grid = kDesignerGrid);

// The rectangles moved by offset, each top-left corner snapped to the grid.
std::vector<QRect> MovedRects(const std::vector<QRect>& start, QPoint offset,
                              int grid = kDesignerGrid);

// The rectangles with the edges of handle moved by offset (Body moves them, None leaves
// them), each moved edge snapped to the grid and held off the opposite edge.
std::vector<QRect> ResizedRects(const std::vector<QRect>& start, TSizeHandle handle, QPoint offset,
                                int grid = kDesignerGrid, int minSize = kDesignerMinSize);
