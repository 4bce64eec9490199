#include "editor/SelectionEdits.h"

#include "editor/CommandGroup.h"
#include "editor/EditCommands.h"
#include "editor/SectionClipboard.h"

#include <algorithm>
#include <map>

TPlacement TSelectionEdits::Shift(const TSectionRefs& refs, int64_t delta)
{
    const TPlacement placement = CheckShift(m_document.Tracks(), refs, delta, m_edits.FilmLength());
    if (placement == TPlacement::PastEnd)
        TEditorEdits::NoticePastEnd();
    if (placement != TPlacement::Fits || delta == 0)
        return placement;
    auto group = std::make_unique<TCommandGroup>(tr("Przesunięcie sekcji"));
    for (const TSectionRef& ref : refs) {
        const TTimeLineSection& before = m_document.Track(ref.Track).Sections[size_t(ref.Index)];
        TTimeLineSection after = before;
        after.StartPosition += delta;
        after.EndPosition += delta;
        group->Add(std::make_unique<TReplaceSectionCommand>(ref.Track, ref.Index, before, after,
                                                            QString()));
    }
    if (!group->Empty())
        m_stack.Push(std::move(group));
    return placement;
}

bool TSelectionEdits::Delete(const TSectionRefs& refs)
{
    // Per track in one pass: thousands removed one by one would each move the rest.
    std::map<int, std::vector<int>> byTrack;
    for (const TSectionRef& ref : refs)
        if (ref.Track >= 0 && ref.Track < m_document.TrackCount() && ref.Index >= 0 &&
            ref.Index < int(m_document.Track(ref.Track).Sections.size()) &&
            TTrackRules(m_document.Track(ref.Track)).Allows(TTrackEdit::DeleteSection))
            byTrack[ref.Track].push_back(ref.Index);
    if (byTrack.empty())
        return false;
    auto group = std::make_unique<TCommandGroup>(tr("Usunięcie sekcji"));
    for (auto& [track, indexes] : byTrack) {
        std::sort(indexes.begin(), indexes.end());
        indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
        group->Add(std::make_unique<TRemoveSectionsCommand>(track, std::move(indexes)));
    }
    m_stack.Push(std::move(group));
    return true;
}

std::optional<TSectionRefs> TSelectionEdits::Paste(const TPlacedSections& block, int track,
                                                   int64_t time)
{
    if (block.empty() || track < 0 || track >= m_document.TrackCount())
        return std::nullopt;
    TPlacedSections placed = block;
    for (TPlacedSection& p : placed) {
        p.Track += track;
        p.Section.StartPosition += std::max<int64_t>(time, 0);
        p.Section.EndPosition += std::max<int64_t>(time, 0);
    }
    const std::optional<int64_t> shift =
        FirstFreeShift(m_document.Tracks(), placed, m_edits.FilmLength());
    if (!shift) {
        TEditorEdits::NoticePastEnd();
        return std::nullopt;
    }
    auto group = std::make_unique<TCommandGroup>(tr("Wklejenie efektów"));
    int tracks = m_document.TrackCount();
    std::vector<int> ends;
    for (const TTimeLinePanelData& t : m_document.Tracks())
        ends.push_back(int(t.Sections.size()));
    TSectionRefs added;
    for (TPlacedSection& p : placed) {
        while (p.Track >= tracks) {
            group->Add(std::make_unique<TInsertTrackCommand>(tracks++, TEditorEdits::NewTrack(),
                                                             QString()));
            ends.push_back(0);
        }
        p.Section.StartPosition += *shift;
        p.Section.EndPosition += *shift;
        const int index = ends[size_t(p.Track)]++;
        group->Add(std::make_unique<TInsertSectionCommand>(p.Track, index, p.Section));
        added.push_back({p.Track, index});
    }
    m_stack.Push(std::move(group));
    return added;
}

std::optional<TSectionRefs> TSelectionEdits::Duplicate(const TSectionRefs& refs)
{
    const std::optional<TTimeSpan> span = SpanOf(m_document.Tracks(), refs);
    if (!span)
        return std::nullopt;
    for (const TSectionRef& ref : refs)
        if (!TTrackRules(m_document.Track(ref.Track)).Allows(TTrackEdit::DuplicateSection))
            return std::nullopt;
    const TPlacedSections block = CopiedSections(m_document.Tracks(), refs);
    return Paste(block, refs.front().Track, span->To + 1);
}
