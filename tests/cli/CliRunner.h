#pragma once
// Runs the built kinetra-cli with a temporary home and program folder.

#include <QString>
#include <QStringList>
#include <functional>

class QProcess;

struct TCliResult
{
    int exitCode = -1;
    QString out;
    QString err;
};

// prepare may redirect the process's channels before it starts.
TCliResult RunCli(const QStringList& args, const std::function<void(QProcess&)>& prepare = {});
QString CliFixture(const QString& name);
