#pragma once
// Which sections of the scenario's tracks the operator has selected, as (track, index) pairs
// kept in track and list order. The gestures are the usual ones: a click selects one, a
// Ctrl+click adds or drops one, a Shift+click extends from the last clicked section to this
// one along its track, a rubber band takes whatever it touches, Ctrl+A a whole track. The
// selection names sections by position, so whoever changes the tracks tells it (Prune, the
// track inserted or removed).

#include "scenario/TimeLineTypes.h"

#include <compare>
#include <cstdint>
#include <vector>

struct TSectionRef
{
    int Track = -1;
    int Index = -1;
    friend auto operator<=>(const TSectionRef&, const TSectionRef&) = default;
};
using TSectionRefs = std::vector<TSectionRef>;

enum class TSelectGesture
{
    Replace, // a plain click
    Toggle,  // Ctrl+click
    Extend,  // Shift+click
};

class TSectionSelection
{
public:
    const TSectionRefs& Refs() const { return m_refs; }
    bool Empty() const { return m_refs.empty(); }
    int Count() const { return int(m_refs.size()); }
    bool Contains(const TSectionRef& ref) const;
    // The indexes selected on one track, ascending.
    std::vector<int> InTrack(int track) const;

    void Click(const TSectionRef& ref, TSelectGesture gesture,
               const TTimeLinePanelDataList& tracks);
    // Every section of tracks first..last that shares an instant with from..to; added to the
    // selection or in its place.
    void Band(const TTimeLinePanelDataList& tracks, int firstTrack, int lastTrack, int64_t from,
              int64_t to, bool add);
    void SelectAll(const TTimeLinePanelDataList& tracks, int track);
    void Set(TSectionRefs refs);
    void Clear();

    // After a change of the tracks: what no longer exists is dropped.
    void Prune(const TTimeLinePanelDataList& tracks);
    // A track came or went at index: the others keep their sections selected.
    void TrackInserted(int track);
    void TrackRemoved(int track);

private:
    void normalise();

    TSectionRefs m_refs;
    TSectionRef m_anchor;
};
