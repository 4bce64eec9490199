#pragma once
// What pressing a button or an image asks for: action 0 its scenario for a show, action 1 the
// scenario in the editor, the file name trimmed. A button without a file asks for one whatever
// its action (an empty file name, which the show starter refuses with "Przypisz plik"); an
// image without one, other action values, texts and clocks ask for nothing.

#include "screen/ScreenElement.h"

#include <QString>
#include <optional>

struct TElementPress
{
    bool Edit = false;
    QString FileName;
};

std::optional<TElementPress> ElementPress(const TScreenElement& element);
