#include "editor/SectionPoints.h"

#include <algorithm>
#include <limits>

namespace {

int32_t saturate(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Trunc(value × to / from), formed in 64 bits.
int32_t rescale(int32_t value, int64_t to, int64_t from)
{
    return saturate(static_cast<int64_t>(value) * to / from);
}

} // namespace

void TSectionPoints::Reset(TSectionPointList points, int64_t length, int64_t span)
{
    m_points = std::move(points);
    m_length = length;
    m_span = span;
    m_selected = -1;
}

bool TSectionPoints::IsDrawable(int index) const
{
    if (!validIndex(index))
        return false;
    const TSectionPoint& point = m_points[static_cast<size_t>(index)];
    return point.Position >= 0 && point.Position <= m_length && point.Value >= 0 &&
           point.Value <= m_span;
}

int TSectionPoints::AddPoint(int64_t position, int64_t value)
{
    if (position < 0 || position > m_length || value < 0 || value > m_span ||
        position > std::numeric_limits<int32_t>::max() ||
        value > std::numeric_limits<int32_t>::max())
        return -1;
    const auto at = std::find_if(m_points.begin(), m_points.end(),
                                 [&](const TSectionPoint& p) { return p.Position >= position; });
    const auto inserted = m_points.insert(
        at, TSectionPoint{static_cast<int32_t>(position), static_cast<int32_t>(value)});
    m_selected = static_cast<int>(inserted - m_points.begin());
    return m_selected;
}

void TSectionPoints::Select(int index)
{
    m_selected = validIndex(index) ? index : -1;
}

bool TSectionPoints::DeleteSelected()
{
    if (!validIndex(m_selected))
        return false;
    m_points.erase(m_points.begin() + m_selected);
    m_selected = -1;
    return true;
}

TPointLimits TSectionPoints::Limits(int index) const
{
    TPointLimits limits{0, m_length, 0, std::max<int64_t>(m_span, 0)};
    if (!validIndex(index))
        return limits;
    const auto clip = [&](int64_t position) { return std::clamp<int64_t>(position, 0, m_length); };
    const auto at = static_cast<size_t>(index);
    if (at > 0)
        limits.minPosition = clip(m_points[at - 1].Position);
    if (at + 1 < m_points.size())
        limits.maxPosition = clip(m_points[at + 1].Position);
    // Neighbours out of order (a hand-edited file) must not leave an empty range.
    limits.maxPosition = std::max(limits.maxPosition, limits.minPosition);
    return limits;
}

bool TSectionPoints::SetPosition(int index, int64_t position)
{
    const TPointLimits limits = Limits(index);
    if (!validIndex(index) || position < limits.minPosition || position > limits.maxPosition)
        return false;
    m_points[static_cast<size_t>(index)].Position = static_cast<int32_t>(position);
    return true;
}

bool TSectionPoints::SetValue(int index, int64_t value)
{
    const TPointLimits limits = Limits(index);
    if (!validIndex(index) || value < limits.minValue || value > limits.maxValue ||
        value > std::numeric_limits<int32_t>::max())
        return false;
    m_points[static_cast<size_t>(index)].Value = static_cast<int32_t>(value);
    return true;
}

void TSectionPoints::RescaleLength(int64_t newLength)
{
    if (m_length != 0)
        for (TSectionPoint& point : m_points)
            point.Position = rescale(point.Position, newLength, m_length);
    m_length = newLength;
}

void TSectionPoints::RescaleSpan(int64_t newSpan)
{
    if (m_span != 0)
        for (TSectionPoint& point : m_points)
            point.Value = rescale(point.Value, newSpan, m_span);
    m_span = newSpan;
}
