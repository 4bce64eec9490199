#include "cli/CliTime.h"

#include <QRegularExpression>
#include <QStringList>
#include <cstdlib>

namespace {

constexpr int64_t kSecond = 1000;
constexpr int64_t kMinute = 60 * kSecond;
constexpr int64_t kHour = 60 * kMinute;

std::optional<int64_t> parseWhole(const QString& text)
{
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < 0 || !text.front().isDigit())
        return std::nullopt;
    return value;
}

QString twoDigits(int64_t value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// "[h:]mm:ss" of a non-negative time.
QString clock(int64_t ms)
{
    const QString minutesSeconds =
        twoDigits(ms / kMinute % 60) + QLatin1Char(':') + twoDigits(ms / kSecond % 60);
    return ms >= kHour ? QString::number(ms / kHour) + QLatin1Char(':') + minutesSeconds
                       : minutesSeconds;
}

} // namespace

std::optional<int64_t> ParseMilliseconds(const QString& text)
{
    if (!text.contains(QLatin1Char(':')))
        return text.isEmpty() ? std::nullopt : parseWhole(text);
    static const QRegularExpression form(
        QStringLiteral("^(?:(\\d{1,6}):)?(\\d{1,6}):(\\d{1,2})(?:\\.(\\d{1,3}))?$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const bool withHours = match.hasCaptured(1);
    const int64_t hours = withHours ? match.captured(1).toLongLong() : 0;
    const int64_t minutes = match.captured(2).toLongLong();
    const int64_t seconds = match.captured(3).toLongLong();
    if (seconds >= 60 || (withHours && minutes >= 60))
        return std::nullopt;
    const QString fraction = match.captured(4).leftJustified(3, QLatin1Char('0'));
    return hours * kHour + minutes * kMinute + seconds * kSecond + fraction.toLongLong();
}

QString FormatMilliseconds(int64_t ms)
{
    const int64_t magnitude = std::llabs(ms);
    return (ms < 0 ? QStringLiteral("-") : QString()) + clock(magnitude) + QLatin1Char('.') +
           QStringLiteral("%1").arg(magnitude % kSecond, 3, 10, QLatin1Char('0'));
}

QString FormatSeconds(int64_t ms)
{
    return clock(ms < 0 ? 0 : ms);
}
