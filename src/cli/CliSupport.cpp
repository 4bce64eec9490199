#include "CliSupport.h"

#include "ScenarioFile.h"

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
