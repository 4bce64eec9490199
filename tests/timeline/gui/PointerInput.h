#pragma once
// Pointer events with explicit buttons and screen positions, as the timeline widgets read them
// (a drag is measured in screen coordinates).

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

inline void SendPointer(QWidget* w, QEvent::Type type, QPoint pos,
                        Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, QPointF(pos), QPointF(w->mapToGlobal(pos)),
                      type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Press at from, move in steps to to, release there.
inline void Drag(QWidget* w, QPoint from, QPoint to, int steps = 4)
{
    SendPointer(w, QEvent::MouseButtonPress, from);
    for (int i = 1; i <= steps; ++i)
        SendPointer(w, QEvent::MouseMove, from + (to - from) * i / steps);
    SendPointer(w, QEvent::MouseButtonRelease, to);
}
