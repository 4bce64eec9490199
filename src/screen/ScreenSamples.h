#pragma once
// The screen editor's four samples and the elements dropped from them. The samples show what
// a new element of their kind looks like; a dropped element takes its top-left corner from
// the drop point and the rest from its sample: a button is captioned "Przycisk" with the font
// of a new button, an image takes the sample's size, a text the text sample's size, caption
// and font, and a clock the text sample's size (not its own) with the clock sample's format
// and font, in a light blue that reads on the dark screen (the sample's dark blue is for the
// editor's white panel). A new button or image has action 0, no file and the trigger universe
// and channel 0.

#include "screen/ScreenElement.h"

#include <QPoint>

// The sample of the kind as the editor panel shows it (its position 0, 0).
TScreenElement SampleElement(TScreenElementKind kind);
// The element a drop of the kind's sample at the point creates.
TScreenElement DroppedElement(TScreenElementKind kind, QPoint at);

// The clock sample's colour (a dark blue, 0x00BBGGRR) and a dropped clock's (#6cb4ee, over
// 5:1 against the work screen's dark grey).
inline constexpr int32_t kClockSampleColor = 7485192;
inline constexpr int32_t kClockColor = 15643756;
