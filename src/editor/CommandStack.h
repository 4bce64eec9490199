#pragma once
// The undo history of one document: Push applies a command and forgets what could have been
// redone; Undo and Redo walk the history. Loading another scenario clears it.

#include "editor/EditCommand.h"

#include <functional>
#include <memory>
#include <vector>

class TCommandStack
{
public:
    explicit TCommandStack(TEditorDocument& document) : m_document(document) {}

    void Push(std::unique_ptr<TEditCommand> command);
    bool CanUndo() const { return m_index > 0; }
    bool CanRedo() const { return m_index < m_commands.size(); }
    void Undo();
    void Redo();
    void Clear();
    // The texts of the next undo and redo, empty when there is none.
    QString UndoText() const;
    QString RedoText() const;
    size_t Count() const { return m_commands.size(); }

    // After every push, undo, redo and clear: the window updates its undo and redo controls.
    std::function<void()> OnStateChange;

private:
    void stateChanged();

    TEditorDocument& m_document;
    std::vector<std::unique_ptr<TEditCommand>> m_commands;
    size_t m_index = 0; // commands before it are applied
};
