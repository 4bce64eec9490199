#pragma once
// The scrolling container that stacks the effect tracks and keeps at most one selected. The
// tracks live on its content widget in the group's own order; the host creates them with
// AddTrack and removes them with RemoveTrack (or by deleting them).

#include <QPointer>
#include <QScrollArea>
#include <functional>
#include <vector>

class TTimeLinePanel;

class TTimeLineGroup : public QScrollArea
{
public:
    explicit TTimeLineGroup(QWidget* parent = nullptr);

    // Raised after every arrange with the width every track gets, so the host can give the
    // ruler the same drawing width.
    std::function<void(TTimeLineGroup*, int trackWidth)> OnTrackWidthChange;

    // A new track at position index (appended when out of range).
    TTimeLinePanel* AddTrack(int index = -1);
    void RemoveTrack(TTimeLinePanel* track);
    std::vector<TTimeLinePanel*> Tracks() const;
    int IndexOf(const TTimeLinePanel* track) const;
    TTimeLinePanel* Track(int index) const;
    int Count() const;

    void Arrange();
    void DeselectAll();
    int SelectedIndex() const;
    int Margin() const;
    int TrackWidth() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void prune();

    QWidget* m_content = nullptr;
    std::vector<QPointer<TTimeLinePanel>> m_tracks;
};
