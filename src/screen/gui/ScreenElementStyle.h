#pragma once
// Colours and fonts of the screen elements. A system colour number follows the desktop's
// scheme, which here is the program's palette: window text is the palette's text colour,
// button face its button colour, and so on.

#include "screen/ScreenElement.h"

#include <QColor>
#include <QFont>

QColor ScreenColor(int32_t number);
// A size of 0 or less keeps the application's point size.
QFont ScreenFont(const TScreenFont& font);
