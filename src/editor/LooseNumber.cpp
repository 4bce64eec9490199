#include "editor/LooseNumber.h"

#include <QLocale>
#include <limits>

namespace {

bool isSeparator(QChar c, const QString& localeSeparator)
{
    return c == u',' || c == u'.' || c == u';' || QString(c) == localeSeparator;
}

} // namespace

std::optional<int64_t> ReadLooseNumber(const QString& text, int decimals)
{
    const QString trimmed = text.trimmed();
    const QString localeSeparator = QLocale().decimalPoint();
    const bool negative = trimmed.startsWith(u'-');
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    int64_t value = 0;
    bool anyDigit = false;
    bool inDecimals = false;
    int decimalsTaken = 0;
    for (const QChar c : trimmed) {
        if (!inDecimals && isSeparator(c, localeSeparator)) {
            inDecimals = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            continue;
        if (inDecimals && decimalsTaken == decimals)
            continue;
        const int digit = c.unicode() - u'0';
        if (value > (kMax - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
        anyDigit = true;
        if (inDecimals)
            ++decimalsTaken;
    }
    if (!anyDigit)
        return std::nullopt;
    for (; decimalsTaken < decimals; ++decimalsTaken) {
        if (value > kMax / 10)
            return std::nullopt;
        value *= 10;
    }
    return negative ? -value : value;
}

QString FormatDecimalSeconds(int64_t ms)
{
    const uint64_t magnitude = ms < 0 ? 0 - static_cast<uint64_t>(ms) : static_cast<uint64_t>(ms);
    return QStringLiteral("%1%2.%3")
        .arg(ms < 0 ? QStringLiteral("-") : QString())
        .arg(static_cast<qulonglong>(magnitude / 1000))
        .arg(static_cast<qulonglong>(magnitude % 1000), 3, 10, QLatin1Char('0'));
}
