#include "editor/EditorEdits.h"

#include "core/Messages.h"
#include "editor/EditCommands.h"

#include <algorithm>
#include <memory>

TTimeLinePanelData TEditorEdits::NewTrack()
{
    TTimeLinePanelData track;
    track.Caption = tr("Efekty");
    track.Height = 120;
    return track;
}

void TEditorEdits::AddTrack()
{
    m_stack.Push(std::make_unique<TInsertTrackCommand>(m_document.TrackCount(), NewTrack(),
                                                       tr("Dodanie ścieżki efektów")));
}

void TEditorEdits::DuplicateTrack(int track)
{
    if (!validTrack(track))
        return;
    m_stack.Push(std::make_unique<TInsertTrackCommand>(
        m_document.TrackCount(), m_document.Track(track), tr("Duplikowanie ścieżki")));
}

void TEditorEdits::DeleteTrack(int track)
{
    if (validTrack(track))
        m_stack.Push(std::make_unique<TRemoveTrackCommand>(track));
}

void TEditorEdits::RenameTrack(int track, const QString& caption)
{
    if (!validTrack(track))
        return;
    TTrackHeader header = HeaderOf(m_document.Track(track));
    header.Caption = caption.trimmed();
    changeHeader(track, header, tr("Zmiana tytułu ścieżki"));
}

void TEditorEdits::SetTrackMute(int track, bool mute)
{
    if (!validTrack(track))
        return;
    TTrackHeader header = HeaderOf(m_document.Track(track));
    header.Mute = mute;
    changeHeader(track, header, mute ? tr("Wyłączenie sterowania") : tr("Włączenie sterowania"));
}

void TEditorEdits::SetTrackLock(int track, bool lock)
{
    if (!validTrack(track))
        return;
    TTrackHeader header = HeaderOf(m_document.Track(track));
    header.Lock = lock;
    changeHeader(track, header, lock ? tr("Wyłączenie edycji") : tr("Włączenie edycji"));
}

void TEditorEdits::SetTrackCollapsed(int track, bool collapsed)
{
    if (!validTrack(track))
        return;
    TTrackHeader header = HeaderOf(m_document.Track(track));
    header.Collapsed = collapsed;
    changeHeader(track, header, collapsed ? tr("Zwinięcie ścieżki") : tr("Rozwinięcie ścieżki"));
}

void TEditorEdits::SetTrackHeight(int track, int32_t height)
{
    if (!validTrack(track))
        return;
    TTrackHeader header = HeaderOf(m_document.Track(track));
    header.Height = height;
    changeHeader(track, header, tr("Zmiana wysokości ścieżki"));
}

void TEditorEdits::NoticePastEnd()
{
    ShowNotice(tr("Edytor"), tr("Efekt wykracza poza koniec filmu."));
}

bool TEditorEdits::pastEnd(const TTimeLineSection& section) const
{
    if (m_filmLength <= 0 || section.EndPosition <= m_filmLength)
        return false;
    NoticePastEnd();
    return true;
}

bool TEditorEdits::AddSection(int track, const TTimeLineSection& section)
{
    if (!validTrack(track) || !allows(track, TTrackEdit::AddSection) || pastEnd(section))
        return false;
    const int end = int(m_document.Track(track).Sections.size());
    m_stack.Push(std::make_unique<TInsertSectionCommand>(track, end, section));
    return true;
}

bool TEditorEdits::AddEffectSection(int track, const TTimeLineSection& effect, int64_t time)
{
    TTimeLineSection copy = effect;
    copy.StartPosition = std::max<int64_t>(time, 0);
    copy.EndPosition = copy.StartPosition + (effect.EndPosition - effect.StartPosition);
    return AddSection(track, copy);
}

bool TEditorEdits::ReplaceSection(int track, int index, const TTimeLineSection& section)
{
    if (!validSection(track, index) || !allows(track, TTrackEdit::EditSection) || pastEnd(section))
        return false;
    const TTimeLineSection& before = m_document.Track(track).Sections[size_t(index)];
    if (before == section)
        return true;
    // A typed start may put the section onto another one.
    if ((section.StartPosition != before.StartPosition ||
         section.EndPosition != before.EndPosition) &&
        !TTrackRules(m_document.Track(track))
             .Fits(index, section.StartPosition, section.EndPosition)) {
        ShowNotice(tr("Edytor"), tr("Efekt nie mieści się w tym miejscu ścieżki."));
        return false;
    }
    m_stack.Push(std::make_unique<TReplaceSectionCommand>(track, index, before, section,
                                                          tr("Edycja sekcji")));
    return true;
}

bool TEditorEdits::MoveSection(int track, int index, int64_t start, int64_t end)
{
    if (!validSection(track, index) || !allows(track, TTrackEdit::MoveSection) ||
        !TTrackRules(m_document.Track(track)).Fits(index, start, end))
        return false;
    if (m_filmLength > 0 && end > m_filmLength) {
        NoticePastEnd();
        return false;
    }
    const TTimeLineSection& before = m_document.Track(track).Sections[size_t(index)];
    if (before.StartPosition == start && before.EndPosition == end)
        return true;
    TTimeLineSection after = before;
    after.StartPosition = start;
    after.EndPosition = end;
    const bool moved = end - start == before.EndPosition - before.StartPosition;
    m_stack.Push(std::make_unique<TReplaceSectionCommand>(track, index, before, after,
                                                          moved ? tr("Przesunięcie sekcji")
                                                                : tr("Zmiana długości sekcji")));
    return true;
}

bool TEditorEdits::DeleteSection(int track, int index)
{
    if (!validSection(track, index) || !allows(track, TTrackEdit::DeleteSection))
        return false;
    m_stack.Push(std::make_unique<TRemoveSectionCommand>(track, index));
    return true;
}

bool TEditorEdits::DuplicateSection(int track, int index)
{
    if (!validSection(track, index) || !allows(track, TTrackEdit::DuplicateSection))
        return false;
    const TSectionList& sections = m_document.Track(track).Sections;
    TTimeLineSection copy = sections[size_t(index)];
    const int64_t length = copy.EndPosition - copy.StartPosition;
    int64_t start = copy.EndPosition + 1;
    for (bool moved = true; moved;) {
        moved = false;
        for (const TTimeLineSection& other : sections)
            if (other.StartPosition <= start + length && other.EndPosition >= start) {
                start = other.EndPosition + 1;
                moved = true;
            }
    }
    copy.StartPosition = start;
    copy.EndPosition = start + length;
    AddSection(track, copy);
    return true;
}

bool TEditorEdits::AddIndicator(int64_t time, const QString& desc, int32_t color)
{
    m_document.MarkModified();
    if (time < 0 || timeTaken(time, -1))
        return false;
    const int end = int(m_document.Indicators().size());
    m_stack.Push(std::make_unique<TInsertIndicatorCommand>(end, TIndicator{time, desc, color}));
    return true;
}

bool TEditorEdits::MoveIndicator(int index, int64_t time)
{
    if (!validIndicator(index) || time < 0 || timeTaken(time, index))
        return false;
    TIndicator after = m_document.Indicators()[size_t(index)];
    after.Time = time;
    changeIndicator(index, after, tr("Przesunięcie znacznika"));
    return true;
}

void TEditorEdits::SetIndicatorDesc(int index, const QString& desc)
{
    if (!validIndicator(index))
        return;
    TIndicator after = m_document.Indicators()[size_t(index)];
    after.Desc = desc.trimmed();
    changeIndicator(index, after, tr("Zmiana opisu znacznika"));
}

void TEditorEdits::SetIndicatorColor(int index, int32_t color)
{
    if (!validIndicator(index))
        return;
    TIndicator after = m_document.Indicators()[size_t(index)];
    after.Color = color;
    changeIndicator(index, after, tr("Zmiana koloru znacznika"));
}

void TEditorEdits::DeleteIndicator(int index)
{
    if (validIndicator(index))
        m_stack.Push(std::make_unique<TRemoveIndicatorCommand>(index));
}

bool TEditorEdits::ChangeIndicator(int index, const TIndicator& changed)
{
    if (!validIndicator(index))
        return false;
    const TIndicator& before = m_document.Indicators()[size_t(index)];
    if (changed.Time != before.Time)
        return MoveIndicator(index, changed.Time);
    if (changed.Desc != before.Desc)
        SetIndicatorDesc(index, changed.Desc);
    else
        SetIndicatorColor(index, changed.Color);
    return true;
}

void TEditorEdits::ChangeBasicData(const QString& title, const QString& leftFileName,
                                   const QString& rightFileName, const QString& codecName)
{
    const TBasicData before = BasicDataOf(m_document.Scenario());
    // An emptied preview file is derived anew from the new video names.
    const TBasicData after{title, leftFileName, rightFileName, QString(), codecName};
    if (after == before) {
        m_document.MarkModified();
        return;
    }
    m_stack.Push(std::make_unique<TBasicDataCommand>(before, after));
}

bool TEditorEdits::validSection(int track, int index) const
{
    return validTrack(track) && index >= 0 && index < int(m_document.Track(track).Sections.size());
}

bool TEditorEdits::allows(int track, TTrackEdit edit) const
{
    return TTrackRules(m_document.Track(track)).Allows(edit);
}

bool TEditorEdits::validIndicator(int index) const
{
    return index >= 0 && index < int(m_document.Indicators().size());
}

bool TEditorEdits::timeTaken(int64_t time, int except) const
{
    const TIndicatorList& list = m_document.Indicators();
    for (size_t i = 0; i < list.size(); ++i)
        if (int(i) != except && list[i].Time == time)
            return true;
    return false;
}

void TEditorEdits::changeHeader(int track, const TTrackHeader& after, const QString& text)
{
    const TTrackHeader before = HeaderOf(m_document.Track(track));
    if (before != after)
        m_stack.Push(std::make_unique<TTrackHeaderCommand>(track, before, after, text));
}

void TEditorEdits::changeIndicator(int index, const TIndicator& after, const QString& text)
{
    const TIndicator& before = m_document.Indicators()[size_t(index)];
    if (before != after)
        m_stack.Push(std::make_unique<TReplaceIndicatorCommand>(index, before, after, text));
}
