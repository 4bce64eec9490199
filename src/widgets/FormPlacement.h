#pragma once
// A window's placement in the settings store ("View\" + prefix + form name: "Left", "Top",
// "Width", "Height"), read through ReadFormPlacement / WriteFormPlacement. Left and Top are
// the window frame's position, Width and Height its client size. A stored placement that
// would leave the window on a monitor that is no longer there, or partly off every monitor,
// is moved onto one that exists.

#include "core/MemRegistry.h"

#include <QList>
#include <QRect>
#include <QString>

class QWidget;

// The form geometry seen through the store's interface; the setters only collect the rect.
class TWidgetFormGeometry : public IFormGeometry
{
public:
    TWidgetFormGeometry(const QWidget& widget, QString formName);

    QString FormName() const override { return m_formName; }
    int Left() const override { return m_rect.x(); }
    int Top() const override { return m_rect.y(); }
    int Width() const override { return m_rect.width(); }
    int Height() const override { return m_rect.height(); }
    void SetLeft(int value) override { m_rect.moveLeft(value); }
    void SetTop(int value) override { m_rect.moveTop(value); }
    void SetWidth(int value) override { m_rect.setWidth(value); }
    void SetHeight(int value) override { m_rect.setHeight(value); }

    QRect Rect() const { return m_rect; }

private:
    QString m_formName;
    QRect m_rect;
};

// The placement moved and shrunk, as little as it takes, to lie on the screen it overlaps
// most (the first screen, centred, when it overlaps none), and never smaller than minimum.
// `screens` are the screens' available areas, the primary first; none leaves it as it is.
QRect FitOnScreens(const QRect& placement, const QList<QRect>& screens, const QSize& minimum);

// Reads the placement (the widget's current geometry as defaults), fits it on the screens
// there are and applies it.
void RestoreFormPlacement(QWidget& widget, const QString& formName, TMemRegistry& store,
                          const QString& prefix);
void StoreFormPlacement(const QWidget& widget, const QString& formName, TMemRegistry& store,
                        const QString& prefix);
