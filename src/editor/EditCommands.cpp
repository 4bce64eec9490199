#include "editor/EditCommands.h"

#include <utility>

TInsertTrackCommand::TInsertTrackCommand(int index, TTimeLinePanelData track, QString text)
    : m_index(index), m_track(std::move(track)), m_text(std::move(text))
{
}

void TInsertTrackCommand::Apply(TEditorDocument& document)
{
    document.InsertTrack(m_index, m_track);
}

void TInsertTrackCommand::Revert(TEditorDocument& document)
{
    document.RemoveTrack(m_index);
}

void TRemoveTrackCommand::Apply(TEditorDocument& document)
{
    m_removed = document.RemoveTrack(m_index);
}

void TRemoveTrackCommand::Revert(TEditorDocument& document)
{
    document.InsertTrack(m_index, m_removed);
}

QString TRemoveTrackCommand::Text() const
{
    return TEditCommand::tr("Usunięcie ścieżki efektów");
}

TTrackHeaderCommand::TTrackHeaderCommand(int index, TTrackHeader before, TTrackHeader after,
                                         QString text)
    : m_index(index), m_before(std::move(before)), m_after(std::move(after)),
      m_text(std::move(text))
{
}

void TTrackHeaderCommand::Apply(TEditorDocument& document)
{
    document.SetTrackHeader(m_index, m_after);
}

void TTrackHeaderCommand::Revert(TEditorDocument& document)
{
    document.SetTrackHeader(m_index, m_before);
}

TInsertSectionCommand::TInsertSectionCommand(int track, int index, TTimeLineSection section)
    : m_track(track), m_index(index), m_section(std::move(section))
{
}

void TInsertSectionCommand::Apply(TEditorDocument& document)
{
    document.InsertSection(m_track, m_index, m_section);
}

void TInsertSectionCommand::Revert(TEditorDocument& document)
{
    document.RemoveSection(m_track, m_index);
}

QString TInsertSectionCommand::Text() const
{
    return TEditCommand::tr("Dodanie efektu");
}

void TRemoveSectionCommand::Apply(TEditorDocument& document)
{
    m_removed = document.RemoveSection(m_track, m_index);
}

void TRemoveSectionCommand::Revert(TEditorDocument& document)
{
    document.InsertSection(m_track, m_index, m_removed);
}

QString TRemoveSectionCommand::Text() const
{
    return TEditCommand::tr("Usunięcie sekcji");
}

void TRemoveSectionsCommand::Apply(TEditorDocument& document)
{
    m_removed = document.RemoveSections(m_track, m_indexes);
}

void TRemoveSectionsCommand::Revert(TEditorDocument& document)
{
    document.InsertSections(m_track, m_indexes, m_removed);
    m_removed.clear();
}

QString TRemoveSectionsCommand::Text() const
{
    return TEditCommand::tr("Usunięcie sekcji");
}

TReplaceSectionCommand::TReplaceSectionCommand(int track, int index, TTimeLineSection before,
                                               TTimeLineSection after, QString text)
    : m_track(track), m_index(index), m_before(std::move(before)), m_after(std::move(after)),
      m_text(std::move(text))
{
}

void TReplaceSectionCommand::Apply(TEditorDocument& document)
{
    document.ReplaceSection(m_track, m_index, m_after);
}

void TReplaceSectionCommand::Revert(TEditorDocument& document)
{
    document.ReplaceSection(m_track, m_index, m_before);
}

TInsertIndicatorCommand::TInsertIndicatorCommand(int index, TIndicator indicator)
    : m_index(index), m_indicator(std::move(indicator))
{
}

void TInsertIndicatorCommand::Apply(TEditorDocument& document)
{
    document.InsertIndicator(m_index, m_indicator);
}

void TInsertIndicatorCommand::Revert(TEditorDocument& document)
{
    document.RemoveIndicator(m_index);
}

QString TInsertIndicatorCommand::Text() const
{
    return TEditCommand::tr("Dodanie znacznika");
}

void TRemoveIndicatorCommand::Apply(TEditorDocument& document)
{
    m_removed = document.RemoveIndicator(m_index);
}

void TRemoveIndicatorCommand::Revert(TEditorDocument& document)
{
    document.InsertIndicator(m_index, m_removed);
}

QString TRemoveIndicatorCommand::Text() const
{
    return TEditCommand::tr("Usunięcie znacznika");
}

TReplaceIndicatorCommand::TReplaceIndicatorCommand(int index, TIndicator before, TIndicator after,
                                                   QString text)
    : m_index(index), m_before(std::move(before)), m_after(std::move(after)),
      m_text(std::move(text))
{
}

void TReplaceIndicatorCommand::Apply(TEditorDocument& document)
{
    document.ReplaceIndicator(m_index, m_after);
}

void TReplaceIndicatorCommand::Revert(TEditorDocument& document)
{
    document.ReplaceIndicator(m_index, m_before);
}

TBasicDataCommand::TBasicDataCommand(TBasicData before, TBasicData after)
    : m_before(std::move(before)), m_after(std::move(after))
{
}

void TBasicDataCommand::Apply(TEditorDocument& document)
{
    document.SetBasicData(m_after);
}

void TBasicDataCommand::Revert(TEditorDocument& document)
{
    document.SetBasicData(m_before);
}

QString TBasicDataCommand::Text() const
{
    return TEditCommand::tr("Zmiana danych");
}
