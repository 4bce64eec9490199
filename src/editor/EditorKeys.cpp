#include "editor/EditorKeys.h"

TEditorKey EditorKeyAction(int key, Qt::KeyboardModifiers modifiers, bool inEditorWindow,
                           bool inTextField)
{
    if (key != Qt::Key_Space || !inEditorWindow || inTextField)
        return TEditorKey::None;
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    if (held == Qt::ControlModifier)
        return TEditorKey::AddIndicator;
    if (held == Qt::NoModifier)
        return TEditorKey::TogglePlay;
    return TEditorKey::None;
}
