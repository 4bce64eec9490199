#include "cli/PlayStatus.h"

#include "cli/CliTime.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <algorithm>

namespace {

QJsonObject statusObject(const TPlayStatus& status)
{
    return QJsonObject{{QStringLiteral("title"), status.Title},
                       {QStringLiteral("time"), qint64(status.FilmTime)},
                       {QStringLiteral("total"), qint64(status.TotalTime)},
                       {QStringLiteral("state"), status.State}};
}

QString compact(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

QString FormatStatusTime(int64_t ms)
{
    return FormatSeconds(ms);
}

QString FormatPlayStatusJson(const TPlayStatus& status, const TDmxFrame& frame)
{
    QJsonObject channels;
    for (size_t i = 0; i < frame.size(); ++i)
        if (frame[i] != 0)
            channels.insert(QString::number(i + 1), frame[i]);
    QJsonObject object = statusObject(status);
    object.insert(QStringLiteral("channels"), channels);
    return compact(object);
}

QString FormatPlaySummaryJson(const TPlayStatus& status, int exitCode)
{
    QJsonObject object = statusObject(status);
    object.insert(QStringLiteral("summary"), true);
    object.insert(QStringLiteral("result"), exitCode == 0    ? QStringLiteral("ended")
                                            : exitCode > 128 ? QStringLiteral("aborted")
                                                             : QStringLiteral("failed"));
    object.insert(QStringLiteral("exit"), exitCode);
    return compact(object);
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
