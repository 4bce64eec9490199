#include "editor/gui/PaletteDropFilter.h"

#include "editor/gui/PaletteButton.h"

#include <QDropEvent>
#include <QWidget>

void TPaletteDropFilter::Watch(QWidget* target)
{
    target->setAcceptDrops(true);
    target->installEventFilter(this);
}

bool TPaletteDropFilter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const int index = PaletteIndexOf(drop->mimeData());
        if (index < 0 || !Accepts || !Accepts(index)) {
            drop->ignore();
            return true;
        }
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        if (event->type() == QEvent::Drop && OnDrop)
            OnDrop(static_cast<QWidget*>(watched), index, drop->position().toPoint());
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}
