#pragma once
// The dialogs behind the property grid's file, font and colour buttons.

#include "screen/ScreenElement.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

// The file, font and colour dialogs; tests replace them. Each returns nothing when the
// operator cancelled.
struct TPropertyChoosers
{
    // filter is already in Qt's form ("Opis (*.a *.b)").
    std::function<std::optional<QString>(QWidget* parent, const QString& title,
                                         const QString& current, const QString& filter)>
        ChooseFile;
    std::function<std::optional<TScreenFont>(QWidget* parent, const TScreenFont& current)>
        ChooseFont;
    std::function<std::optional<int32_t>(QWidget* parent, int32_t currentColor)> ChooseColor;

    // QFileDialog, QFontDialog and QColorDialog.
    static TPropertyChoosers Standard();
};
