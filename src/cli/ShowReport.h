#pragma once
// The show journal as kinetra-cli report prints it: a table with one line a show and the
// totals under it, CSV of the same lines, or one JSON object.

#include "show/ShowJournal.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

// A DATE of --since or --until: "yyyy-mm-dd", optionally followed (after a blank or "T") by
// "hh:mm" or "hh:mm:ss", in local time. A bound that ends the period (until) takes in the
// whole of the last day, minute or second it names. Nothing when the text is no such date.
std::optional<QDateTime> ParseReportDate(const QString& text, bool until);

// The records that started within [since, until] (an absent bound is open).
std::vector<TShowRecord> ShowsWithin(const std::vector<TShowRecord>& records,
                                     const std::optional<QDateTime>& since,
                                     const std::optional<QDateTime>& until);

// Each a text of whole lines.
QString ShowReportTable(const std::vector<TShowRecord>& shows);
QString ShowReportCsv(const std::vector<TShowRecord>& shows);
QString ShowReportJson(const std::vector<TShowRecord>& shows, const QStringList& skipped);
