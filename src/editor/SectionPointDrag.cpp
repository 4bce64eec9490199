#include "editor/SectionPointDrag.h"

#include <algorithm>

namespace {

// The coordinate a pixel stands for. On a limit's own pixel it is the limit itself: a pixel
// covers several ms (or values), and reading it back could land just inside the neighbour's
// position instead of on it.
int64_t readBack(int pixel, int lowPixel, int highPixel, int64_t low, int64_t high, int64_t read,
                 int64_t keep)
{
    if (pixel == lowPixel)
        return low;
    if (pixel == highPixel)
        return high;
    return read >= 0 ? std::clamp(read, low, high) : keep;
}

} // namespace

int TSectionPointDrag::HitTest(const TSectionPoints& points, const TSectionCurveScale& scale, int x,
                               int y)
{
    for (int i = points.Count() - 1; i >= 0; --i) {
        if (!points.IsDrawable(i))
            continue;
        const TSectionPoint& point = points.Points()[static_cast<size_t>(i)];
        const int left = scale.TimeToX(point.Position) - kMarkerOffset;
        const int top = scale.ValueToY(point.Value) - kMarkerOffset;
        if (x >= left && x < left + kMarkerSize && y >= top && y < top + kMarkerSize)
            return i;
    }
    return -1;
}

void TSectionPointDrag::Begin(TSectionPoints& points, int index, int x, int y)
{
    points.Select(index);
    if (points.Selected() != index)
        return;
    m_index = index;
    m_pressX = x;
    m_pressY = y;
    m_start = points.Points()[static_cast<size_t>(index)];
}

bool TSectionPointDrag::Move(TSectionPoints& points, const TSectionCurveScale& scale, int x, int y)
{
    if (m_index < 0 || m_index >= points.Count())
        return false;
    const TPointLimits limits = points.Limits(m_index);
    const TSectionPoint before = points.Points()[static_cast<size_t>(m_index)];

    int64_t position = m_start.Position;
    if (x != m_pressX) {
        const int lowX = scale.TimeToX(limits.minPosition);
        const int highX = scale.TimeToX(limits.maxPosition);
        const int ref = std::clamp(scale.TimeToX(m_start.Position) + (x - m_pressX), lowX, highX);
        position = readBack(ref, lowX, highX, limits.minPosition, limits.maxPosition,
                            scale.XToTime(ref), position);
    }
    int64_t value = m_start.Value;
    if (y != m_pressY) {
        // Screen y grows downwards: the top limit is the largest value.
        const int topY = scale.ValueToY(limits.maxValue);
        const int bottomY = scale.ValueToY(limits.minValue);
        const int ref = std::clamp(scale.ValueToY(m_start.Value) + (y - m_pressY), topY, bottomY);
        value = readBack(ref, bottomY, topY, limits.minValue, limits.maxValue, scale.YToValue(ref),
                         value);
    }
    points.SetPosition(m_index, position);
    points.SetValue(m_index, value);
    return !(points.Points()[static_cast<size_t>(m_index)] == before);
}

bool TSectionPointDrag::End(TSectionPoints& points, const TSectionCurveScale& scale, int x, int y)
{
    const bool changed = Move(points, scale, x, y);
    m_index = -1;
    return changed;
}
