#include "cli/CliSupport.h"

#include "scenario/ScenarioFile.h"

#include <QFileInfo>
#include <cstdio>

void PrintText(const QString& text)
{
    std::fputs(text.toUtf8().constData(), stdout);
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

bool LoadScenario(const QString& fileName, TScenario& scenario)
{
    QString problem;
    if (!QFileInfo::exists(fileName))
        problem = QStringLiteral("no such file: %1").arg(fileName);
    else if (!ReadScenario(fileName, scenario))
        problem = QStringLiteral("cannot read the scenario %1").arg(fileName);
    if (problem.isEmpty())
        return true;
    std::fputs(("kinetra-cli: " + problem + "\n").toUtf8().constData(), stderr);
    return false;
}
