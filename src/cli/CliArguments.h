#pragma once
// The command line of one subcommand: positional arguments, "--name value" (or
// "--name=value") options and "--name" flags. A repeated option takes its last value; "--"
// ends the options, so what follows is positional even when it starts with a dash.

#include "cli/CliTime.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class TCliArguments
{
public:
    // valueOptions: the options that take a value, flags: those that take none, both
    // without the leading dashes. "--help" (and "-h") is always known. On a fault, error()
    // tells what was wrong.
    TCliArguments(const QStringList& args, const QStringList& valueOptions,
                  const QStringList& flags = {});

    bool ok() const { return m_error.isEmpty(); }
    const QString& error() const { return m_error; }
    bool helpRequested() const { return m_help; }
    const QStringList& positionals() const { return m_positionals; }
    bool has(const QString& option) const { return m_values.contains(option); }
    QString value(const QString& option) const { return m_values.value(option); }
    bool flag(const QString& name) const { return m_flags.contains(name); }

private:
    QStringList m_positionals;
    QMap<QString, QString> m_values;
    QStringList m_flags;
    QString m_error;
    bool m_help = false;
};

// A whole number within low..high (blanks around it allowed), or nothing.
std::optional<long> ParseNumber(const QString& text, long low, long high);

// A channel list such as "1-8,12": channels 1..512 in the order given, without repeats.
std::optional<std::vector<int>> ParseChannelList(const QString& text);
