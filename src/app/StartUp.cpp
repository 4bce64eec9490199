#include "app/StartUp.h"

#include "core/FileName.h"

#include <QFileInfo>

QString InitialRootKey(const QString& programPath)
{
    const QString name = QFileInfo(programPath).fileName().section(QLatin1Char('.'), 0, 0);
    return QStringLiteral("Software\\Brevon\\") + name.left(1) + name.mid(1).toLower();
}

bool SkipSplashPause(const QStringList& arguments, const QString& noSplashVariable)
{
    return arguments.contains(QStringLiteral("--no-splash")) ||
           noSplashVariable == QStringLiteral("1");
}

const char* const kProgramHelp =
    "usage: kinetra [--no-splash] [FILE.scr]\n"
    "Runs film shows with synchronised DMX effects sent over Art-Net. The work screen opens\n"
    "full screen; the application menu opens, edits and plays scenarios.\n"
    "  FILE.scr      open this scenario for projection at start, as the menu's \"Odtwórz\"\n"
    "                does: the film waits on its monitor for Start in the player window\n"
    "  --no-splash   no splash screen and no pause (also KINETRA_NO_SPLASH=1)\n"
    "  -h, --help    this text\n"
    "  -V, --version the version\n"
    "Settings: $XDG_CONFIG_HOME/Brevon/Kinetra.reg; working files and, when installed, the\n"
    "logs: $XDG_DATA_HOME/Brevon/Kinetra/. The show's tools without a desktop: kinetra-cli.\n";

std::optional<QString> InformationRequested(const QStringList& arguments)
{
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--"))
            break;
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return QString::fromUtf8(kProgramHelp);
        if (argument == QLatin1String("--version") || argument == QLatin1String("-V"))
            return QStringLiteral("kinetra %1\n").arg(QLatin1String(KINETRA_VERSION));
    }
    return std::nullopt;
}

QString ScenarioArgument(const QStringList& arguments)
{
    bool optionsEnded = false;
    for (const QString& argument : arguments.mid(1)) {
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (optionsEnded || !argument.startsWith(QLatin1Char('-'))) {
            return AbsoluteFileName(argument);
        }
    }
    return QString();
}
