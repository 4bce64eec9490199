#pragma once
// One editor per property item type, writing each change straight into its item: a line
// edit (text), a line edit with a "…" button (file), a spin box (integer), a check box
// "Tak"/"Nie" (boolean), a button showing the font with a colour button beside it (font),
// an editable combo (values) and a drop-down list (list).

#include "screen/PropertySheet.h"
#include "screen/gui/PropertyChoosers.h"

#include <QString>
#include <functional>

class QWidget;

// The editor of the item. accessibleName is "<category>: <item>"; objectName names the
// editor (its parts get suffixes). changed runs after every change written to the item.
QWidget* CreatePropertyEditor(TPropertyItem& item, const QString& accessibleName,
                              const QString& objectName, const TPropertyChoosers& choosers,
                              const std::function<void()>& changed, QWidget* parent);

// Takes over what is typed into the editor but not yet confirmed (a spin box's text).
void CommitPropertyEditor(QWidget* editor);
