#pragma once
// The editor's own keys. Space starts or pauses the preview and Ctrl+Space adds an indicator,
// but only while the editor window itself (or its options pop-up) has the focus outside a text
// field: in a text field or in a dialog the key stays what it is there.

#include <Qt>

enum class TEditorKey
{
    None, // the key goes on to the focused control
    TogglePlay,
    AddIndicator,
};

TEditorKey EditorKeyAction(int key, Qt::KeyboardModifiers modifiers, bool inEditorWindow,
                           bool inTextField);
