#pragma once
// The mouse gesture on one palette button: a press, and either a release where it began (a
// click: the effect goes onto the selected track) or a move of more than kDragDistance px
// away, which starts dragging the button onto a track at once, so that the tracks' drag
// events see it while the pointer is still near.
//
// A drag runs its own event loop and swallows the button's release, so the window ends the
// gesture with DragFinished when the drag returns; otherwise the next click would count as
// the tail of the drag and add nothing.

struct TPalettePoint
{
    int X = -1;
    int Y = -1;
    friend bool operator==(const TPalettePoint&, const TPalettePoint&) = default;
};

class TPaletteGesture
{
public:
    static constexpr int kDragDistance = 5;

    // Left button down.
    void Press(TPalettePoint at);
    // True exactly once per gesture: the move that starts the drag.
    bool Move(TPalettePoint to);
    // Left button up: true for a click (no drag took place).
    bool Release();
    // The drag returned (dropped or abandoned): the gesture is over.
    void DragFinished();

    bool Pressed() const { return m_pressed; }
    bool Dragging() const { return m_dragging; }
    // (-1, -1) when there is none.
    TPalettePoint PressPoint() const { return m_pressPoint; }

private:
    bool m_pressed = false;
    bool m_dragging = false;
    TPalettePoint m_pressPoint;
};
