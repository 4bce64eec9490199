#include "editor/gui/SectionEditWnd.h"

#include "editor/gui/TwndSectionEdit.h"

bool EditSection(TTimeLineSection& section, TSectionEditMode mode)
{
    TwndSectionEdit dialog(section, mode);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    section = dialog.Result();
    return true;
}
