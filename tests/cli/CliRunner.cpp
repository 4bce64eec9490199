#include "CliRunner.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

TCliResult runProgram(const QString& program, const QStringList& args,
                      const std::function<void(QProcess&)>& prepare)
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
    process.start(program, args);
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

// The bytes as a shell word that prints them back: every byte written in octal for printf.
QString shellBytes(const QByteArray& bytes)
{
    QString word = QStringLiteral("\"$(printf '");
    for (const char byte : bytes)
        word += QStringLiteral("\\%1").arg(uint(uchar(byte)), 3, 8, QLatin1Char('0'));
    return word + QStringLiteral("')\"");
}

} // namespace

TCliResult RunCli(const QStringList& args, const std::function<void(QProcess&)>& prepare)
{
    return runProgram(QStringLiteral(KINETRA_CLI_EXE), args, prepare);
}

TCliResult RunCliWithBytes(const QList<QByteArray>& args, const QByteArray& folder)
{
    QString script;
    if (!folder.isEmpty())
        script = QStringLiteral("cd %1 && ").arg(shellBytes(folder));
    script += QStringLiteral("exec %1").arg(shellBytes(KINETRA_CLI_EXE));
    for (const QByteArray& arg : args)
        script += QLatin1Char(' ') + shellBytes(arg);
    // The shell becomes kinetra-cli, with the same environment and time limit.
    return runProgram(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script}, {});
}

QString CliFixture(const QString& name)
{
    return QStringLiteral(KINETRA_CLI_FIXTURES) + QLatin1Char('/') + name;
}
