#pragma once
// The mapping between a section's curve (time 0 … length ms, value 0 … MaxValue − MinValue)
// and the pixels of its drawing: 20 px margins on the left and at the bottom, 10 px at the
// top and the right. Every product is formed in 64 bits or double, so long sections and wide
// value ranges neither overflow nor lose the end points.

#include <cstdint>

class TSectionCurveScale
{
public:
    static constexpr int kLeftMargin = 20;
    static constexpr int kBottomMargin = 20;
    static constexpr int kTopMargin = 10;
    static constexpr int kRightMargin = 10;
    // A double click within this many ms of the end lands exactly on the end.
    static constexpr int64_t kEndSnap = 20;

    TSectionCurveScale(int width, int height, int64_t length, int32_t minValue, int32_t maxValue);

    int64_t Length() const { return m_length; }
    // MaxValue − MinValue: the largest value a point can hold.
    int64_t ValueSpan() const { return m_span; }

    // −1 when the time is outside 0 … length or the length is 0.
    int TimeToX(int64_t position) const;
    // −1 left or right of the drawing area; the last 20 ms snap to the length.
    int64_t XToTime(int x) const;
    // −1 when the value is outside 0 … span or the span is 0.
    int ValueToY(int64_t value) const;
    // −1 above or below the drawing area.
    int64_t YToValue(int y) const;

private:
    int m_width;
    int m_height;
    int64_t m_length;
    int64_t m_span;
};
