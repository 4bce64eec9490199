// The rubber band over the tracks: drawn on the group's content, it names the tracks its
// height reaches and the time span its width covers (every track shares one range). And the
// wheel over the tracks.

#include "timeline/ContainerLayout.h"
#include "timeline/gui/TimeLineGroup.h"
#include "timeline/gui/TimeLinePanel.h"

#include <QRubberBand>
#include <QScrollBar>
#include <QWheelEvent>

void TTimeLineGroup::BeginBand(TTimeLinePanel* track, const QPoint& pos, bool add)
{
    if (!m_band) {
        m_band = new QRubberBand(QRubberBand::Rectangle, widget());
        m_band->setObjectName(QStringLiteral("rubberBand"));
    }
    m_bandOrigin = track->mapTo(widget(), pos);
    m_bandAdd = add;
    MoveBand(track, pos);
    m_band->show();
}

void TTimeLineGroup::MoveBand(TTimeLinePanel* track, const QPoint& pos)
{
    if (!m_band)
        return;
    const QPoint at = track->mapTo(widget(), pos);
    const QRect band = QRect(m_bandOrigin, at).normalized();
    m_band->setGeometry(band.adjusted(0, 0, 1, 1));
    ensureVisible(at.x(), at.y(), 0, 0); // the band scrolls the tracks it reaches for
    const std::vector<TTimeLinePanel*> tracks = Tracks();
    int first = -1;
    int last = -1;
    for (size_t i = 0; i < tracks.size(); ++i) {
        const QRect g = tracks[i]->geometry();
        if (g.top() <= band.bottom() && g.bottom() >= band.top()) {
            if (first < 0)
                first = int(i);
            last = int(i);
        }
    }
    if (OnBand && !tracks.empty()) {
        const int left = band.left() - tracks.front()->x();
        const int right = band.right() - tracks.front()->x();
        OnBand(this, first, last, tracks.front()->XToTime(left), tracks.front()->XToTime(right),
               m_bandAdd);
    }
}

void TTimeLineGroup::EndBand()
{
    if (m_band)
        m_band->hide();
}

bool TTimeLineGroup::BandActive() const
{
    return m_band && m_band->isVisible();
}

void TTimeLineGroup::wheelEvent(QWheelEvent* event)
{
    const int delta =
        event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
    if (event->modifiers() & Qt::ShiftModifier) {
        // Some systems turn Shift+wheel into a horizontal turn: either way it scrolls tracks.
        verticalScrollBar()->setValue(verticalScrollBar()->value() - delta);
    } else if (event->modifiers() & Qt::ControlModifier) {
        if (OnWheelZoom)
            OnWheelZoom(this, int(event->position().x()) - kContainerMargin, delta);
    } else if (OnWheelScroll) {
        OnWheelScroll(this, delta);
    }
    event->accept();
}
