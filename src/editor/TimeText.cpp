#include "editor/TimeText.h"

#include "editor/LooseNumber.h"

#include <QStringList>

std::optional<int64_t> ReadTimeText(const QString& text)
{
    const QStringList parts = text.trimmed().split(u':');
    if (parts.size() > 3 || parts.constLast().trimmed().isEmpty())
        return std::nullopt;
    int64_t whole = 0; // hours and minutes, in minutes
    for (int i = 0; i + 1 < parts.size(); ++i) {
        bool ok = false;
        const int value = parts[i].trimmed().toInt(&ok);
        if (!ok || value < 0 || (i > 0 && value > 59))
            return std::nullopt;
        whole = whole * 60 + value;
    }
    for (const QChar c : parts.constLast().trimmed())
        if (!c.isDigit() && c != u'.' && c != u',')
            return std::nullopt;
    const std::optional<int64_t> ms = ReadLooseNumber(parts.constLast(), 3);
    if (!ms || *ms < 0 || (parts.size() > 1 && *ms >= 60000))
        return std::nullopt;
    return whole * 60000 + *ms;
}

QString FormatTimeText(int64_t ms)
{
    if (ms < 0)
        ms = 0;
    return QStringLiteral("%1:%2:%3.%4")
        .arg(ms / 3600000, 2, 10, QLatin1Char('0'))
        .arg(ms / 60000 % 60, 2, 10, QLatin1Char('0'))
        .arg(ms / 1000 % 60, 2, 10, QLatin1Char('0'))
        .arg(ms % 1000, 3, 10, QLatin1Char('0'));
}
