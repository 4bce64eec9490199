#include "timeline/gui/TimeLineGlyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

constexpr int kSize = 32; // drawn large, shown at 14-16 px

void arrow(QPainter& p, qreal angle)
{
    p.translate(kSize / 2.0, kSize / 2.0);
    p.rotate(angle);
    QPainterPath path;
    path.moveTo(-7, -9);
    path.lineTo(8, 0);
    path.lineTo(-7, 9);
    path.closeSubpath();
    p.drawPath(path);
}

void speaker(QPainter& p, bool muted)
{
    QPainterPath body;
    body.moveTo(5, 12);
    body.lineTo(11, 12);
    body.lineTo(18, 5);
    body.lineTo(18, 27);
    body.lineTo(11, 20);
    body.lineTo(5, 20);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(Qt::NoBrush);
    QPen pen = p.pen();
    pen.setWidthF(2.5);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    if (muted) {
        p.drawLine(QPointF(21, 11), QPointF(29, 21));
        p.drawLine(QPointF(29, 11), QPointF(21, 21));
    } else {
        p.drawArc(QRectF(14, 9, 10, 14), -60 * 16, 120 * 16);
        p.drawArc(QRectF(14, 4, 16, 24), -60 * 16, 120 * 16);
    }
}

} // namespace

QIcon TimeLineIcon(TTimeLineGlyph glyph)
{
    QPixmap pm(kSize, kSize);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0xe8, 0xea, 0xed);
    p.setPen(QPen(ink, 1));
    p.setBrush(ink);
    switch (glyph) {
    case TTimeLineGlyph::ArrowLeft:
        arrow(p, 180);
        break;
    case TTimeLineGlyph::ArrowRight:
        arrow(p, 0);
        break;
    case TTimeLineGlyph::ArrowUp:
        arrow(p, -90);
        break;
    case TTimeLineGlyph::ArrowDown:
        arrow(p, 90);
        break;
    case TTimeLineGlyph::Record:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xe0, 0x4b, 0x4b));
        p.drawEllipse(QRectF(8, 8, 16, 16));
        break;
    case TTimeLineGlyph::Pause:
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(9, 7, 5, 18));
        p.drawRect(QRectF(18, 7, 5, 18));
        break;
    case TTimeLineGlyph::Speaker:
    case TTimeLineGlyph::SpeakerMuted:
        speaker(p, glyph == TTimeLineGlyph::SpeakerMuted);
        break;
    }
    p.end();
    return QIcon(pm);
}
