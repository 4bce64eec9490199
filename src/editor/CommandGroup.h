#pragma once
// Several commands as one step of the history: applied in order, reverted in reverse, so each
// finds the document as it found it the first time. The document announces their changes
// as one batch.

#include "editor/EditCommand.h"
#include "editor/EditorDocument.h"

#include <memory>
#include <vector>

class TCommandGroup final : public TEditCommand
{
public:
    explicit TCommandGroup(QString text) : m_text(std::move(text)) {}
    void Add(std::unique_ptr<TEditCommand> command) { m_commands.push_back(std::move(command)); }
    bool Empty() const { return m_commands.empty(); }
    void Apply(TEditorDocument& document) override
    {
        document.BeginBatch();
        for (const auto& command : m_commands)
            command->Apply(document);
        document.EndBatch();
    }
    void Revert(TEditorDocument& document) override
    {
        document.BeginBatch();
        for (auto it = m_commands.rbegin(); it != m_commands.rend(); ++it)
            (*it)->Revert(document);
        document.EndBatch();
    }
    QString Text() const override { return m_text; }

private:
    QString m_text;
    std::vector<std::unique_ptr<TEditCommand>> m_commands;
};
