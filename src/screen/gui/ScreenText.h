#pragma once
// The screen's text (TLabel) and clock (TDateLabel): word-wrapped labels of a fixed size in
// the element's font and colour over the screen. The clock shows the present date and time in
// its format string; Refresh is called every second by the screen. Its accessible name is the
// element's followed by the text shown ("Data i godzina: 09:05").

#include "screen/ScreenElement.h"

#include <QDateTime>
#include <QLabel>

class TScreenText : public QLabel
{
    Q_OBJECT
public:
    TScreenText(const TScreenElement& element, QWidget* parent);
};

class TScreenClock : public QLabel
{
    Q_OBJECT
public:
    TScreenClock(const TScreenElement& element, QWidget* parent);

    // Sets the text only when it changed, so an unchanged clock costs no painting.
    void Refresh(const QDateTime& now);
    const QString& Format() const { return m_format; }

private:
    QString m_format;
    QString m_name;
};
