#include "screen/gui/ScreenButton.h"

#include "screen/gui/ScreenElementStyle.h"

#include "screen/ElementGeometry.h"
#include "widgets/Theme.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kMargin = 6;
constexpr int kGap = 6;
constexpr qreal kRadius = 6;

} // namespace

TScreenButton::TScreenButton(const TScreenElement& element, QWidget* parent)
    : QAbstractButton(parent), m_textColor(ScreenColor(element.Font.Color)),
      m_showCaption(element.ShowCaption), m_iconLayout(element.IconLayout)
{
    setObjectName(QLatin1String(ScreenElementKindName(element.Kind)));
    setText(element.Caption);
    setFont(ScreenFont(element.Font));
    setAccessibleName(ElementAccessibleName(element));
    setToolTip(element.Caption.isEmpty() ? accessibleName() : QString());
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void TScreenButton::SetIcon(const QPixmap& icon)
{
    m_icon = icon;
    update();
}

void TScreenButton::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void TScreenButton::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void TScreenButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QColor glow = m_hovered ? Theme::kAccent : Theme::kBorder;
    // Glass: a lighter top half over the raised colour; pressed, the light moves down.
    QLinearGradient fill(face.topLeft(), face.bottomLeft());
    fill.setColorAt(0, isDown() ? Theme::kPanel : Theme::kRaised.lighter(135));
    fill.setColorAt(0.5, isDown() ? Theme::kPanel : Theme::kRaised.lighter(115));
    fill.setColorAt(0.51, Theme::kRaised);
    fill.setColorAt(1, isDown() ? Theme::kRaised.lighter(120) : Theme::kPanel);
    p.setPen(QPen(glow, hasFocus() || m_hovered ? 2 : 1));
    p.setBrush(fill);
    p.drawRoundedRect(face, kRadius, kRadius);

    const QRect inner = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    QSize iconSize = m_icon.isNull() ? QSize() : m_icon.deviceIndependentSize().toSize();
    if (!iconSize.isEmpty() &&
        (iconSize.width() > inner.width() || iconSize.height() > inner.height()))
        iconSize.scale(inner.size().expandedTo(QSize(1, 1)), Qt::KeepAspectRatio);
    const bool caption = m_showCaption && !text().isEmpty();
    QSize textSize;
    if (caption)
        textSize = fontMetrics()
                       .boundingRect(inner, Qt::AlignCenter | Qt::TextWordWrap, text())
                       .size()
                       .boundedTo(inner.size());
    const TButtonContent content =
        ButtonContentRects(m_iconLayout, rect(), iconSize, textSize, kMargin, kGap);
    if (!content.Icon.isEmpty())
        p.drawPixmap(content.Icon, m_icon);
    if (caption) {
        p.setPen(m_textColor);
        p.drawText(content.Caption, Qt::AlignCenter | Qt::TextWordWrap, text());
    }
}
