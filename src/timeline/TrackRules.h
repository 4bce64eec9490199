#pragma once
// What the operator may do to one effect track, asked in one place by everyone who changes
// it: the track widget before it starts a gesture, the editor's edits before they change the
// document. A locked track keeps its sections as they are (no move, resize, edit, delete or
// duplicate) but still takes new ones; its header (title, lock, mute, collapse, height) and
// the track as a whole stay editable either way.

#include "scenario/TimeLineTypes.h"

#include <cstdint>

enum class TTrackEdit
{
    AddSection,       // "Dodaj efekt", a palette effect
    MoveSection,      // dragging the section or one of its edges
    EditSection,      // "Edytuj" or a double-click: the section dialog's result replaces it
    DeleteSection,    // "Usuń" of the section menu
    DuplicateSection, // "Duplikuj" of the section menu
};

class TTrackRules
{
public:
    explicit TTrackRules(const TTimeLinePanelData& track) : m_track(track) {}

    bool Allows(TTrackEdit edit) const;
    // Whether section index may lie from start to end: not before 0, not inside out, not
    // past a known film length (timeMax > 0), and sharing no instant with another section of
    // the track, shown or not. Sections are inclusive at both ends, so one may follow
    // another a millisecond apart.
    bool Fits(int index, int64_t start, int64_t end, int64_t timeMax = 0) const;

private:
    const TTimeLinePanelData& m_track;
};
