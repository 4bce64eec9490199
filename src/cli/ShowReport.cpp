#include "cli/ShowReport.h"

#include "cli/CliTime.h"
#include "cli/CsvText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <map>

namespace {

int64_t durationOf(const TShowRecord& show)
{
    return std::max<int64_t>(0, show.Start.msecsTo(show.End));
}

QString dateText(const QDateTime& time)
{
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

QString startedByText(const TShowRecord& show)
{
    // In the order of TShowStart, as the next of TShowEnding.
    static const char* const kTexts[] = {"button", "trigger", "command line", "remote"};
    const QString text = QLatin1String(kTexts[int(show.StartedBy)]);
    return show.StartedBy == TShowStart::Trigger
               ? text + QStringLiteral(" %1/%2").arg(show.TriggerUniverse).arg(show.TriggerChannel)
               : text;
}

QString endingText(const TShowRecord& show)
{
    static const char* const kTexts[] = {"end", "abort", "emergency stop", "signal", "error"};
    const QString text = QLatin1String(kTexts[int(show.Ending)]);
    return show.Reason.isEmpty() ? text : text + QStringLiteral(": ") + show.Reason;
}

QString scenarioText(const TShowRecord& show)
{
    return show.Title.isEmpty() ? show.Scenario : show.Title;
}

struct TTotals
{
    int64_t duration = 0;
    int64_t filmTime = 0;
    uint64_t sent = 0;
    uint64_t failed = 0;
    std::map<TShowEnding, int> endings;
};

TTotals totalsOf(const std::vector<TShowRecord>& shows)
{
    TTotals totals;
    for (const TShowRecord& show : shows) {
        totals.duration += durationOf(show);
        totals.filmTime += show.FilmTime;
        totals.sent += show.FramesSent;
        totals.failed += show.FramesFailed;
        ++totals.endings[show.Ending];
    }
    return totals;
}

} // namespace

std::optional<QDateTime> ParseReportDate(const QString& text, bool until)
{
    static const QRegularExpression form(
        QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})(?:[ T](\\d{2}):(\\d{2})(?::(\\d{2}))?)?$"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const bool minutes = m.hasCaptured(4), seconds = m.hasCaptured(6);
    const QTime time(minutes ? m.captured(4).toInt() : 0, minutes ? m.captured(5).toInt() : 0,
                     seconds ? m.captured(6).toInt() : 0);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    QDateTime start(date, time);
    if (!until)
        return start;
    // The last millisecond of the day, minute or second named.
    const QDateTime next = seconds   ? start.addSecs(1)
                           : minutes ? start.addSecs(60)
                                     : start.addDays(1);
    return next.addMSecs(-1);
}

std::vector<TShowRecord> ShowsWithin(const std::vector<TShowRecord>& records,
                                     const std::optional<QDateTime>& since,
                                     const std::optional<QDateTime>& until)
{
    std::vector<TShowRecord> shows;
    for (const TShowRecord& show : records) {
        if ((!since || show.Start >= *since) && (!until || show.Start <= *until))
            shows.push_back(show);
    }
    return shows;
}

QString ShowReportTable(const std::vector<TShowRecord>& shows)
{
    using TRow = std::array<QString, 8>;
    std::vector<TRow> rows{{"start", "duration", "film time", "frames", "not sent", "started by",
                            "scenario", "ended"}};
    for (const TShowRecord& show : shows)
        rows.push_back({dateText(show.Start), FormatSeconds(durationOf(show)),
                        FormatMilliseconds(show.FilmTime), QString::number(show.FramesSent),
                        QString::number(show.FramesFailed), startedByText(show), scenarioText(show),
                        endingText(show)});
    TRow::size_type last = rows.front().size() - 1;
    std::array<qsizetype, 8> widths{};
    for (const TRow& row : rows) {
        for (TRow::size_type i = 0; i < last; ++i)
            widths[i] = std::max(widths[i], row[i].size());
    }
    QString text;
    for (size_t r = 0; r < rows.size(); ++r) {
        QString line;
        for (TRow::size_type i = 0; i < last; ++i)
            line += rows[r][i].leftJustified(widths[i]) + QStringLiteral("  ");
        text += line + rows[r][last] + QLatin1Char('\n');
        if (r == 0)
            continue;
        for (const QString& failure : shows[r - 1].OutputFailures)
            text += QStringLiteral("    output failure: %1\n").arg(failure);
    }
    const TTotals totals = totalsOf(shows);
    QStringList endings;
    for (const auto& [ending, count] : totals.endings)
        endings << QStringLiteral("%1 %2").arg(count).arg(ShowEndingText(ending));
    text += QStringLiteral("%1 show%2, %3 in all, film time %4; %5 frames sent, %6 not sent")
                .arg(shows.size())
                .arg(shows.size() == 1 ? "" : "s")
                .arg(FormatSeconds(totals.duration), FormatMilliseconds(totals.filmTime))
                .arg(totals.sent)
                .arg(totals.failed);
    if (!endings.isEmpty())
        text += QStringLiteral("; ended: ") + endings.join(QStringLiteral(", "));
    return text + QLatin1Char('\n');
}

QString ShowReportCsv(const std::vector<TShowRecord>& shows)
{
    QString text = QStringLiteral(
        "start,end,duration,filmTime,startedBy,triggerUniverse,triggerChannel,ending,reason,"
        "framesSent,framesFailed,outputFailures,scenario,title,film\n");
    for (const TShowRecord& show : shows) {
        const QJsonObject json = ShowRecordToJson(show);
        const bool trigger = show.StartedBy == TShowStart::Trigger;
        const QStringList fields{json["start"].toString(),
                                 json["end"].toString(),
                                 QString::number(durationOf(show)),
                                 QString::number(show.FilmTime),
                                 ShowStartText(show.StartedBy),
                                 trigger ? QString::number(show.TriggerUniverse) : QString(),
                                 trigger ? QString::number(show.TriggerChannel) : QString(),
                                 ShowEndingText(show.Ending),
                                 show.Reason,
                                 QString::number(show.FramesSent),
                                 QString::number(show.FramesFailed),
                                 show.OutputFailures.join(QStringLiteral("; ")),
                                 show.Scenario,
                                 show.Title,
                                 show.Film};
        QStringList quoted;
        for (const QString& field : fields)
            quoted << CsvField(field);
        text += quoted.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    return text;
}

QString ShowReportJson(const std::vector<TShowRecord>& shows, const QStringList& skipped)
{
    QJsonArray records;
    for (const TShowRecord& show : shows)
        records.append(ShowRecordToJson(show));
    const TTotals totals = totalsOf(shows);
    QJsonObject endings;
    for (const auto& [ending, count] : totals.endings)
        endings.insert(ShowEndingText(ending), count);
    const QJsonObject report{
        {QStringLiteral("shows"), records},
        {QStringLiteral("totals"),
         QJsonObject{{QStringLiteral("shows"), int(shows.size())},
                     {QStringLiteral("duration"), double(totals.duration)},
                     {QStringLiteral("filmTime"), double(totals.filmTime)},
                     {QStringLiteral("framesSent"), double(totals.sent)},
                     {QStringLiteral("framesFailed"), double(totals.failed)},
                     {QStringLiteral("endings"), endings}}},
        {QStringLiteral("skipped"), QJsonArray::fromStringList(skipped)},
    };
    return QString::fromUtf8(QJsonDocument(report).toJson(QJsonDocument::Compact)) +
           QLatin1Char('\n');
}
