#include "core/DateTimeText.h"

#include "core/Language.h"

#include <QLocale>

namespace {

constexpr int64_t kMsPerDay = 24LL * 60 * 60 * 1000;

// Names come from the tables of the interface language's locale: in Polish a month after a
// day is in the genitive ("4 stycznia"), standing alone in the nominative ("styczeń 2027").
QLocale names()
{
    return RunningLanguage() == TLanguage::English
               ? QLocale(QLocale::English, QLocale::UnitedKingdom)
               : QLocale(QLocale::Polish, QLocale::Poland);
}

struct TParts
{
    QDate date;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int msec = 0;
    int64_t totalMinutes = 0;
};

QString number(int64_t value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

QString dayText(const TParts& parts, qsizetype count)
{
    if (count >= 3 && !parts.date.isValid())
        return QString();
    switch (count) {
    case 1:
        return QString::number(parts.date.day());
    case 2:
        return number(parts.date.day(), 2);
    case 3:
        return names().dayName(parts.date.dayOfWeek(), QLocale::ShortFormat);
    default:
        return names().dayName(parts.date.dayOfWeek(), QLocale::LongFormat);
    }
}

QString monthText(const TParts& parts, qsizetype count, bool afterDay)
{
    if (count >= 3 && !parts.date.isValid())
        return QString();
    const int month = parts.date.month();
    switch (count) {
    case 1:
        return QString::number(month);
    case 2:
        return number(month, 2);
    default: {
        const auto form = count == 3 ? QLocale::ShortFormat : QLocale::LongFormat;
        return afterDay ? names().monthName(month, form) : names().standaloneMonthName(month, form);
    }
    }
}

// A run of one pattern letter.
struct TRun
{
    QChar letter;
    qsizetype count = 0;
};

// One letter run of the pattern. The previous run decides what a month is: after an hour,
// "m" and "mm" are minutes; after the day of the month, a name is in the genitive.
QString fieldText(TRun run, const TParts& parts, TRun previous)
{
    const qsizetype count = run.count;
    switch (run.letter.unicode()) {
    case 'd':
        return dayText(parts, count);
    case 'm':
        if (previous.letter == QLatin1Char('h') && count <= 2)
            return count == 1 ? QString::number(parts.minute) : number(parts.minute, 2);
        return monthText(parts, count, previous.letter == QLatin1Char('d') && previous.count <= 2);
    case 'y':
        return count <= 2 ? number(parts.date.year() % 100, 2) : number(parts.date.year(), 4);
    case 'h':
        return count == 1 ? QString::number(parts.hour) : number(parts.hour, 2);
    case 'n':
        if (count >= 3)
            return number(parts.totalMinutes, int(count));
        return count == 1 ? QString::number(parts.minute) : number(parts.minute, 2);
    case 's':
        return count == 1 ? QString::number(parts.second) : number(parts.second, 2);
    default: // 'z'
        return count >= 3 ? number(parts.msec, 3) : QString::number(parts.msec);
    }
}

qsizetype runLength(const QString& pattern, qsizetype start, QChar letter, qsizetype maxLength)
{
    qsizetype end = start;
    while (end < pattern.size() && pattern[end] == letter && end - start < maxLength)
        ++end;
    return end - start;
}

QString format(const QString& pattern, const TParts& parts)
{
    static const QString kLetters = QStringLiteral("dmyhnsz");
    QString result;
    TRun previous;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            qsizetype close = pattern.indexOf(c, i + 1);
            if (close < 0)
                close = pattern.size();
            result += pattern.mid(i + 1, close - i - 1);
            i = close + 1;
            continue;
        }
        if (!kLetters.contains(c)) {
            result += c;
            ++i;
            continue;
        }
        // "zzz" is the longest millisecond field; every other letter takes its whole run.
        const qsizetype count =
            runLength(pattern, i, c, c == QLatin1Char('z') ? 3 : pattern.size());
        const TRun run{c, count};
        result += fieldText(run, parts, previous);
        previous = run;
        i += count;
    }
    return result;
}

} // namespace

QString FormatDateTime(const QString& pattern, const QDateTime& value)
{
    const QTime time = value.time();
    TParts parts;
    parts.date = value.date();
    parts.hour = time.hour();
    parts.minute = time.minute();
    parts.second = time.second();
    parts.msec = time.msec();
    parts.totalMinutes = parts.hour * 60 + parts.minute;
    return format(pattern, parts);
}

QString FormatFilmTime(const QString& pattern, int64_t milliseconds)
{
    const int64_t ms = milliseconds < 0 ? 0 : milliseconds;
    const int64_t ofDay = ms % kMsPerDay;
    TParts parts;
    // Day zero of the classic day-count time values.
    parts.date = QDate(1899, 12, 30).addDays(ms / kMsPerDay);
    parts.hour = int(ofDay / 3600000);
    parts.minute = int(ofDay / 60000 % 60);
    parts.second = int(ofDay / 1000 % 60);
    parts.msec = int(ofDay % 1000);
    parts.totalMinutes = ms / 60000;
    return format(pattern, parts);
}
