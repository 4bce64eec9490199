#include "screen/SizeHandles.h"

#include <QCoreApplication>

namespace {

// The handle's centre on rect, as the middle of its pixel span.
QPoint handleCentre(const QRect& r, TSizeHandle handle)
{
    const int cx = r.left() + (r.width() - 1) / 2, cy = r.top() + (r.height() - 1) / 2;
    switch (handle) {
    case TSizeHandle::TopLeft:
        return {r.left(), r.top()};
    case TSizeHandle::Top:
        return {cx, r.top()};
    case TSizeHandle::TopRight:
        return {r.right(), r.top()};
    case TSizeHandle::Right:
        return {r.right(), cy};
    case TSizeHandle::BottomRight:
        return {r.right(), r.bottom()};
    case TSizeHandle::Bottom:
        return {cx, r.bottom()};
    case TSizeHandle::BottomLeft:
        return {r.left(), r.bottom()};
    default:
        return {r.left(), cy};
    }
}

} // namespace

QRect HandleRect(const QRect& rect, TSizeHandle handle, int size)
{
    if (handle == TSizeHandle::None || handle == TSizeHandle::Body)
        return {};
    const QPoint c = handleCentre(rect, handle);
    return QRect(c.x() - size / 2, c.y() - size / 2, size, size);
}

TSizeHandle HandleAt(const QRect& rect, QPoint p, int size)
{
    // On a small rectangle the squares overlap: the handle whose centre is nearest wins,
    // corners before middles at equal distance.
    TSizeHandle best = TSizeHandle::None;
    int bestDistance = 0;
    for (TSizeHandle handle : {TSizeHandle::TopLeft, TSizeHandle::TopRight,
                               TSizeHandle::BottomRight, TSizeHandle::BottomLeft, TSizeHandle::Top,
                               TSizeHandle::Right, TSizeHandle::Bottom, TSizeHandle::Left}) {
        if (!HandleRect(rect, handle, size).contains(p))
            continue;
        const int distance = (p - handleCentre(rect, handle)).manhattanLength();
        if (best == TSizeHandle::None || distance < bestDistance) {
            best = handle;
            bestDistance = distance;
        }
    }
    if (best != TSizeHandle::None)
        return best;
    return rect.contains(p) ? TSizeHandle::Body : TSizeHandle::None;
}

const char* HandleAccessibleName(TSizeHandle handle)
{
    switch (handle) {
    case TSizeHandle::TopLeft:
        return QT_TRANSLATE_NOOP("SizeHandles", "Uchwyt: lewy górny róg");
    case TSizeHandle::Top:
        return QT_TRANSLATE_NOOP("SizeHandles", "Uchwyt: górna krawędź");
    case TSizeHandle::TopRight:
        return QT_TRANSLATE_NOOP("SizeHandles", "Uchwyt: prawy górny róg");
    case TSizeHandle::Right:
        return QT_TRANSLATE_NOOP("SizeHandles", "Uchwyt: prawa krawędź");
    case TSizeHandle::BottomRight:
        return QT_TRANSLATE_NOOP("SizeHandles", "Uchwyt: prawy dolny róg");
    case TSizeHandle::Bottom:
        return QT_TRANSLATE_NOOP("SizeHandles", "Uchwyt: dolna krawędź");
    case TSizeHandle::BottomLeft:
        return QT_TRANSLATE_NOOP("SizeHandles", "Uchwyt: lewy dolny róg");
    case TSizeHandle::Left:
        return QT_TRANSLATE_NOOP("SizeHandles", "Uchwyt: lewa krawędź");
    case TSizeHandle::Body:
        return QT_TRANSLATE_NOOP("SizeHandles", "Zaznaczony element");
    case TSizeHandle::None:
        break;
    }
    return "";
}
