#include "editor/gui/SectionCurveView.h"

#include "editor/LooseNumber.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kBackground(0xF8, 0xF8, 0xF8);
const QColor kAxis(0xA6, 0xA6, 0xA6);
const QColor kSelectedMarker(0xFF, 0x00, 0x00);
const QColor kMarker(0x00, 0x00, 0x00);

} // namespace

TSectionCurveView::TSectionCurveView(TSectionEditState& state, QWidget* parent)
    : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("PaintBox1"));
    setAccessibleName(tr("Krzywa efektu"));
    setAccessibleDescription(
        tr("Dwuklik dodaje punkt, przeciągnięcie przesuwa go, Delete usuwa zaznaczony punkt"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(200, 120);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kBackground);
    setPalette(colours);
}

TSectionCurveScale TSectionCurveView::Scale() const
{
    const TTimeLineSection& working = m_state.Working();
    return TSectionCurveScale(width(), height(), m_state.Length(), working.MinValue,
                              working.MaxValue);
}

QPoint TSectionCurveView::PointPixel(int index) const
{
    if (!m_state.Points().IsDrawable(index))
        return QPoint(-1, -1);
    const TSectionCurveScale scale = Scale();
    const TSectionPoint& point = m_state.Points().Points()[static_cast<size_t>(index)];
    return QPoint(scale.TimeToX(point.Position), scale.ValueToY(point.Value));
}

void TSectionCurveView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const TSectionCurveScale scale = Scale();
    paintAxes(painter, scale);
    paintCurve(painter, scale);
    paintMarkers(painter, scale);
}

void TSectionCurveView::paintAxes(QPainter& painter, const TSectionCurveScale& scale) const
{
    const int left = TSectionCurveScale::kLeftMargin;
    const int top = scale.ValueToY(scale.ValueSpan());
    const int bottom = scale.ValueToY(0);
    const int right = scale.TimeToX(scale.Length());
    painter.setPen(QPen(kAxis, 1, Qt::SolidLine));
    if (top >= 0 && bottom >= 0)
        painter.drawLine(left, top, left, bottom);
    if (bottom >= 0 && right >= 0)
        painter.drawLine(left, bottom, right, bottom);

    // Labels: the value range beside the vertical axis, the length under the time axis.
    const QFontMetrics metrics = painter.fontMetrics();
    const int textHeight = metrics.height();
    const int lineY = bottom >= 0 ? bottom : height() - TSectionCurveScale::kBottomMargin;
    const int topY = top >= 0 ? top : TSectionCurveScale::kTopMargin;
    const TTimeLineSection& working = m_state.Working();
    const auto valueLabel = [&](int y, int32_t value) {
        const QString text = QString::number(value);
        // Wider than the margin (65535): inside the area, beside the axis, not cut off.
        const bool fits = metrics.horizontalAdvance(text) <= left - 2;
        const QRect box = fits ? QRect(0, y - textHeight / 2, left - 2, textHeight)
                               : QRect(left + 4, y - textHeight / 2, width(), textHeight);
        painter.drawText(box, (fits ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, text);
    };
    valueLabel(lineY, working.MinValue);
    valueLabel(topY, working.MaxValue);
    const int textTop = lineY - textHeight + 18;
    painter.drawText(QRect(left, textTop, width() / 2, textHeight), Qt::AlignLeft | Qt::AlignTop,
                     FormatDecimalSeconds(0));
    const int axisEnd = right >= 0 ? right : width() - TSectionCurveScale::kRightMargin;
    painter.drawText(QRect(0, textTop, axisEnd, textHeight), Qt::AlignRight | Qt::AlignTop,
                     FormatDecimalSeconds(scale.Length()));
}

void TSectionCurveView::paintCurve(QPainter& painter, const TSectionCurveScale& scale) const
{
    const int zeroY = scale.ValueToY(0);
    const int endX = scale.TimeToX(scale.Length());
    if (zeroY < 0 || endX < 0)
        return;
    QPolygon points;
    for (int i = 0; i < m_state.Points().Count(); ++i)
        if (m_state.Points().IsDrawable(i))
            points << PointPixel(i);

    const QPen dashed(kAxis, 1, Qt::DashLine);
    painter.setPen(dashed);
    if (points.isEmpty()) {
        painter.drawLine(TSectionCurveScale::kLeftMargin, zeroY, endX, zeroY);
        return;
    }
    painter.drawLine(QPoint(TSectionCurveScale::kLeftMargin, zeroY), points.first());
    painter.drawLine(points.last(), QPoint(endX, zeroY));
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    painter.drawPolyline(points);
}

void TSectionCurveView::paintMarkers(QPainter& painter, const TSectionCurveScale&) const
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    const int selected = m_state.Points().Selected();
    // The selected marker last, so it stays on top of its neighbours.
    const auto paintOne = [&](int i) {
        const QPoint pixel = PointPixel(i);
        if (pixel.x() < 0)
            return;
        painter.setBrush(i == selected ? kSelectedMarker : kMarker);
        const int offset = TSectionPointDrag::kMarkerOffset;
        const int size = TSectionPointDrag::kMarkerSize;
        painter.drawRoundedRect(QRectF(pixel.x() - offset, pixel.y() - offset, size, size), 2.5,
                                2.5);
    };
    for (int i = 0; i < m_state.Points().Count(); ++i)
        if (i != selected)
            paintOne(i);
    if (selected >= 0)
        paintOne(selected);
}

void TSectionCurveView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_drag.Cancel();
    const TSectionCurveScale scale = Scale();
    const QPoint at = event->position().toPoint();
    if (m_state.Points().AddPoint(scale.XToTime(at.x()), scale.YToValue(at.y())) >= 0)
        changed();
}

void TSectionCurveView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    const int index = TSectionPointDrag::HitTest(m_state.Points(), Scale(), at.x(), at.y());
    if (index < 0)
        return;
    m_drag.Begin(m_state.Points(), index, at.x(), at.y());
    changed();
}

void TSectionCurveView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (m_drag.Active() && m_drag.Move(m_state.Points(), Scale(), at.x(), at.y()))
        changed();
}

void TSectionCurveView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_drag.Active())
        return;
    const QPoint at = event->position().toPoint();
    if (m_drag.End(m_state.Points(), Scale(), at.x(), at.y()))
        changed();
}

void TSectionCurveView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete && m_state.Points().DeleteSelected()) {
        m_drag.Cancel();
        changed();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TSectionCurveView::changed()
{
    update();
    if (m_onChange)
        m_onChange();
}
