#pragma once
// One edit of the scenario as an object that can be applied, reverted and applied again.
// Apply and Revert are always called in stack order on the document the command was made
// for, so the indices a command holds stay valid.

#include <QCoreApplication>
#include <QString>

class TEditorDocument;

class TEditCommand
{
    Q_DECLARE_TR_FUNCTIONS(TEditCommand)

public:
    virtual ~TEditCommand() = default;
    virtual void Apply(TEditorDocument& document) = 0;
    virtual void Revert(TEditorDocument& document) = 0;
    // What the edit did, in the operator's words ("Przesunięcie sekcji").
    virtual QString Text() const = 0;
};
