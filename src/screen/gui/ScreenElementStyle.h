#pragma once
// Colours and fonts of the screen elements. A system colour number follows the desktop's
// scheme, which here is the program's palette: window text is the palette's text colour,
// button face its button colour, and so on.

#include "screen/ScreenElement.h"

#include <QColor>
#include <QFont>

QColor ScreenColor(int32_t number);
// The colour number of an RGB colour (0x00BBGGRR).
int32_t ScreenColorNumber(const QColor& color);
// A size of 0 or less keeps the application's point size.
QFont ScreenFont(const TScreenFont& font);
// The font as the layout file keeps it, with the colour number given: the face, the size in
// whole points (a pixel-sized font converted at the screen's resolution) and the style.
TScreenFont ScreenFontFrom(const QFont& font, int32_t color);
