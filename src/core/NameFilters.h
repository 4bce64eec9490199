#pragma once
// The file-type filters of a file dialog, written as Qt writes them: "Opis (*.a *.b)", several
// joined by ";;" or line breaks; a filter without parentheses is a list of patterns itself.
// Patterns are wildcards ('*', '?', "[...]") matched whatever the letters' case, so "*.mp4"
// also shows "FILM.MP4". Names may hold raw bytes (core/FileName.h); they match as characters.

#include <QList>
#include <QString>
#include <QStringList>

struct TNameFilter
{
    QString Text;         // as the filter list shows it
    QStringList Patterns; // never empty: a filter without patterns matches everything ("*")
};

QList<TNameFilter> ParseNameFilters(const QString& filters);

// Whether the whole name matches the wildcard pattern, letter case ignored.
bool MatchesWildcard(const QString& pattern, const QString& name);
bool MatchesAnyPattern(const QStringList& patterns, const QString& name);

// Whether typed text is a pattern to filter by rather than a name ('*' or '?' in it).
bool IsWildcardPattern(const QString& text);
