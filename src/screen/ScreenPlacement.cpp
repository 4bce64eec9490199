#include "screen/ScreenPlacement.h"

#include <algorithm>
#include <limits>

namespace {

int32_t clampToInt32(int64_t value)
{
    return int32_t(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}

// numerator ÷ denominator (denominator > 0) rounded half to even.
int64_t divideRoundingHalfEven(int64_t numerator, int64_t denominator)
{
    int64_t quotient = numerator / denominator;
    int64_t remainder = numerator % denominator;
    if (remainder < 0) { // floor division
        --quotient;
        remainder += denominator;
    }
    const int64_t twice = 2 * remainder;
    if (twice > denominator || (twice == denominator && (quotient & 1) != 0))
        ++quotient;
    return quotient;
}

struct TSpan
{
    int64_t start;
    int64_t length;
};

TSpan anchoredSpan(TSpan at, bool nearSide, bool farSide, int64_t origin, int64_t present)
{
    const int64_t delta = present - origin;
    if (nearSide && farSide)
        return {at.start, std::max<int64_t>(0, at.length + delta)};
    if (farSide)
        return {at.start + delta, at.length};
    if (nearSide || origin <= 0)
        return {at.start, at.length};
    // Neither side: the centre keeps its share of the panel.
    const int64_t centre = 2 * at.start + at.length;
    return {(divideRoundingHalfEven(centre * present, origin) - at.length) / 2, at.length};
}

} // namespace

int32_t RescaleCoordinate(int32_t value, int32_t present, int32_t stored)
{
    if (stored <= 0 || stored == present)
        return value;
    return clampToInt32(divideRoundingHalfEven(int64_t(value) * present, stored));
}

void RescaleElement(TScreenElement& element, QSize stored, QSize present)
{
    element.Top = RescaleCoordinate(element.Top, present.height(), stored.height());
    element.Left = RescaleCoordinate(element.Left, present.width(), stored.width());
}

void BringIntoView(TScreenElement& element, QSize client)
{
    if (element.Left > client.width())
        element.Left = clampToInt32(int64_t(client.width()) - element.Width);
    if (element.Top > client.height())
        element.Top = clampToInt32(int64_t(client.height()) - element.Height);
    element.Left = std::max(element.Left, 0);
    element.Top = std::max(element.Top, 0);
}

QRect AnchoredRect(const QRect& atOrigin, const TScreenAnchors& anchors, QSize origin,
                   QSize present)
{
    const TSpan x = anchoredSpan({atOrigin.x(), atOrigin.width()}, anchors.Left, anchors.Right,
                                 origin.width(), present.width());
    const TSpan y = anchoredSpan({atOrigin.y(), atOrigin.height()}, anchors.Top, anchors.Bottom,
                                 origin.height(), present.height());
    return QRect(clampToInt32(x.start), clampToInt32(y.start), clampToInt32(x.length),
                 clampToInt32(y.length));
}
