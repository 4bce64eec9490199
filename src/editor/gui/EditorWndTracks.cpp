// The editor window's tracks: the track widgets show the document's tracks and re-read them
// after each change, the ruler is fed the indicators, and every report of a track becomes an
// edit of the document. Sections that compete for a channel (as `validate` finds them) are
// marked after every change of the tracks.
#include "editor/gui/EditorWnd.h"

#include "editor/EditorChannelFrames.h"
#include "editor/SectionEditMode.h"
#include "editor/gui/PaletteDropFilter.h"
#include "editor/gui/SectionEditWnd.h"
#include "scenario/ChannelConflicts.h"
#include "timeline/gui/TimeLineGroup.h"
#include "timeline/gui/TimeLinePanel.h"
#include "timeline/gui/TimeLineTimer.h"

void TwndEditor::documentChanged(const TDocumentChange& change)
{
    const TEditorDocument& document = m_session->Document();
    if (m_channelFrames)
        m_channelFrames->DocumentChanged();
    switch (change.Kind) {
    case TDocumentChange::Everything:
        m_ruler->SetIndicators(document.Indicators());
        rebuildTracks();
        zoomToFilm();
        break;
    case TDocumentChange::Indicators:
        m_ruler->SetIndicators(document.Indicators());
        return;
    case TDocumentChange::TrackInserted:
        insertTrackWidget(change.Track);
        m_tracks->Arrange();
        break;
    case TDocumentChange::TrackRemoved:
        m_tracks->RemoveTrack(m_tracks->Track(change.Track));
        m_tracks->Arrange();
        break;
    case TDocumentChange::TrackHeader:
    case TDocumentChange::TrackSections:
        m_tracks->Track(change.Track)->Reload();
        m_tracks->Arrange();
        break;
    case TDocumentChange::BasicData:
        return;
    }
    // The icon slots name tracks and sections by index: start them afresh.
    rebuildEffectIcons();
    markConflicts();
}

void TwndEditor::markConflicts()
{
    const TTimeLinePanelDataList& tracks = m_session->Document().Tracks();
    std::vector<std::vector<int>> marked =
        ConflictingSections(FindChannelConflicts(tracks), tracks.size());
    for (int i = 0; i < m_tracks->Count() && size_t(i) < marked.size(); ++i)
        m_tracks->Track(i)->SetConflicts(std::move(marked[size_t(i)]));
}

void TwndEditor::rebuildTracks()
{
    for (TTimeLinePanel* track : m_tracks->Tracks())
        m_tracks->RemoveTrack(track);
    for (int i = 0; i < m_session->Document().TrackCount(); ++i)
        insertTrackWidget(i);
    m_tracks->Arrange();
}

void TwndEditor::insertTrackWidget(int index)
{
    TTimeLinePanel* track = m_tracks->AddTrack(index);
    track->SetRange(m_ruler->TimeFrom(), m_ruler->TimeTo());
    track->SetTimeMax(m_ruler->TimeMax());
    bindTrack(track);
    track->SetRuler(m_ruler);
    track->SetChannelMap(&m_environment.ChannelMap);
    track->SetTime(m_ruler->Time());
    track->show();
}

int TwndEditor::trackIndex(TTimeLinePanel* track) const
{
    return m_tracks->IndexOf(track);
}

void TwndEditor::bindTrack(TTimeLinePanel* track)
{
    TEditorEdits& edits = m_session->Edits();
    track->OnSectionEdit = [this](TTimeLinePanel* sender, int index,
                                  const TTimeLineSection& section) {
        editSection(sender, index, section);
    };
    track->OnAddNew = [this](TTimeLinePanel* sender, int64_t time) { addSectionAt(sender, time); };
    track->OnDelete = [this, &edits](TTimeLinePanel* sender) {
        edits.DeleteTrack(trackIndex(sender));
    };
    track->OnMakeCopy = [this, &edits](TTimeLinePanel* sender) {
        edits.DuplicateTrack(trackIndex(sender));
    };
    track->OnMute = [this, &edits](TTimeLinePanel* sender, bool mute) {
        edits.SetTrackMute(trackIndex(sender), mute);
    };
    track->OnLock = [this, &edits](TTimeLinePanel* sender, bool lock) {
        edits.SetTrackLock(trackIndex(sender), lock);
    };
    track->OnCollapse = [this, &edits](TTimeLinePanel* sender, bool collapsed) {
        edits.SetTrackCollapsed(trackIndex(sender), collapsed);
    };
    track->OnCaptionChange = [this, &edits](TTimeLinePanel* sender, const QString& caption) {
        edits.RenameTrack(trackIndex(sender), caption);
    };
    track->OnHeightChange = [this, &edits](TTimeLinePanel* sender, int height) {
        edits.SetTrackHeight(trackIndex(sender), height);
    };
    track->OnSectionChange = [this](TTimeLinePanel* sender, int index,
                                    const TTimeLineSection& changed) {
        moveSection(trackIndex(sender), index, changed);
    };
    // The menu's "Usuń" and "Duplikuj" on a selected section act on the whole selection.
    track->OnSectionDelete = [this, &edits](TTimeLinePanel* sender, int index) {
        if (m_session->Selection().Contains({trackIndex(sender), index}))
            deleteSelection();
        else
            edits.DeleteSection(trackIndex(sender), index);
    };
    track->OnSectionDuplicate = [this, &edits](TTimeLinePanel* sender, int index) {
        if (m_session->Selection().Contains({trackIndex(sender), index}))
            duplicateSelection();
        else
            edits.DuplicateSection(trackIndex(sender), index);
    };
    bindTrackSelection(track);
    track->OnSectionValueChange = [this](TTimeLinePanel* sender, int index,
                                         const TTimeLineSection& section, const QImage& image,
                                         int32_t value) {
        UpdateEffectOverlay(sender, index, section, image, value);
    };
    m_paletteDrop->Watch(track);
}

void TwndEditor::editSection(TTimeLinePanel* track, int index, const TTimeLineSection& section)
{
    TTimeLineSection edited = section;
    if (EditSection(edited, TSectionEditMode::Edit, &m_environment.ChannelMap))
        m_session->Edits().ReplaceSection(trackIndex(track), index, edited);
}

void TwndEditor::addSectionAt(TTimeLinePanel* track, int64_t time)
{
    TTimeLineSection section = NewSectionAt(time);
    if (!EditSection(section, TSectionEditMode::New, &m_environment.ChannelMap))
        return;
    section.EndPosition = section.StartPosition + section.OriginalLength;
    m_session->Edits().AddSection(trackIndex(track), section);
}
