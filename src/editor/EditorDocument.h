#pragma once
// The scenario the editor works on: the scenario record with its indicators and tracks, the
// file it was loaded from or last saved to, and the change flag. The ruler and the track
// widgets only show it (the tracks read Tracks() in place): every edit reaches it as a
// command (EditCommands.h), and every change is announced through OnChange so that the
// window has the widget concerned show it anew.
//
// The primitive changes below check indices only; the rules of an edit (what is refused, what
// counts as no change) live in TEditorEdits and, for what a track allows, in TTrackRules.
// Every primitive sets the change flag.

#include "scenario/TimeLineTypes.h"

#include <QString>
#include <functional>
#include <vector>

// The header of a scenario: what the basic data dialog edits, and the preview file.
struct TBasicData
{
    QString Title;
    QString LeftFileName;
    QString RightFileName;
    QString PreviewFileName;
    QString ForceCodecName;
    friend bool operator==(const TBasicData&, const TBasicData&) = default;
};

// A track without its sections: what its header buttons, menu and height drag change.
struct TTrackHeader
{
    QString Caption;
    bool Mute = false;
    bool Lock = false;
    int32_t Height = 80;
    bool Collapsed = false;
    friend bool operator==(const TTrackHeader&, const TTrackHeader&) = default;
};

TBasicData BasicDataOf(const TScenario& scenario);
TTrackHeader HeaderOf(const TTimeLinePanelData& track);

struct TDocumentChange
{
    enum TKind
    {
        Everything,    // loaded or reset: every widget anew
        BasicData,     // title, video files, codec
        Indicators,    // the ruler's markers
        TrackInserted, // Track is the new track's index
        TrackRemoved,  // Track is the index the track had
        TrackHeader,   // caption, mute, lock, height or collapsed of Track
        TrackSections, // the sections of Track
    };
    TKind Kind = Everything;
    int Track = -1;
    friend bool operator==(const TDocumentChange&, const TDocumentChange&) = default;
};

class TEditorDocument
{
public:
    const TScenario& Scenario() const { return m_scenario; }
    const TTimeLinePanelDataList& Tracks() const { return m_scenario.TimeLinePanels; }
    const TIndicatorList& Indicators() const { return m_scenario.Indicators; }
    int TrackCount() const { return int(m_scenario.TimeLinePanels.size()); }
    const TTimeLinePanelData& Track(int index) const;

    // The .scr file the scenario was loaded from or saved to; empty for a new one.
    const QString& FileName() const { return m_fileName; }
    bool Modified() const { return m_modified; }
    // Edits that change nothing still count for some gestures (an indicator refused at an
    // occupied time).
    void MarkModified() { m_modified = true; }

    // A new scenario under no name, unchanged.
    void Reset(const TScenario& scenario);
    // Reads the file (the reader reports its own failures). A file that could not be read to
    // the end keeps what was read but no name, so that saving asks for a new one instead of
    // overwriting the damaged file with the remains. Unchanged afterwards either way.
    bool Load(const QString& fileName);
    // Writes under the name (the writer reports success and failure); an empty title becomes
    // the file's name without folder and extension. On success the name is kept and the
    // change flag cleared; on failure both stay as they were.
    bool Save(const QString& fileName);

    // The preview file the editor derived: kept and saved, but not a change of the operator's.
    void SetDerivedPreviewFileName(const QString& fileName);

    void SetBasicData(const TBasicData& data);
    void InsertTrack(int index, const TTimeLinePanelData& track);
    TTimeLinePanelData RemoveTrack(int index);
    void SetTrackHeader(int index, const TTrackHeader& header);
    void InsertSection(int track, int index, const TTimeLineSection& section);
    TTimeLineSection RemoveSection(int track, int index);
    // Many sections of one track in one pass (indexes ascending, each once), as a deletion of
    // thousands takes them: one by one, each removal would move every section after it.
    std::vector<TTimeLineSection> RemoveSections(int track, const std::vector<int>& indexes);
    // The reverse: the sections come to stand at indexes (ascending) of the track they make.
    void InsertSections(int track, const std::vector<int>& indexes,
                        const std::vector<TTimeLineSection>& sections);
    void ReplaceSection(int track, int index, const TTimeLineSection& section);
    void InsertIndicator(int index, const TIndicator& indicator);
    TIndicator RemoveIndicator(int index);
    void ReplaceIndicator(int index, const TIndicator& indicator);

    std::function<void(const TDocumentChange&)> OnChange;
    // Changes made between these two are announced at the end, in order, a change that
    // repeats the one before it once: a paste of thousands of sections re-shows its track
    // once, not once per section. Nested pairs announce at the outermost end.
    void BeginBatch();
    void EndBatch();

private:
    TTimeLinePanelData& track(int index);
    void changed(TDocumentChange::TKind kind, int track = -1);

    TScenario m_scenario;
    QString m_fileName;
    bool m_modified = false;
    int m_batch = 0;
    std::vector<TDocumentChange> m_pending;
};
