#include "cli/PlayStatus.h"

#include <QStringList>
#include <algorithm>

QString FormatStatusTime(int64_t ms)
{
    const int64_t seconds = std::max<int64_t>(ms, 0) / 1000;
    return QStringLiteral("%1:%2")
        .arg(seconds / 60, 3, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString FormatActiveChannels(const TDmxFrame& frame)
{
    QStringList parts;
    for (size_t i = 0; i < frame.size(); ++i)
        if (frame[i] != 0)
            parts << QStringLiteral("%1=%2").arg(i + 1).arg(frame[i]);
    return parts.isEmpty() ? QStringLiteral("-") : parts.join(QLatin1Char(' '));
}

QString FormatPlayStatus(const TPlayStatus& status, const TDmxFrame& frame, int width)
{
    constexpr int kBar = 20;
    const double done =
        status.TotalTime > 0
            ? std::clamp(static_cast<double>(status.FilmTime) / status.TotalTime, 0.0, 1.0)
            : 0.0;
    const int filled = static_cast<int>(done * kBar);
    const QString bar =
        QString(filled, QLatin1Char('#')) + QString(kBar - filled, QLatin1Char('.'));
    QString line =
        QStringLiteral("%1 [%2] %3 / %4 %5 | channels: %6")
            .arg(status.Title, bar, FormatStatusTime(status.FilmTime),
                 FormatStatusTime(status.TotalTime), status.State, FormatActiveChannels(frame));
    // Kept ahead of the channels, which are what a narrow terminal cuts.
    if (status.FailedSends > 0)
        line.replace(QStringLiteral(" | channels: "),
                     QStringLiteral(" | NOT SENT: %1 | channels: ").arg(status.FailedSends));
    if (width > 0 && line.size() > width)
        line = line.left(std::max(width - 3, 0)) + QStringLiteral("...");
    return line;
}
