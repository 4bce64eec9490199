#pragma once
// The edits of many sections at once, each one step of the undo history: moving or nudging
// the selection, deleting it, pasting a block of sections and duplicating the selection after
// itself. The placement rules are those of TSectionPlacement; the film's length is the one
// the single-section edits know (TEditorEdits::FilmLength), and an edit that would end after
// it is refused with a notice, like a single section's.

#include "editor/CommandStack.h"
#include "editor/EditorDocument.h"
#include "editor/EditorEdits.h"
#include "timeline/SectionPlacement.h"

#include <QCoreApplication>
#include <optional>

class TSelectionEdits
{
    Q_DECLARE_TR_FUNCTIONS(TSelectionEdits)

public:
    TSelectionEdits(TEditorDocument& document, TCommandStack& stack, const TEditorEdits& edits)
        : m_document(document), m_stack(stack), m_edits(edits)
    {
    }

    // Every selected section by delta ms; nothing moves unless all of them fit.
    TPlacement Shift(const TSectionRefs& refs, int64_t delta);
    // The selected sections of unlocked tracks; false when none was deleted.
    bool Delete(const TSectionRefs& refs);
    // The block (times from 0, tracks counted from track) at the first place from time on
    // where it fits; tracks the block needs past the last are added in the same step. The
    // new sections, or nothing when the block would end after the film.
    std::optional<TSectionRefs> Paste(const TPlacedSections& block, int track, int64_t time);
    // A copy of the selection right after its own end (the first place it fits).
    std::optional<TSectionRefs> Duplicate(const TSectionRefs& refs);

private:
    TEditorDocument& m_document;
    TCommandStack& m_stack;
    const TEditorEdits& m_edits;
};
