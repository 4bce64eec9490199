// Painting a track: the header strip, the body and every visible section. Sections narrower
// than a few pixels become plain bars, and a bar is skipped when the pixels it covers are
// already painted, so a whole film of thousands of sections costs one bar per column at most.
// Sections that compete with another for a channel carry a red strip (red bars when narrow).

#include "scenario/ChannelLabel.h"
#include "timeline/CurvePath.h"
#include "timeline/gui/TimeLineColors.h"
#include "timeline/gui/TimeLinePanel.h"
#include "timeline/gui/TimeLineTimer.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kBarWidth = 4;    // narrower sections are drawn as bars
constexpr int kTextWidth = 48;  // narrower sections show no texts
constexpr int kCurveMargin = 3; // keeps the curve off the box's top and bottom edges
constexpr int kConflictStrip = 4;

// The curve's fill over the box, as one opaque colour: an opaque fill stays on the painter's
// fast path, a translucent one made the raster engine hand its spans to worker threads.
QColor blended(const QColor& base, const QColor& over)
{
    const double a = over.alphaF();
    return QColor::fromRgbF(float(base.redF() * (1 - a) + over.redF() * a),
                            float(base.greenF() * (1 - a) + over.greenF() * a),
                            float(base.blueF() * (1 - a) + over.blueF() * a));
}

} // namespace

void TTimeLinePanel::paintEvent(QPaintEvent* event)
{
    using namespace TimeLineColors;
    QPainter p(this);
    const int w = width();
    p.fillRect(QRect(0, 0, w, kHeaderHeight), m_selected ? kHeaderSelected : kHeader);
    const TTimeLinePanelData& data = Data();
    if (data.Collapsed) {
        p.fillRect(QRect(0, kHeaderHeight, w, height() - kHeaderHeight), kBody);
        p.setPen(m_selected ? kCurve : kBorder);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        return;
    }
    const QRect body(0, kHeaderHeight, w, height() - kHeaderHeight);
    p.fillRect(body, m_selected ? kBodySelected : kBody);

    const QRect dirty = event->rect();
    int64_t paintedTo = INT64_MIN; // right end of the bars painted so far
    QFont font = p.font();
    font.setPointSize(8);
    p.setFont(font);
    for (int i : visibleSections()) {
        const QRect box = SectionRect(i);
        if (box.isEmpty() || box.right() < dirty.left() || box.left() > dirty.right())
            continue;
        if (box.width() < kBarWidth) {
            const bool selected = IsSectionSelected(i);
            const bool conflict = IsSectionInConflict(i);
            if (box.right() <= paintedTo && i != m_pressed && !selected && !conflict)
                continue;
            p.fillRect(box, selected         ? kSelectedEdge
                            : conflict       ? kConflict
                            : i == m_pressed ? kSectionPressed
                                             : kSectionEdge);
            paintedTo = std::max<int64_t>(paintedTo, box.right());
            continue;
        }
        TTimeLineSection s = data.Sections[size_t(i)];
        if (m_drag && m_drag->Index() == i) {
            s.StartPosition = m_drag->Start();
            s.EndPosition = m_drag->End();
        }
        paintSection(p, i, s, box);
    }
    // The guide line of a dragged edge that snapped.
    if (m_drag && m_ruler && m_ruler->SnapGuide() >= 0) {
        const int x = int(TimeToX(m_ruler->SnapGuide()));
        p.setPen(QPen(kSnapped, 1, Qt::DashLine));
        p.drawLine(x, kHeaderHeight, x, height());
    }
    p.setPen(m_selected ? kCurve : kBorder);
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TTimeLinePanel::paintSection(QPainter& p, int index, const TTimeLineSection& s,
                                  const QRect& box)
{
    using namespace TimeLineColors;
    const QRect visible = box.intersected(rect());
    const bool selected = IsSectionSelected(index);
    const QColor boxColor = selected             ? kSectionSelected
                            : index == m_pressed ? kSectionPressed
                                                 : kSection;
    p.fillRect(box, boxColor);
    p.setPen(QPen(selected ? kSelectedEdge : kSectionEdge, selected ? 2 : 1));
    p.drawRect(selected ? box.adjusted(1, 1, -1, -1) : box.adjusted(0, 0, -1, -1));
    if (index == m_focusSection && hasFocus()) {
        p.setPen(QPen(kCursor, 1, Qt::DashLine));
        p.drawRect(box.adjusted(3, 3, -4, -4));
    }
    // Only a box cut by the track's edge needs a clip; the curve is built inside the box.
    const bool clipped = visible != box;
    if (clipped) {
        p.save();
        p.setClipRect(visible.adjusted(1, 1, -1, -1));
    }

    const TCurveBox curveBox{double(box.top() + kCurveMargin),
                             double(box.height() - 2 * kCurveMargin), double(visible.left()),
                             double(visible.right() + 1)};
    const std::vector<QPointF> path = BuildCurvePath(s, scale(), curveBox);
    if (path.size() >= 2) {
        const double bottom = curveBox.top + curveBox.height;
        QPolygonF fill(int(path.size()) + 2);
        fill[0] = QPointF(path.front().x(), bottom);
        std::copy(path.begin(), path.end(), fill.begin() + 1);
        fill[fill.size() - 1] = QPointF(path.back().x(), bottom);
        p.setPen(Qt::NoPen);
        p.setBrush(blended(boxColor, kCurveFill));
        p.drawPolygon(fill);
    }
    const QImage& picture = pictureFor(s);
    if (!picture.isNull() && visible.width() > 24) {
        const int side = std::min(box.height() - 16, 40);
        const QSize size =
            picture.size().scaled(QSize(side, side), Qt::KeepAspectRatio).boundedTo(picture.size());
        const QRect target(visible.center().x() - size.width() / 2,
                           box.center().y() - size.height() / 2, size.width(), size.height());
        p.setOpacity(0.4);
        p.drawImage(target, picture);
        p.setOpacity(1);
    }

    if (path.size() >= 2) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kCurve, 1));
        p.drawPolyline(path.data(), int(path.size()));
    }

    if (visible.width() >= kTextWidth) {
        const QRect text = visible.adjusted(4, 2, -4, 0);
        const QString channel = ChannelLabel(m_channelMap, s.DmxChannel);
        p.setPen(kChannelText);
        p.drawText(text, Qt::AlignRight | Qt::AlignTop, channel);
        const int channelWidth = p.fontMetrics().horizontalAdvance(channel) + 6;
        p.setPen(kSectionText);
        const QString name =
            p.fontMetrics().elidedText(s.EfectName, Qt::ElideRight, text.width() - channelWidth);
        p.drawText(text, Qt::AlignLeft | Qt::AlignTop, name);
    }
    if (clipped)
        p.restore();
    // A strip along the bottom: the section competes with another for a channel.
    if (IsSectionInConflict(index))
        p.fillRect(QRect(visible.left() + 1, box.bottom() - kConflictStrip, visible.width() - 2,
                         kConflictStrip),
                   kConflict);
}
