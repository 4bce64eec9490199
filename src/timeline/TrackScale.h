#pragma once
// The track's own time axis: the visible range mapped onto the client width. It differs from
// the ruler's scale on purpose (the ruler maps through its tick spacing); with the same width
// both put a time at the same pixel, give or take the rounding of each.

#include <cmath>
#include <cstdint>

class TTrackScale
{
public:
    TTrackScale() = default;
    TTrackScale(int64_t timeFrom, int64_t timeTo, int width)
        : m_timeFrom(timeFrom), m_timeTo(timeTo), m_width(width)
    {
    }

    int64_t TimeFrom() const { return m_timeFrom; }
    int64_t TimeTo() const { return m_timeTo; }
    int Width() const { return m_width; }

    // -1 when the range is empty.
    int64_t TimeToX(int64_t t) const
    {
        if (m_timeTo == m_timeFrom)
            return -1;
        return int64_t(std::nearbyint(double(m_width) / double(m_timeTo - m_timeFrom) *
                                      double(t - m_timeFrom)));
    }
    // -1 when the width is 0. Applies outside the client area too.
    int64_t XToTime(int64_t x) const
    {
        if (m_width == 0)
            return -1;
        return m_timeFrom +
               int64_t(std::nearbyint(double(m_timeTo - m_timeFrom) / double(m_width) * double(x)));
    }
    // The unrounded position, for painting curves at their exact place.
    double ExactX(int64_t t) const
    {
        if (m_timeTo == m_timeFrom)
            return -1;
        return double(m_width) / double(m_timeTo - m_timeFrom) * double(t - m_timeFrom);
    }
    double MsPerPixel() const
    {
        return m_width == 0 ? 0 : double(m_timeTo - m_timeFrom) / double(m_width);
    }

private:
    int64_t m_timeFrom = 0;
    int64_t m_timeTo = 10000;
    int m_width = 0;
};
