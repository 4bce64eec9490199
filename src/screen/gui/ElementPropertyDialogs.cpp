#include "screen/gui/ElementPropertyDialogs.h"

#include "screen/ElementProperties.h"
#include "screen/gui/PropertyEditorWnd.h"
#include "screen/gui/ScreenPictures.h"

bool EditElementProperties(TwndPropertyEditor& editor, TScreenElement& element, QWidget* parent)
{
    FillElementProperties(editor.Sheet(), element);
    editor.setWindowTitle(ElementPropertiesCaption(element.Kind));
    if (!editor.Execute(parent))
        return false;
    ApplyElementProperties(editor.Sheet(), element, ReportUnreadablePicture);
    return true;
}
