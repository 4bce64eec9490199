#pragma once
// One editor per property item type, writing each change straight into its item: a line
// edit (text), a line edit with a "…" button (file), a spin box (integer), a check box
// "Tak"/"Nie" (boolean), a button showing the font with a colour button beside it (font),
// an editable combo (values) and a drop-down list (list).

#include "screen/PropertySheet.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

// The dialogs the file and font rows open; tests replace them. Each returns nothing when the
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

// The editor of the item. accessibleName is "<category>: <item>"; objectName names the
// editor (its parts get suffixes). changed runs after every change written to the item.
QWidget* CreatePropertyEditor(TPropertyItem& item, const QString& accessibleName,
                              const QString& objectName, const TPropertyChoosers& choosers,
                              const std::function<void()>& changed, QWidget* parent);

// Takes over what is typed into the editor but not yet confirmed (a spin box's text).
void CommitPropertyEditor(QWidget* editor);
