#pragma once
// The rules of the main window's own frame, apart from the widgets that follow them.

#include <QPoint>
#include <QSize>
#include <Qt>

inline constexpr int kResizeBorder = 6;

// The sizeable border: present while the window is restored, none when it is maximised,
// minimised or full screen.
int FrameBorderWidth(Qt::WindowStates states);

// The window edges a press at pos grabs when the border is border pixels wide.
Qt::Edges FrameEdgesAt(const QPoint& pos, const QSize& size, int border);

// Z with exactly the Ctrl modifier (no Shift, no Alt, no Meta) shows the control buttons.
bool IsShowControlButtonsKey(int key, Qt::KeyboardModifiers modifiers);
