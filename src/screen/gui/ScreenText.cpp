#include "screen/gui/ScreenText.h"

#include "screen/gui/ScreenElementStyle.h"

#include "core/DateTimeText.h"

namespace {

void styleLabel(QLabel& label, const TScreenElement& element)
{
    label.setObjectName(QLatin1String(ScreenElementKindName(element.Kind)));
    label.setWordWrap(true);
    label.setFont(ScreenFont(element.Font));
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, ScreenColor(element.Font.Color));
    label.setPalette(palette);
    label.setAutoFillBackground(false);
    label.setAccessibleName(ElementAccessibleName(element));
}

} // namespace

TScreenText::TScreenText(const TScreenElement& element, QWidget* parent) : QLabel(parent)
{
    styleLabel(*this, element);
    setTextFormat(Qt::PlainText);
    setText(element.Caption);
}

TScreenClock::TScreenClock(const TScreenElement& element, QWidget* parent)
    : QLabel(parent), m_format(element.DateTimeFormat), m_name(ElementAccessibleName(element))
{
    styleLabel(*this, element);
    setTextFormat(Qt::PlainText);
    Refresh(QDateTime::currentDateTime());
}

void TScreenClock::Refresh(const QDateTime& now)
{
    const QString shown = FormatDateTime(m_format, now);
    if (shown == text())
        return;
    setText(shown);
    // A named label hides its text from screen readers, so the name carries it.
    setAccessibleName(m_name + QStringLiteral(": ") + shown);
}
