#include "widgets/RichText.h"

#include <QRegularExpression>

QString PointSizedMarkup(const QString& markup)
{
    static const QRegularExpression open(QStringLiteral("<font\\s+size\\s*=\\s*\"?(\\d+)\"?\\s*>"),
                                         QRegularExpression::CaseInsensitiveOption);
    QString html = markup;
    html.replace(open, QStringLiteral("<font style=\"font-size:\\1pt\">"));
    return html;
}

QString MessageMarkup(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|\\r|\\n"));
    QString markup = text;
    markup.replace(lineBreak, QStringLiteral("<br />"));
    return PointSizedMarkup(markup);
}
