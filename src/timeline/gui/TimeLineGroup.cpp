#include "timeline/gui/TimeLineGroup.h"

#include "timeline/ContainerLayout.h"
#include "timeline/gui/TimeLinePanel.h"

#include <QResizeEvent>

TTimeLineGroup::TTimeLineGroup(QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("TimeLineGroup"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("TimeLineGroupContent"));
    setWidget(m_content);
}

void TTimeLineGroup::SetSource(const TTimeLinePanelDataList* tracks)
{
    m_source = tracks;
    prune();
    for (size_t i = 0; i < m_tracks.size(); ++i)
        m_tracks[i]->SetSource(m_source, int(i));
    Arrange();
}

TTimeLinePanel* TTimeLineGroup::AddTrack(int index)
{
    prune();
    auto* track = new TTimeLinePanel(m_content);
    if (index < 0 || index > Count())
        index = Count();
    m_tracks.insert(m_tracks.begin() + index, track);
    renumber();
    track->SetSource(m_source, index);
    track->show();
    Arrange();
    return track;
}

void TTimeLineGroup::RemoveTrack(TTimeLinePanel* track)
{
    prune();
    const int index = IndexOf(track);
    if (index < 0)
        return;
    m_tracks.erase(m_tracks.begin() + index);
    renumber();
    track->hide();
    track->SetSource(nullptr, -1);
    track->deleteLater();
    Arrange();
}

void TTimeLineGroup::prune()
{
    if (std::erase_if(m_tracks, [](const QPointer<TTimeLinePanel>& t) { return t.isNull(); }))
        renumber();
}

void TTimeLineGroup::renumber()
{
    for (size_t i = 0; i < m_tracks.size(); ++i)
        m_tracks[i]->SetSourceIndex(int(i));
}

std::vector<TTimeLinePanel*> TTimeLineGroup::Tracks() const
{
    std::vector<TTimeLinePanel*> tracks;
    for (const QPointer<TTimeLinePanel>& t : m_tracks) {
        if (t)
            tracks.push_back(t);
    }
    return tracks;
}

int TTimeLineGroup::IndexOf(const TTimeLinePanel* track) const
{
    const std::vector<TTimeLinePanel*> tracks = Tracks();
    const auto it = std::find(tracks.begin(), tracks.end(), track);
    return it == tracks.end() ? -1 : int(it - tracks.begin());
}

TTimeLinePanel* TTimeLineGroup::Track(int index) const
{
    const std::vector<TTimeLinePanel*> tracks = Tracks();
    return index >= 0 && index < int(tracks.size()) ? tracks[size_t(index)] : nullptr;
}

int TTimeLineGroup::Count() const
{
    return int(Tracks().size());
}

int TTimeLineGroup::Margin() const
{
    return kContainerMargin;
}

int TTimeLineGroup::TrackWidth() const
{
    return TrackWidthFor(width());
}

// The content is as tall as the stack, so the scroll area scrolls it; positions stay in
// content coordinates whatever the scroll position.
void TTimeLineGroup::Arrange()
{
    const std::vector<TTimeLinePanel*> tracks = Tracks();
    std::vector<int> heights;
    for (TTimeLinePanel* t : tracks)
        heights.push_back(t->height());
    const std::vector<int> tops = StackTops(heights);
    const int w = TrackWidth();
    for (size_t i = 0; i < tracks.size(); ++i)
        tracks[i]->setGeometry(kContainerMargin, tops[i], w, heights[i]);
    const int bottom = tracks.empty() ? 0 : tops.back() + heights.back() + kContainerGap;
    m_content->resize(std::max(viewport()->width(), 1), std::max(bottom, viewport()->height()));
    if (OnTrackWidthChange)
        OnTrackWidthChange(this, w);
}

void TTimeLineGroup::DeselectAll()
{
    for (TTimeLinePanel* t : Tracks()) {
        if (t->Selected())
            t->SetSelected(false);
    }
}

int TTimeLineGroup::SelectedIndex() const
{
    const std::vector<TTimeLinePanel*> tracks = Tracks();
    for (size_t i = 0; i < tracks.size(); ++i) {
        if (tracks[i]->Selected())
            return int(i);
    }
    return -1;
}

void TTimeLineGroup::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    Arrange();
}
