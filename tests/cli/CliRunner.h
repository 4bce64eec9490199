#pragma once
// Runs the built kinetra-cli with a temporary home and program folder.

#include <QString>
#include <QStringList>

struct TCliResult
{
    int exitCode = -1;
    QString out;
    QString err;
};

TCliResult RunCli(const QStringList& args);
QString CliFixture(const QString& name);
