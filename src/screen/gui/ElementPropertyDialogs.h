#pragma once
// The property dialog of a screen element, on the program's one property editor window.

#include "screen/ScreenElement.h"

class QWidget;
class TwndPropertyEditor;

// Opens the property dialog of the element's kind on the shared editor; on "Ok" writes every
// item back in the documented order and returns true. Icon/picture load failures show the
// work screen's notice (as the screen does when it loads a layout), the rest still applies.
bool EditElementProperties(TwndPropertyEditor& editor, TScreenElement& element, QWidget* parent);
