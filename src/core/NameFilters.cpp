#include "core/NameFilters.h"

#include <QRegularExpression>

namespace {

bool sameLetter(QChar a, QChar b)
{
    return a == b || a.toCaseFolded() == b.toCaseFolded();
}

// Whether c is in the "[...]" set that starts at pattern[at], just after the '['; end is set
// past the ']', or to -1 when the set is not closed (the '[' is then an ordinary character).
bool inSet(const QString& pattern, qsizetype at, QChar c, qsizetype& end)
{
    end = -1;
    qsizetype i = at;
    const bool negated = i < pattern.size() && (pattern[i] == u'!' || pattern[i] == u'^');
    if (negated)
        ++i;
    const QChar folded = c.toCaseFolded();
    bool found = false;
    for (const qsizetype first = i; i < pattern.size(); ++i) {
        if (pattern[i] == u']' && i > first) {
            end = i + 1;
            return found != negated;
        }
        if (i + 2 < pattern.size() && pattern[i + 1] == u'-' && pattern[i + 2] != u']') {
            const QChar low = pattern[i].toCaseFolded(), high = pattern[i + 2].toCaseFolded();
            found = found || (folded >= low && folded <= high) ||
                    (c >= pattern[i] && c <= pattern[i + 2]);
            i += 2;
        } else {
            found = found || sameLetter(pattern[i], c);
        }
    }
    return false;
}

// Whether the one-character element at pattern[p] ('?', a set, or a letter) matches c; next
// is set past the element.
bool matchesElement(const QString& pattern, qsizetype p, QChar c, qsizetype& next)
{
    next = p + 1;
    if (pattern[p] == u'?')
        return true;
    if (pattern[p] == u'[') {
        qsizetype end = -1;
        const bool in = inSet(pattern, p + 1, c, end);
        if (end > 0) {
            next = end;
            return in;
        }
    }
    return sameLetter(pattern[p], c);
}

} // namespace

bool MatchesWildcard(const QString& pattern, const QString& name)
{
    // Greedy match that backtracks only to the last '*' seen: enough for wildcards.
    qsizetype p = 0, n = 0, starP = -1, starN = 0;
    while (n < name.size()) {
        qsizetype next = 0;
        if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && matchesElement(pattern, p, name[n], next)) {
            p = next;
            ++n;
        } else if (starP >= 0) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

bool MatchesAnyPattern(const QStringList& patterns, const QString& name)
{
    for (const QString& pattern : patterns)
        if (MatchesWildcard(pattern, name))
            return true;
    return false;
}

bool IsWildcardPattern(const QString& text)
{
    return text.contains(u'*') || text.contains(u'?');
}

QList<TNameFilter> ParseNameFilters(const QString& filters)
{
    static const QRegularExpression withPatterns(QStringLiteral("^(.*)\\(([^()]*)\\)\\s*$"));
    QList<TNameFilter> parsed;
    for (const QString& part : filters.split(QRegularExpression(QStringLiteral(";;|\\n")))) {
        const QString text = part.trimmed();
        if (text.isEmpty())
            continue;
        const QRegularExpressionMatch match = withPatterns.match(text);
        const QString patterns = match.hasMatch() ? match.captured(2) : text;
        TNameFilter filter{text, patterns.split(u' ', Qt::SkipEmptyParts)};
        if (filter.Patterns.isEmpty())
            filter.Patterns << QStringLiteral("*");
        parsed << filter;
    }
    if (parsed.isEmpty())
        parsed << TNameFilter{QString(), {QStringLiteral("*")}};
    return parsed;
}
