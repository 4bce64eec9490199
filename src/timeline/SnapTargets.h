#pragma once
// Where a dragged edge snaps besides the indicators: the edges of sections, a grid of the
// ruler's labelled step and the film's frames. Within the tolerance, a section edge wins over
// the grid and the grid over a frame; frames are the finest target and snap whenever one is
// near.

#include "scenario/TimeLineTypes.h"

#include <cstdint>
#include <optional>
#include <vector>

struct TSnapTargets
{
    std::vector<int64_t> Edges; // sorted
    int64_t GridStep = 0;       // 0: no grid
    double FrameDuration = 0;   // ms; 0: no frames
};

enum class TSnapKind
{
    Edge,
    Grid,
    Frame,
};

struct TSnapResult
{
    int64_t Time = 0;
    TSnapKind Kind = TSnapKind::Edge;
};

// The target nearest to t within tolerance ms (inclusive) of the first kind that has one.
std::optional<TSnapResult> SnapTime(int64_t t, const TSnapTargets& targets, int64_t tolerance);
// Every start and end of the tracks' sections, sorted, no repeats.
std::vector<int64_t> SectionEdges(const TTimeLinePanelDataList& tracks);
