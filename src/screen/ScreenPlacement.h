#pragma once
// Where an element read from the layout file lands on the screen panel, and where anchored
// elements go when the panel is resized. The panel is borderless, so its outer size and its
// client size are the same.

#include "screen/ScreenElement.h"

#include <QRect>
#include <QSize>
#include <cstdint>

// value × present ÷ stored, rounded to the nearest integer with halves to the even neighbour,
// computed exactly and kept within 32 bits. Unchanged when stored equals present, and when
// stored is 0 or less (a size that cannot be scaled from).
int32_t RescaleCoordinate(int32_t value, int32_t present, int32_t stored);

// Rescales Left by the widths and Top by the heights; width and height stay.
void RescaleElement(TScreenElement& element, QSize stored, QSize present);

// An element whose Left lies beyond the client width moves so that its right edge lies on
// the border, likewise Top and the bottom border; then Left and Top are kept at 0 or more so
// that every element can be reached.
void BringIntoView(TScreenElement& element, QSize client);

// The element's rectangle after the panel went from origin size to present size, given its
// rectangle at origin size: an edge anchored to a side keeps its distance to that side; with
// both sides of an axis anchored the element stretches; with neither it keeps its centre's
// share of the panel.
QRect AnchoredRect(const QRect& atOrigin, const TScreenAnchors& anchors, QSize origin,
                   QSize present);
