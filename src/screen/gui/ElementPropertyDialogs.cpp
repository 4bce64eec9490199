#include "screen/gui/ElementPropertyDialogs.h"

#include "screen/ElementProperties.h"
#include "screen/gui/ScreenPictures.h"
#include "screen/gui/TwndPropertyEditor.h"

bool EditElementProperties(TwndPropertyEditor& editor, TScreenElement& element, QWidget* parent)
{
    FillElementProperties(editor.Sheet(), element);
    editor.setWindowTitle(ElementPropertiesCaption(element.Kind));
    if (!editor.Execute(parent))
        return false;
    ApplyElementProperties(editor.Sheet(), element, ReportUnreadablePicture);
    return true;
}
