// Space and Ctrl+Space belong to the editor only where no text is typed.

#include "editor/EditorKeys.h"

#include <gtest/gtest.h>

namespace {

TEST(EditorKeysTest, SpaceOnlyInTheEditorOutsideTextFields)
{
    struct Case
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        bool inEditor;
        bool inText;
        TEditorKey action;
    };
    const Case cases[] = {
        {Qt::Key_Space, Qt::NoModifier, true, false, TEditorKey::TogglePlay},
        {Qt::Key_Space, Qt::ControlModifier, true, false, TEditorKey::AddIndicator},
        {Qt::Key_Space, Qt::NoModifier, true, true, TEditorKey::None},
        {Qt::Key_Space, Qt::ControlModifier, true, true, TEditorKey::None},
        {Qt::Key_Space, Qt::NoModifier, false, false, TEditorKey::None},
        {Qt::Key_Space, Qt::ShiftModifier, true, false, TEditorKey::None},
        {Qt::Key_Space, Qt::ControlModifier | Qt::AltModifier, true, false, TEditorKey::None},
        {Qt::Key_Enter, Qt::NoModifier, true, false, TEditorKey::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EditorKeyAction(c.key, c.modifiers, c.inEditor, c.inText), c.action)
            << int(&c - cases);
}

} // namespace
