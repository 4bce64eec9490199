#pragma once
// The property sheet of each screen element kind: which categories and items the property
// editor shows for it, with the element's present values, and how the edited sheet is
// written back to the element.

#include "screen/PropertySheet.h"
#include "screen/ScreenElement.h"

#include <QStringList>
#include <functional>

// The window caption of the kind's dialog: "Przycisk", "Grafika", "Tekst", "Data i godzina".
QString ElementPropertiesCaption(TScreenElementKind kind);

// The eight icon layouts in the order of TIconLayout, in the running language.
QStringList IconLayoutTexts();
// "Uruchomienie scenariusza" (action 0), "Edycja scenariusza" (action 1).
QStringList ActionTexts();
// The date-time formats a clock suggests.
const QStringList& ClockFormatSuggestions();

// Clears the sheet and adds the kind's items in their display order.
void FillElementProperties(TPropertySheet& sheet, const TScreenElement& element);

// Called when the icon (button) or picture (image) file name has just been stored, with the
// element as it stands at that step (the caption already applied, the later fields not yet):
// the caller loads the file and reports one that cannot be read.
using TPictureStep = std::function<void(const TScreenElement& element)>;

// Writes every item back in this order: position and size; then per kind the action and
// scenario file, caption, show caption, font, icon, icon layout (button) or the action and
// scenario file, picture, display flags (image) or the caption / format and font (text,
// clock); then the anchors, and for buttons and images the trigger universe and channel.
// A width or height below 1 is raised to 1: an element of no size could not be seen or
// picked again. A list item without a chosen text leaves its field as it is.
void ApplyElementProperties(const TPropertySheet& sheet, TScreenElement& element,
                            const TPictureStep& pictureStep = {});
