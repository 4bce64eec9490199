#pragma once
// Makes the widgets it watches (the editor's tracks) drop targets for palette buttons only:
// a drag that carries no palette index is refused, so the pointer shows that it cannot drop.

#include <QObject>
#include <QPoint>
#include <functional>

class QWidget;

class TPaletteDropFilter final : public QObject
{
public:
    using QObject::QObject;

    // Also switches the widget's drops on.
    void Watch(QWidget* target);

    // Whether the palette has a button of that index.
    std::function<bool(int index)> Accepts;
    // A button dropped on target at pos (target's coordinates).
    std::function<void(QWidget* target, int index, QPoint pos)> OnDrop;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
