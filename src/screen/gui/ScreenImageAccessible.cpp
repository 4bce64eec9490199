/*
 * Gives a TScreenImage a button interface in Qt's accessibility layer: the factory, registered
 * once, wraps the widget, and the press action runs its Press(), which emits clicked().
 */
#include "screen/gui/ScreenImageAccessible.h"

#include "screen/gui/ScreenImage.h"

#include <QAccessibleWidget>

namespace {

class TScreenImageAccessible final : public QAccessibleWidget
{
public:
    explicit TScreenImageAccessible(TScreenImage* image)
        : QAccessibleWidget(image, QAccessible::Button)
    {
        addControllingSignal(QStringLiteral("clicked()"));
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }

    void doAction(const QString& name) override
    {
        if (name == pressAction())
            static_cast<TScreenImage*>(widget())->Press();
        else
            QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface* ScreenImageAccessibleFactory(const QString&, QObject* object)
{
    // For any other object nullptr lets Qt go on to its other factories.
    if (auto* image = qobject_cast<TScreenImage*>(object))
        return new TScreenImageAccessible(image);
    return nullptr;
}

} // namespace

void InstallScreenImageAccessible()
{
    // The static's initialiser runs once, so repeated calls register the factory a single time.
    static const bool installed = [] {
        QAccessible::installFactory(&ScreenImageAccessibleFactory);
        return true;
    }();
    (void)installed;
}
