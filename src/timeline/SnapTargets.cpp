#include "timeline/SnapTargets.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

std::optional<TSnapResult> SnapTime(int64_t t, const TSnapTargets& targets, int64_t tolerance)
{
    const auto near = [&](int64_t target) { return std::llabs(target - t) <= tolerance; };
    const auto at = std::lower_bound(targets.Edges.begin(), targets.Edges.end(), t);
    std::optional<int64_t> edge;
    if (at != targets.Edges.end() && near(*at))
        edge = *at;
    if (at != targets.Edges.begin() && near(*(at - 1)) && (!edge || t - *(at - 1) < *edge - t))
        edge = *(at - 1);
    if (edge)
        return TSnapResult{*edge, TSnapKind::Edge};
    if (targets.GridStep > 0) {
        const int64_t grid =
            int64_t(std::nearbyint(double(t) / double(targets.GridStep))) * targets.GridStep;
        if (near(grid))
            return TSnapResult{grid, TSnapKind::Grid};
    }
    if (targets.FrameDuration > 0) {
        // The frame's own start, as the film shows it: frame n starts at n * duration.
        const int64_t frame = int64_t(std::nearbyint(
            std::nearbyint(double(t) / targets.FrameDuration) * targets.FrameDuration));
        if (near(frame))
            return TSnapResult{frame, TSnapKind::Frame};
    }
    return std::nullopt;
}

std::vector<int64_t> SectionEdges(const TTimeLinePanelDataList& tracks)
{
    std::vector<int64_t> edges;
    for (const TTimeLinePanelData& track : tracks)
        for (const TTimeLineSection& s : track.Sections) {
            edges.push_back(s.StartPosition);
            edges.push_back(s.EndPosition);
        }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    return edges;
}
