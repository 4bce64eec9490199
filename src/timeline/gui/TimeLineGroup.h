#pragma once
// The scrolling container that stacks the effect tracks and keeps at most one selected. The
// tracks live on its content widget in the group's own order; the host creates them with
// AddTrack and removes them with RemoveTrack (or by deleting them). The track at position i
// shows entry i of the group's source list: after the list gained or lost an entry, the host
// adds or removes the track at the same position and the others follow their entries.

#include "scenario/TimeLineTypes.h"

#include <QPointer>
#include <QScrollArea>
#include <functional>
#include <vector>

class QRubberBand;
class TTimeLinePanel;

class TTimeLineGroup : public QScrollArea
{
public:
    explicit TTimeLineGroup(QWidget* parent = nullptr);

    // Raised after every arrange with the width every track gets, so the host can give the
    // ruler the same drawing width.
    std::function<void(TTimeLineGroup*, int trackWidth)> OnTrackWidthChange;

    // The list the tracks show; it must outlive the group or be replaced first. Every track
    // is shown anew.
    void SetSource(const TTimeLinePanelDataList* tracks);
    // A new track at position index (appended when out of range), showing that entry.
    TTimeLinePanel* AddTrack(int index = -1);
    void RemoveTrack(TTimeLinePanel* track);
    std::vector<TTimeLinePanel*> Tracks() const;
    int IndexOf(const TTimeLinePanel* track) const;
    TTimeLinePanel* Track(int index) const;
    int Count() const;

    // A rubber band dragged from a track's body (TimeLineGroupBand.cpp): positions are in the
    // track's coordinates, the band may reach over every track of the group. Every step
    // reports the tracks and the time span it covers, and whether it adds to the selection.
    std::function<void(TTimeLineGroup*, int firstTrack, int lastTrack, int64_t from, int64_t to,
                       bool add)>
        OnBand;
    // The wheel over the tracks: with Ctrl it zooms around x (in a track's coordinates), with
    // Shift it scrolls the tracks, else it scrolls time.
    std::function<void(TTimeLineGroup*, int x, int angleDelta)> OnWheelZoom;
    std::function<void(TTimeLineGroup*, int angleDelta)> OnWheelScroll;

    void BeginBand(TTimeLinePanel* track, const QPoint& pos, bool add);
    void MoveBand(TTimeLinePanel* track, const QPoint& pos);
    void EndBand();
    bool BandActive() const;

    void Arrange();
    void DeselectAll();
    int SelectedIndex() const;
    int Margin() const;
    int TrackWidth() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void prune();
    void renumber();

    const TTimeLinePanelDataList* m_source = nullptr;
    QWidget* m_content = nullptr;
    std::vector<QPointer<TTimeLinePanel>> m_tracks;
    QRubberBand* m_band = nullptr;
    QPoint m_bandOrigin; // in content coordinates
    bool m_bandAdd = false;
};
