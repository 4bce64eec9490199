#include "app/AppMenuButtons.h"

#include "widgets/Glyphs.h"
#include "widgets/Theme.h"

#include <QPainter>

namespace {

void paintHover(QPainter& p, const QAbstractButton& button)
{
    if (button.isEnabled() && (button.underMouse() || button.hasFocus() || button.isDown())) {
        p.setPen(Qt::NoPen);
        p.setBrush(button.isDown() ? Theme::kAccent.darker(140) : Theme::kRaised.lighter(115));
        p.drawRoundedRect(button.rect().adjusted(4, 1, -4, -1), 4, 4);
    }
}

QColor textColor(const QAbstractButton& button)
{
    return button.isEnabled() ? Theme::kText : Theme::kMutedText.darker(135);
}

} // namespace

TMenuEntryButton::TMenuEntryButton(const QString& caption, const QString& shortcut, QWidget* parent)
    : QAbstractButton(parent), m_shortcut(shortcut)
{
    setText(caption);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

QSize TMenuEntryButton::sizeHint() const
{
    return QSize(200, 42);
}

void TMenuEntryButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    paintHover(p, *this);
    QFont font = this->font();
    font.setPointSize(10);
    p.setFont(font);
    p.setPen(textColor(*this));
    const QRect area = rect().adjusted(16, 0, -12, 0);
    p.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, text());
    if (!m_shortcut.isEmpty()) {
        font.setPointSize(8);
        p.setFont(font);
        p.setPen(isEnabled() ? Theme::kMutedText : Theme::kMutedText.darker(150));
        p.drawText(area, Qt::AlignRight | Qt::AlignVCenter, m_shortcut);
    }
}

TRecentItemButton::TRecentItemButton(const QString& title, const QString& note, QWidget* parent)
    : QAbstractButton(parent), m_note(note), m_picture(DrawGlyph(TGlyph::RecentFile, 32))
{
    setText(title);
    setToolTip(note);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

QSize TRecentItemButton::sizeHint() const
{
    return QSize(320, 50);
}

void TRecentItemButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    paintHover(p, *this);
    if (!isEnabled())
        p.setOpacity(0.55);
    p.drawPixmap(12, (height() - 32) / 2, m_picture);
    const QRect textArea = rect().adjusted(54, 6, -10, -6);
    QFont font = this->font();
    font.setBold(true);
    p.setFont(font);
    p.setPen(textColor(*this));
    const int half = textArea.height() / 2;
    p.drawText(QRect(textArea.left(), textArea.top(), textArea.width(), half),
               Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(text(), Qt::ElideRight, textArea.width()));
    font.setBold(false);
    font.setPointSize(8);
    p.setFont(font);
    p.setPen(Theme::kMutedText);
    p.drawText(QRect(textArea.left(), textArea.top() + half, textArea.width(), half),
               Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(m_note, Qt::ElideMiddle, textArea.width()));
}
