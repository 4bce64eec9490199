#include "app/FrameRules.h"

int FrameBorderWidth(Qt::WindowStates states)
{
    if (states & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))
        return 0;
    return kResizeBorder;
}

Qt::Edges FrameEdgesAt(const QPoint& pos, const QSize& size, int border)
{
    Qt::Edges edges;
    if (border <= 0)
        return edges;
    if (pos.x() < border)
        edges |= Qt::LeftEdge;
    else if (pos.x() >= size.width() - border)
        edges |= Qt::RightEdge;
    if (pos.y() < border)
        edges |= Qt::TopEdge;
    else if (pos.y() >= size.height() - border)
        edges |= Qt::BottomEdge;
    return edges;
}

bool IsShowControlButtonsKey(int key, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    return key == Qt::Key_Z && held == Qt::ControlModifier;
}
