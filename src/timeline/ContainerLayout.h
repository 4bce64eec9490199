#pragma once
// Where the track and palette containers put their children.

#include <QPoint>
#include <QSize>
#include <vector>

inline constexpr int kContainerMargin = 4;
inline constexpr int kContainerGap = 4;
inline constexpr int kScrollBarReserve = 22;

// Width of every track in a track container of the given width.
int TrackWidthFor(int containerWidth);
// Tops of tracks stacked with the given heights.
std::vector<int> StackTops(const std::vector<int>& heights);
// Positions of items flowed in rows, wrapping at containerWidth - 20.
std::vector<QPoint> FlowPositions(const std::vector<QSize>& sizes, int containerWidth);
