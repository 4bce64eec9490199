#pragma once
// Date-time text by the pattern letters the program uses: d dd ddd dddd, m mm mmm mmmm,
// yy yyyy, h hh, n nn, s ss, z zzz; text in double or single quotes and every other
// character is copied literally. Month and weekday names are in the interface's language,
// from the locale's own tables; in Polish a month name right after the day of the month
// ("d"/"dd") is in the genitive ("4 stycznia 2027"), elsewhere in the nominative
// ("styczeń 2027"). "m" right after an hour
// ("h"/"hh") means minutes, as in the classic format strings; separators between the runs
// are ignored for both. The pattern letters are lower case; "zzz" is padded milliseconds,
// "z" unpadded.

#include <QDateTime>
#include <QString>
#include <cstdint>

QString FormatDateTime(const QString& pattern, const QDateTime& value);

// A film time (milliseconds from the start of the film) as a time of day; hours wrap after
// 24 h and a negative time counts as 0. A run of three or more "n" is the film's total
// minutes, zero-padded to the run's length ("nnn:ss" gives "075:03" for 75 min 3 s).
QString FormatFilmTime(const QString& pattern, int64_t milliseconds);
