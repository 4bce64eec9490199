#pragma once
// Runs the built kinetra-cli with a temporary home and program folder.

#include <QString>
#include <QStringList>
#include <functional>
#include <string>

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

// Runs kinetra-cli with arguments given as raw bytes (a file name need not be UTF-8, which
// QProcess's QString arguments cannot carry), in the folder given by its bytes when not empty.
TCliResult RunCliWithBytes(const QList<QByteArray>& args, const QByteArray& folder = {});

// For failure messages: gtest prints std::string, not QString.
inline std::string Text(const QString& s)
{
    return s.toStdString();
}
