#include "widgets/Glyphs.h"

#include "widgets/Theme.h"

#include <QPainter>
#include <QPainterPath>

namespace {

void drawCircleIcon(QPainter& p, qreal s, const QColor& fill, const QString& mark)
{
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(QRectF(s * 0.04, s * 0.04, s * 0.92, s * 0.92));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(int(s * 0.62));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, mark);
}

void drawCross(QPainter& p, qreal s, qreal inset, const QColor& color, qreal width)
{
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(inset, inset), QPointF(s - inset, s - inset));
    p.drawLine(QPointF(s - inset, inset), QPointF(inset, s - inset));
}

// A film reel inside a ring: the program's own mark.
void drawAppButton(QPainter& p, qreal s)
{
    QRadialGradient glow(QPointF(s * 0.35, s * 0.3), s * 0.8);
    glow.setColorAt(0, Theme::kAccent.lighter(135));
    glow.setColorAt(1, Theme::kAccent.darker(170));
    p.setPen(QPen(Theme::kAccent.darker(200), s * 0.04));
    p.setBrush(glow);
    p.drawEllipse(QRectF(s * 0.03, s * 0.03, s * 0.94, s * 0.94));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawEllipse(QPointF(s / 2, s / 2), s * 0.28, s * 0.28);
    p.setBrush(Theme::kAccent.darker(150));
    for (int i = 0; i < 5; ++i) {
        QTransform t;
        t.translate(s / 2, s / 2);
        t.rotate(i * 72.0);
        p.drawEllipse(t.map(QPointF(0, -s * 0.16)), s * 0.065, s * 0.065);
    }
    p.drawEllipse(QPointF(s / 2, s / 2), s * 0.04, s * 0.04);
}

void drawClosePicture(QPainter& p, qreal s)
{
    p.setPen(QPen(Theme::kBorder.lighter(130), s * 0.04));
    p.setBrush(QColor(0x2a, 0x2e, 0x34, 220));
    p.drawEllipse(QRectF(s * 0.04, s * 0.04, s * 0.92, s * 0.92));
    // A power symbol: an open ring and a bar through its gap.
    QPen pen(Theme::kDanger.lighter(115), s * 0.09, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QRectF ring(s * 0.28, s * 0.3, s * 0.44, s * 0.44);
    p.drawArc(ring, 60 * 16, -300 * 16); // open at the top, where the bar stands
    p.drawLine(QPointF(s / 2, s * 0.22), QPointF(s / 2, s * 0.48));
}

void drawRecentFile(QPainter& p, qreal s)
{
    QPainterPath page;
    page.moveTo(s * 0.2, s * 0.08);
    page.lineTo(s * 0.62, s * 0.08);
    page.lineTo(s * 0.82, s * 0.28);
    page.lineTo(s * 0.82, s * 0.92);
    page.lineTo(s * 0.2, s * 0.92);
    page.closeSubpath();
    p.setPen(QPen(Theme::kBorder.lighter(150), s * 0.04));
    p.setBrush(Theme::kRaised.lighter(120));
    p.drawPath(page);
    // A play triangle marks a scenario.
    QPainterPath play;
    play.moveTo(s * 0.4, s * 0.42);
    play.lineTo(s * 0.66, s * 0.58);
    play.lineTo(s * 0.4, s * 0.74);
    play.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Theme::kAccent);
    p.drawPath(play);
}

void drawWarning(QPainter& p, qreal s)
{
    QPainterPath triangle;
    triangle.moveTo(s / 2, s * 0.06);
    triangle.lineTo(s * 0.96, s * 0.9);
    triangle.lineTo(s * 0.04, s * 0.9);
    triangle.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe0, 0xa8, 0x30));
    p.drawPath(triangle);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(int(s * 0.55));
    p.setFont(font);
    p.setPen(QColor(0x1d, 0x20, 0x24));
    p.drawText(QRectF(0, s * 0.22, s, s * 0.68), Qt::AlignCenter, QStringLiteral("!"));
}

void drawShield(QPainter& p, qreal s)
{
    QPainterPath shield;
    shield.moveTo(s / 2, s * 0.04);
    shield.lineTo(s * 0.88, s * 0.18);
    shield.cubicTo(s * 0.88, s * 0.6, s * 0.7, s * 0.82, s / 2, s * 0.96);
    shield.cubicTo(s * 0.3, s * 0.82, s * 0.12, s * 0.6, s * 0.12, s * 0.18);
    shield.closeSubpath();
    QLinearGradient fill(0, 0, s, s);
    fill.setColorAt(0, Theme::kAccent.lighter(120));
    fill.setColorAt(1, Theme::kAccent.darker(160));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(shield);
    p.setPen(QPen(Qt::white, s * 0.08, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF(
        {QPointF(s * 0.32, s * 0.5), QPointF(s * 0.46, s * 0.64), QPointF(s * 0.7, s * 0.36)}));
}

void drawCaption(QPainter& p, TGlyph glyph, qreal s)
{
    p.setPen(QPen(Theme::kText, 1.4));
    p.setBrush(Qt::NoBrush);
    const qreal a = s * 0.3, b = s * 0.7;
    switch (glyph) {
    case TGlyph::CaptionClose:
        drawCross(p, s, a, Theme::kText, 1.6);
        break;
    case TGlyph::CaptionMinimize:
        p.drawLine(QPointF(a, s * 0.62), QPointF(b, s * 0.62));
        break;
    case TGlyph::CaptionMaximize:
        p.drawRect(QRectF(a, a, b - a, b - a));
        break;
    default: // restore: two overlapping frames
        p.drawRect(QRectF(a, a + s * 0.08, b - a - s * 0.08, b - a - s * 0.08));
        p.drawPolyline(
            QPolygonF({QPointF(a + s * 0.08, a + s * 0.08), QPointF(a + s * 0.08, a), QPointF(b, a),
                       QPointF(b, b - s * 0.08), QPointF(b - s * 0.08, b - s * 0.08)}));
        break;
    }
}

} // namespace

QPixmap DrawGlyph(TGlyph glyph, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    switch (glyph) {
    case TGlyph::AppButton:
        drawAppButton(p, s);
        break;
    case TGlyph::ClosePicture:
        drawClosePicture(p, s);
        break;
    case TGlyph::RecentFile:
        drawRecentFile(p, s);
        break;
    case TGlyph::Error:
        drawCircleIcon(p, s, Theme::kDanger, QString());
        drawCross(p, s, s * 0.32, Qt::white, s * 0.1);
        break;
    case TGlyph::Question:
        drawCircleIcon(p, s, Theme::kAccent, QStringLiteral("?"));
        break;
    case TGlyph::Information:
        drawCircleIcon(p, s, Theme::kAccent.darker(115), QStringLiteral("i"));
        break;
    case TGlyph::Warning:
        drawWarning(p, s);
        break;
    case TGlyph::Shield:
        drawShield(p, s);
        break;
    default:
        drawCaption(p, glyph, s);
        break;
    }
    return pixmap;
}
