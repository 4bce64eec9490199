#include "CliRunner.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

TCliResult RunCli(const QStringList& args, const std::function<void(QProcess&)>& prepare)
{
    static QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", home.path() + "/config");
    env.insert("XDG_DATA_HOME", home.path() + "/data");
    env.insert("KINETRA_PROGRAM_DIR", home.path() + "/program");
    QProcess process;
    process.setProcessEnvironment(env);
    if (prepare)
        prepare(process);
    process.start(QStringLiteral(KINETRA_CLI_EXE), args);
    TCliResult result;
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        result.err = "timed out";
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

QString CliFixture(const QString& name)
{
    return QStringLiteral(KINETRA_CLI_FIXTURES) + QLatin1Char('/') + name;
}
