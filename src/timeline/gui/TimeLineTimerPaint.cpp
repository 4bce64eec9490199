// Painting the ruler: the scale, the film's end, the indicators and the time cursor.

#include "timeline/gui/TimeLineColors.h"
#include "timeline/gui/TimeLineTimer.h"

#include <QPainter>
#include <QPainterPath>

namespace {

void drawMarker(QPainter& p, int64_t left, const QColor& color)
{
    QPainterPath path;
    path.moveTo(double(left), 42);
    path.lineTo(double(left) + 11, 42);
    path.lineTo(double(left) + 5.5, 31);
    path.closeSubpath();
    p.fillPath(path, color);
}

void drawCursor(QPainter& p, int left)
{
    QPainterPath path;
    path.moveTo(left, 15);
    path.lineTo(left + 15, 15);
    path.lineTo(left + 7.5, 30);
    path.closeSubpath();
    p.fillPath(path, TimeLineColors::kCursor);
    p.setPen(QPen(TimeLineColors::kCursor.darker(150), 1));
    p.drawPath(path);
}

} // namespace

void TTimeLineTimer::paintEvent(QPaintEvent*)
{
    using namespace TimeLineColors;
    QPainter p(this);
    const int w = width();
    p.fillRect(rect(), kRulerBack);
    p.fillRect(QRect(0, 0, w, 31), kRulerScale);
    p.setPen(kBorder);
    p.drawLine(0, 31, w, 31);
    p.drawRect(rect().adjusted(0, 0, -1, -1));

    QFont font = p.font();
    font.setPointSize(8);
    p.setFont(font);
    const TTimeScale& scale = m_ruler.Scale();
    const int64_t timeMax = m_ruler.TimeMax();
    for (const TTick& tick : scale.Ticks(w)) {
        const bool after = timeMax > 0 && tick.time > timeMax;
        p.setPen(after ? kTickAfterEnd : kTick);
        const int x = int(tick.x);
        if (tick.labelled) {
            p.drawLine(x, 22, x, 30);
            p.drawText(QRect(x + 3, 1, 90, 18), Qt::AlignLeft | Qt::AlignVCenter,
                       FormatTickLabel(tick.time, scale.TimeFormat()));
        } else {
            p.drawLine(x, 26, x, 30);
        }
    }
    if (timeMax > 0) {
        const int64_t x = m_ruler.TimeToX(timeMax);
        if (x >= 0 && x <= w) {
            p.setPen(QPen(kFilmEnd, 1, Qt::DotLine));
            p.drawLine(int(x), 24, int(x), 50);
        }
    }

    p.setRenderHint(QPainter::Antialiasing);
    const int dragged = m_ruler.DraggedMarker();
    for (int i = 0; i < m_ruler.IndicatorCount(); ++i) {
        const int64_t left = m_ruler.MarkerLeft(i);
        if (left + 11 < 0 || left > w)
            continue;
        const TIndicator ind = m_ruler.GetIndicator(i);
        drawMarker(p, left, i == m_ruler.SnappedIndicator() ? kSnapped : ColorFromBgr(ind.Color));
        if (i != dragged && !ind.Desc.isEmpty()) {
            p.setPen(kLabel);
            p.drawText(QRect(int(left), 43, 160, 14), Qt::AlignLeft | Qt::AlignVCenter, ind.Desc);
        }
    }
    if (m_ruler.HasCursor())
        drawCursor(p, m_ruler.CursorLeft());
}
