#include "cli/CliArguments.h"

#include "scenario/DmxFrame.h"

#include <algorithm>

TCliArguments::TCliArguments(const QStringList& args, const QStringList& valueOptions,
                             const QStringList& flags)
{
    for (int i = 0; i < args.size() && m_error.isEmpty(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            m_help = true;
            continue;
        }
        if (!arg.startsWith(QLatin1String("--"))) {
            m_positionals << arg;
            continue;
        }
        const qsizetype equals = arg.indexOf(QLatin1Char('='));
        const QString name = arg.mid(2, equals < 0 ? -1 : equals - 2);
        if (equals < 0 && flags.contains(name)) {
            if (m_flags.contains(name))
                m_error = QStringLiteral("option --%1 given twice").arg(name);
            m_flags << name;
        } else if (!valueOptions.contains(name)) {
            m_error = QStringLiteral("unknown option %1").arg(arg);
        } else if (m_values.contains(name)) {
            m_error = QStringLiteral("option --%1 given twice").arg(name);
        } else if (equals >= 0) {
            m_values.insert(name, arg.mid(equals + 1));
        } else if (i + 1 < args.size()) {
            m_values.insert(name, args[++i]);
        } else {
            m_error = QStringLiteral("option --%1 needs a value").arg(name);
        }
    }
}

std::optional<long> ParseNumber(const QString& text, long low, long high)
{
    bool ok = false;
    const long value = text.trimmed().toLong(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

std::optional<int64_t> ParseMilliseconds(const QString& text)
{
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < 0 || text.startsWith(QLatin1Char('+')))
        return std::nullopt;
    return value;
}

namespace {

std::optional<int> parseChannel(const QString& text)
{
    bool ok = false;
    const int channel = text.trimmed().toInt(&ok);
    if (!ok || channel < 1 || channel > kDmxChannelCount)
        return std::nullopt;
    return channel;
}

} // namespace

std::optional<std::vector<int>> ParseChannelList(const QString& text)
{
    std::vector<int> channels;
    for (const QString& part : text.split(QLatin1Char(','))) {
        const QStringList ends = part.split(QLatin1Char('-'));
        if (ends.size() > 2)
            return std::nullopt;
        const std::optional<int> first = parseChannel(ends.front());
        const std::optional<int> last = parseChannel(ends.back());
        if (!first || !last || *first > *last)
            return std::nullopt;
        for (int c = *first; c <= *last; ++c) {
            if (std::find(channels.begin(), channels.end(), c) == channels.end())
                channels.push_back(c);
        }
    }
    return channels;
}
