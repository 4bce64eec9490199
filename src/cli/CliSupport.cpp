#include "cli/CliSupport.h"

#include "core/FileName.h"
#include "core/FileSystem.h"
#include "scenario/ScenarioFile.h"

#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

int s_outputError = 0; // errno of the first failed write to standard output

} // namespace

void KeepStandardStreamsTaken()
{
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) >= 0 || errno != EBADF)
            continue;
        const int fd = ::open("/dev/null", O_RDONLY);
        if (fd >= 0 && fd != stream) {
            ::dup2(fd, stream);
            ::close(fd);
        }
    }
}

bool WriteOutput(const QByteArray& bytes)
{
    if ((std::fputs(bytes.constData(), stdout) == EOF || std::fflush(stdout) != 0) &&
        s_outputError == 0)
        s_outputError = errno;
    return s_outputError == 0;
}

void PrintText(const QString& text)
{
    if (std::fputs(ReadableText(text).toUtf8().constData(), stdout) == EOF && s_outputError == 0)
        s_outputError = errno;
}

int EndOutput(int exitCode)
{
    if (std::fflush(stdout) != 0 && s_outputError == 0)
        s_outputError = errno;
    if (s_outputError == 0)
        return exitCode;
    std::fprintf(stderr, "kinetra-cli: cannot write to standard output: %s\n",
                 std::strerror(s_outputError));
    return kExitUnreadable;
}

void PrintLine(const QString& line)
{
    PrintText(line + QLatin1Char('\n'));
}

void PrintError(const QString& message)
{
    std::fputs(("kinetra-cli: " + ReadableText(message) + "\n").toUtf8().constData(), stderr);
}

int UsageError(const QString& message, const QString& usage)
{
    // "usage: kinetra-cli validate FILE.scr": the word after the program's name, unless it
    // is the placeholder of the tool's own usage.
    static const QRegularExpression named(QStringLiteral("^usage: kinetra-cli ([a-z][a-z-]*)"));
    const QRegularExpressionMatch match = named.match(usage);
    const QString command = match.hasMatch() ? match.captured(1) + QLatin1Char(' ') : QString();
    PrintError(message);
    std::fputs(QStringLiteral("Try 'kinetra-cli %1--help'\n").arg(command).toUtf8().constData(),
               stderr);
    return kExitUsage;
}

bool TerminalCanMoveCursor()
{
    const QByteArray term = qgetenv("TERM");
    return isatty(STDOUT_FILENO) && !term.isEmpty() && term != "dumb";
}

int ShowHelp(const QString& usage)
{
    PrintText(usage);
    return kExitOk;
}

std::optional<int> EndEarly(const TCliArguments& arguments, const QString& usage,
                            const QString& scenarioCommand)
{
    if (arguments.helpRequested())
        return ShowHelp(usage);
    if (!arguments.ok())
        return UsageError(arguments.error(), usage);
    const QStringList& positionals = arguments.positionals();
    if (!scenarioCommand.isEmpty() && positionals.size() != 1)
        return UsageError(scenarioCommand + QStringLiteral(" takes one scenario file"), usage);
    if (scenarioCommand.isEmpty() && !positionals.isEmpty())
        return UsageError(QStringLiteral("unexpected argument %1").arg(positionals.front()), usage);
    return std::nullopt;
}

bool LoadScenario(const QString& fileName, TScenario& scenario, TScenarioReadReport* report)
{
    QString problem;
    if (!FileExists(fileName))
        problem = QStringLiteral("no such file: %1").arg(fileName);
    else if (!ReadScenario(fileName, scenario, report))
        problem = QStringLiteral("cannot read the scenario %1").arg(fileName);
    if (problem.isEmpty())
        return true;
    PrintError(problem);
    return false;
}
