#pragma once
// The operator's edits as the ruler, the tracks and the dialogs report them, turned into
// commands on the document's undo history. An edit that changes nothing makes no command, an
// indicator never shares its time with another one, and what a track allows (a locked
// track's sections stay as they are, a section never overlaps another) is asked of the same
// TTrackRules the track widget asks. With the film's length known, a section that would end
// after the film is refused with a notice, whether added, moved, pasted or typed.

#include "editor/CommandStack.h"
#include "editor/EditorDocument.h"
#include "timeline/TrackRules.h"

#include <QCoreApplication>

class TEditorEdits
{
    Q_DECLARE_TR_FUNCTIONS(TEditorEdits)

public:
    TEditorEdits(TEditorDocument& document, TCommandStack& stack)
        : m_document(document), m_stack(stack)
    {
    }

    // The preview film's length; 0 while none is known (nothing is refused for it then).
    void SetFilmLength(int64_t length) { m_filmLength = length; }
    int64_t FilmLength() const { return m_filmLength; }
    // "Efekt wykracza poza koniec filmu." for every edit refused for that reason.
    static void NoticePastEnd();

    // The track "Dodaj ścieżkę efektów" appends: "Efekty", 120 px, no sections.
    static TTimeLinePanelData NewTrack();
    void AddTrack();
    // A copy of the track at the end of the list.
    void DuplicateTrack(int track);
    void DeleteTrack(int track);
    // The caption is trimmed.
    void RenameTrack(int track, const QString& caption);
    void SetTrackMute(int track, bool mute);
    void SetTrackLock(int track, bool lock);
    void SetTrackCollapsed(int track, bool collapsed);
    void SetTrackHeight(int track, int32_t height);

    // Appended to the track, also to a locked one ("Dodaj efekt" works there); false when
    // refused for the film's end.
    bool AddSection(int track, const TTimeLineSection& section);
    // A palette effect at time: a copy of the template that keeps its length and every other
    // field, appended like AddSection. The window gives the ruler's time for a negative one;
    // here a time before 0 counts as 0.
    bool AddEffectSection(int track, const TTimeLineSection& effect, int64_t time);
    // The section editor's result. Refused on a locked track, and with a notice where its
    // (typed) times put it onto another section.
    bool ReplaceSection(int track, int index, const TTimeLineSection& section);
    // A drag's result: new start and end of the section. Refused on a locked track and where
    // the section does not fit (TTrackRules::Fits; the document knows no film length).
    bool MoveSection(int track, int index, int64_t start, int64_t end);
    bool DeleteSection(int track, int index);
    // A copy of the same length in the first free place after the section (touching counts
    // as overlapping), appended to the track. Refused on a locked track.
    bool DuplicateSection(int track, int index);

    // Refused (false) at a time another indicator has or before 0; the scenario counts as
    // changed in either case, as the operator asked for an indicator.
    bool AddIndicator(int64_t time, const QString& desc, int32_t color = kDefaultIndicatorColor);
    // Refused (false) onto a time another indicator has, or before 0: the marker goes back.
    bool MoveIndicator(int index, int64_t time);
    // The text is trimmed.
    void SetIndicatorDesc(int index, const QString& desc);
    void SetIndicatorColor(int index, int32_t color);
    void DeleteIndicator(int index);
    // The ruler's report of an indicator moved, described or coloured: the same rules.
    bool ChangeIndicator(int index, const TIndicator& changed);

    // The four texts of the basic data dialog; the preview file is derived again afterwards.
    void ChangeBasicData(const QString& title, const QString& leftFileName,
                         const QString& rightFileName, const QString& codecName);

private:
    bool pastEnd(const TTimeLineSection& section) const;
    bool validTrack(int track) const { return track >= 0 && track < m_document.TrackCount(); }
    bool validSection(int track, int index) const;
    bool allows(int track, TTrackEdit edit) const;
    bool validIndicator(int index) const;
    bool timeTaken(int64_t time, int except) const;
    void changeHeader(int track, const TTrackHeader& after, const QString& text);
    void changeIndicator(int index, const TIndicator& after, const QString& text);

    TEditorDocument& m_document;
    TCommandStack& m_stack;
    int64_t m_filmLength = 0;
};
