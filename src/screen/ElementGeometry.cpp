#include "screen/ElementGeometry.h"

#include "screen/ScreenElement.h"

#include <cmath>

QRect ImagePictureRect(QSize picture, QSize box, bool center, bool proportional, bool stretch)
{
    double w = picture.width(), h = picture.height();
    const double bw = box.width(), bh = box.height();
    if (stretch || (proportional && (w > bw || h > bh))) {
        if (proportional && w > 0 && h > 0) {
            const double aspect = w / h;
            if (w > h) {
                w = bw;
                h = bw / aspect;
                if (h > bh) {
                    h = bh;
                    w = bh * aspect;
                }
            } else {
                h = bh;
                w = bh * aspect;
                if (w > bw) {
                    w = bw;
                    h = bw / aspect;
                }
            }
        } else {
            w = bw;
            h = bh;
        }
    }
    const int iw = int(std::lround(w)), ih = int(std::lround(h));
    if (!center)
        return QRect(0, 0, iw, ih);
    return QRect((box.width() - iw) / 2, (box.height() - ih) / 2, iw, ih);
}

namespace {

QRect centredIn(const QRect& area, QSize size)
{
    return QRect(area.x() + (area.width() - size.width()) / 2,
                 area.y() + (area.height() - size.height()) / 2, size.width(), size.height());
}

} // namespace

TButtonContent ButtonContentRects(int layout, const QRect& box, QSize icon, QSize caption,
                                  int margin, int gap)
{
    const QRect inner = box.adjusted(margin, margin, -margin, -margin);
    if (icon.isEmpty() || caption.isEmpty())
        return {icon.isEmpty() ? QRect() : centredIn(inner, icon),
                caption.isEmpty() ? QRect() : centredIn(inner, caption)};
    if (layout < 0 || layout >= ilCount)
        layout = ilLeft;
    const bool horizontal =
        layout == ilLeft || layout == ilRight || layout == ilLeftEdge || layout == ilRightEdge;
    const bool iconFirst =
        layout == ilLeft || layout == ilTop || layout == ilLeftEdge || layout == ilTopEdge;
    TButtonContent content;
    if (layout < ilLeftEdge) { // the pair centred together
        const QSize pair = horizontal ? QSize(icon.width() + gap + caption.width(),
                                              std::max(icon.height(), caption.height()))
                                      : QSize(std::max(icon.width(), caption.width()),
                                              icon.height() + gap + caption.height());
        const QRect group = centredIn(inner, pair);
        QRect first = group, second = group;
        const QSize a = iconFirst ? icon : caption;
        if (horizontal) {
            first.setWidth(a.width());
            second.setLeft(group.left() + a.width() + gap);
        } else {
            first.setHeight(a.height());
            second.setTop(group.top() + a.height() + gap);
        }
        content.Icon = centredIn(iconFirst ? first : second, icon);
        content.Caption = centredIn(iconFirst ? second : first, caption);
        return content;
    }
    QRect iconArea = inner, rest = inner; // the icon against one edge
    switch (layout) {
    case ilLeftEdge:
        iconArea.setWidth(icon.width());
        rest.setLeft(iconArea.right() + 1 + gap);
        break;
    case ilRightEdge:
        iconArea.setLeft(inner.right() + 1 - icon.width());
        rest.setRight(iconArea.left() - 1 - gap);
        break;
    case ilTopEdge:
        iconArea.setHeight(icon.height());
        rest.setTop(iconArea.bottom() + 1 + gap);
        break;
    default:
        iconArea.setTop(inner.bottom() + 1 - icon.height());
        rest.setBottom(iconArea.top() - 1 - gap);
        break;
    }
    content.Icon = centredIn(iconArea, icon);
    content.Caption = centredIn(rest, caption);
    return content;
}
