#include "editor/SectionCurveScale.h"

#include <cmath>

namespace {

// Rounding to the nearest integer, a half going to the even neighbour.
int64_t roundEven(double x)
{
    return static_cast<int64_t>(std::nearbyint(x));
}

} // namespace

TSectionCurveScale::TSectionCurveScale(int width, int height, int64_t length, int32_t minValue,
                                       int32_t maxValue)
    : m_width(width), m_height(height), m_length(length),
      m_span(static_cast<int64_t>(maxValue) - minValue)
{
}

int TSectionCurveScale::TimeToX(int64_t position) const
{
    if (m_length <= 0 || position < 0 || position > m_length)
        return -1;
    const double areaWidth = m_width - kLeftMargin - kRightMargin;
    return static_cast<int>(roundEven(areaWidth / static_cast<double>(m_length) *
                                      static_cast<double>(position))) +
           kLeftMargin;
}

int64_t TSectionCurveScale::XToTime(int x) const
{
    const int areaWidth = m_width - kLeftMargin - kRightMargin;
    if (areaWidth <= 0)
        return -1;
    const int a = x - kLeftMargin;
    if (a < 0 || a > areaWidth)
        return -1;
    const int64_t c = roundEven(static_cast<double>(m_length) / areaWidth * a);
    return c + kEndSnap >= m_length ? m_length : c;
}

int TSectionCurveScale::ValueToY(int64_t value) const
{
    if (m_span <= 0 || value < 0 || value > m_span)
        return -1;
    const double areaHeight = m_height - kTopMargin - kBottomMargin;
    const auto offset = static_cast<int>(
        std::trunc(areaHeight / static_cast<double>(m_span) * static_cast<double>(value)));
    return m_height - offset - kBottomMargin;
}

int64_t TSectionCurveScale::YToValue(int y) const
{
    const int areaHeight = m_height - kTopMargin - kBottomMargin;
    if (areaHeight <= 0 || y < kTopMargin || y > m_height - kBottomMargin)
        return -1;
    const double d = static_cast<double>(m_span);
    return m_span - static_cast<int64_t>(std::trunc(d / areaHeight * (y - kTopMargin)));
}
