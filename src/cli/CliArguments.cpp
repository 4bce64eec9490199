#include "cli/CliArguments.h"

#include "scenario/DmxFrame.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <algorithm>

TCliArguments::TCliArguments(const QStringList& args, const QStringList& valueOptions,
                             const QStringList& flags)
{
    QCommandLineParser parser;
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
    for (const QString& name : valueOptions)
        parser.addOption(QCommandLineOption(name, QString(), QStringLiteral("value")));
    for (const QString& name : flags)
        parser.addOption(QCommandLineOption(name));
    // The first item stands for the program's name.
    const bool parsed = parser.parse(QStringList{QStringLiteral("kinetra-cli")} + args);
    m_help = parser.isSet(QStringLiteral("help"));
    if (!parsed) {
        m_error = parser.errorText();
        return;
    }
    m_positionals = parser.positionalArguments();
    for (const QString& name : valueOptions) {
        if (parser.isSet(name))
            m_values.insert(name, parser.value(name));
    }
    for (const QString& name : flags) {
        if (parser.isSet(name))
            m_flags << name;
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
