#pragma once
// The program's message texts size their fonts in points (<FONT size="12"> is 12 pt), while
// Qt's rich text reads the attribute as one of the seven HTML sizes. This turns every such
// opening tag into a point-sized one for display; the rest of the markup is left as it is.

#include <QString>

QString PointSizedMarkup(const QString& markup);

// A message text as the dialogs and notices show it: each line break (CR LF, CR or LF) a
// <br />, and the font sizes in points as above. Text from files or the system is escaped by
// the caller (EscapedText), so it shows as typed.
QString MessageMarkup(const QString& text);
