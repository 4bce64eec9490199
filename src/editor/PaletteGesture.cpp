#include "editor/PaletteGesture.h"

#include <cstdlib>

void TPaletteGesture::Press(TPalettePoint at)
{
    m_pressed = true;
    m_dragging = false;
    m_pressPoint = at;
}

bool TPaletteGesture::Move(TPalettePoint to)
{
    if (!m_pressed || m_dragging)
        return false;
    if (std::abs(to.X - m_pressPoint.X) <= kDragDistance &&
        std::abs(to.Y - m_pressPoint.Y) <= kDragDistance)
        return false;
    m_dragging = true;
    return true;
}

bool TPaletteGesture::Release()
{
    const bool click = m_pressed && !m_dragging;
    if (click)
        m_pressPoint = TPalettePoint();
    m_pressed = false;
    m_dragging = false;
    return click;
}

void TPaletteGesture::DragFinished()
{
    m_pressed = false;
    m_dragging = false;
    m_pressPoint = TPalettePoint();
}
