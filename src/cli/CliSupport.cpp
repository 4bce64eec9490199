#include "cli/CliSupport.h"

#include "scenario/ScenarioFile.h"

#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

int s_outputError = 0; // errno of the first failed write to standard output

} // namespace

void PrintText(const QString& text)
{
    if (std::fputs(text.toUtf8().constData(), stdout) == EOF && s_outputError == 0)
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

int UsageError(const QString& message, const QString& usage)
{
    std::fputs(("kinetra-cli: " + message + "\n" + usage).toUtf8().constData(), stderr);
    return kExitUsage;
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

bool LoadScenario(const QString& fileName, TScenario& scenario, QStringList* warnings)
{
    QString problem;
    std::vector<TDroppedSection> dropped;
    if (!QFileInfo::exists(fileName))
        problem = QStringLiteral("no such file: %1").arg(fileName);
    else if (!ReadScenario(fileName, scenario, &dropped))
        problem = QStringLiteral("cannot read the scenario %1").arg(fileName);
    if (problem.isEmpty()) {
        for (const TDroppedSection& d : dropped) {
            if (warnings)
                *warnings << QStringLiteral("track %1 \"%2\", section %3: start or end time "
                                            "missing, unreadable or negative; left out")
                                 .arg(d.Track + 1)
                                 .arg(scenario.TimeLinePanels[d.Track].Caption)
                                 .arg(d.Section + 1);
        }
        return true;
    }
    std::fputs(("kinetra-cli: " + problem + "\n").toUtf8().constData(), stderr);
    return false;
}
