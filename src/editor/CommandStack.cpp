#include "editor/CommandStack.h"

void TCommandStack::Push(std::unique_ptr<TEditCommand> command)
{
    m_commands.resize(m_index);
    command->Apply(m_document);
    m_commands.push_back(std::move(command));
    m_index = m_commands.size();
    stateChanged();
}

void TCommandStack::Undo()
{
    if (!CanUndo())
        return;
    m_commands[--m_index]->Revert(m_document);
    stateChanged();
}

void TCommandStack::Redo()
{
    if (!CanRedo())
        return;
    m_commands[m_index++]->Apply(m_document);
    stateChanged();
}

void TCommandStack::Clear()
{
    m_commands.clear();
    m_index = 0;
    stateChanged();
}

QString TCommandStack::UndoText() const
{
    return CanUndo() ? m_commands[m_index - 1]->Text() : QString();
}

QString TCommandStack::RedoText() const
{
    return CanRedo() ? m_commands[m_index]->Text() : QString();
}

void TCommandStack::stateChanged()
{
    if (OnStateChange)
        OnStateChange();
}
