#include "widgets/FormPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

int64_t overlap(const QRect& a, const QRect& b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : int64_t{common.width()} * common.height();
}

QList<QRect> availableScreens()
{
    QList<QRect> areas;
    if (QScreen* primary = QGuiApplication::primaryScreen())
        areas.append(primary->availableGeometry());
    for (QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            areas.append(screen->availableGeometry());
    return areas;
}

} // namespace

TWidgetFormGeometry::TWidgetFormGeometry(const QWidget& widget, QString formName)
    : m_formName(std::move(formName)), m_rect(widget.pos(), widget.size())
{
}

QRect FitOnScreens(const QRect& placement, const QList<QRect>& screens, const QSize& minimum)
{
    if (screens.isEmpty())
        return placement;
    const auto best =
        std::max_element(screens.begin(), screens.end(), [&](const QRect& a, const QRect& b) {
            return overlap(a, placement) < overlap(b, placement);
        });
    const bool onAnyScreen = overlap(*best, placement) > 0;
    const QRect screen = onAnyScreen ? *best : screens.front();

    QSize size = placement.size().expandedTo(minimum).boundedTo(screen.size());
    QRect fitted(placement.topLeft(), size);
    if (!onAnyScreen)
        fitted.moveCenter(screen.center());
    fitted.moveLeft(std::clamp(fitted.left(), screen.left(), screen.right() - size.width() + 1));
    fitted.moveTop(std::clamp(fitted.top(), screen.top(), screen.bottom() - size.height() + 1));
    return fitted;
}

void RestoreFormPlacement(QWidget& widget, const QString& formName, TMemRegistry& store,
                          const QString& prefix)
{
    TWidgetFormGeometry geometry(widget, formName);
    ReadFormPlacement(geometry, store, prefix);
    const QRect fitted = FitOnScreens(geometry.Rect(), availableScreens(), widget.minimumSize());
    widget.resize(fitted.size());
    widget.move(fitted.topLeft());
}

void StoreFormPlacement(const QWidget& widget, const QString& formName, TMemRegistry& store,
                        const QString& prefix)
{
    WriteFormPlacement(TWidgetFormGeometry(widget, formName), store, prefix);
}
