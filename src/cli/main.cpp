// kinetra-cli: the program's file tools for operators and scripts. Each subcommand lives in
// its own files with a run function and its own --help; adding one is one line below.

#include "cli/CliMessages.h"
#include "cli/CliSupport.h"
#include "cli/ExportCommand.h"
#include "cli/FrameCommand.h"
#include "cli/MonitorCommand.h"
#include "cli/NodesCommand.h"
#include "cli/PlayCommand.h"
#include "cli/ReportCommand.h"
#include "cli/SendCommand.h"
#include "cli/TimecodeCommand.h"
#include "cli/ValidateCommand.h"

#include "core/FileName.h"

#include <QCoreApplication>
#include <QStringList>
#include <clocale>
#include <csignal>
#include <cstdio>

namespace {

struct TSubcommand
{
    const char* name;
    const char* summary;
    int (*run)(const QStringList& args);
};

const TSubcommand kSubcommands[] = {
    {"validate", "check a scenario file and list what will not play as expected", runValidate},
    {"frame", "print the 512 DMX channel values at one film time", runFrame},
    {"export", "write the channel values over film time as CSV", runExport},
    {"monitor", "show the ArtDmx frames that arrive on a port", runMonitor},
    {"send", "send ArtDmx frames, for testing triggers and devices", runSend},
    {"nodes", "list the Art-Net nodes that answer a poll", runNodes},
    {"timecode", "print received ArtTimeCode or a file's LTC, or send ArtTimeCode", runTimecode},
    {"play", "run a show: the film, and the effects over Art-Net following it", runPlay},
    {"report", "list the shows of the show journal, with totals", runReport},
};

QString usage()
{
    QString text = QStringLiteral("usage: kinetra-cli COMMAND [ARGUMENTS]\n\ncommands:\n");
    for (const TSubcommand& command : kSubcommands)
        text += QStringLiteral("  %1  %2\n")
                    .arg(QLatin1String(command.name), -10)
                    .arg(QString::fromUtf8(command.summary));
    text += QStringLiteral("\n'kinetra-cli COMMAND --help' (or -h) describes one command;\n"
                           "'kinetra-cli --version' (or -V) names the version.\n"
                           "Times are typed as milliseconds or as [hh:]mm:ss[.mmm].\n"
                           "Exit codes: 0 done, 1 input unreadable, 2 bad arguments.\n");
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    // A closed pipe is an ordinary write error, reported as every other one.
    std::signal(SIGPIPE, SIG_IGN);
    KeepStandardStreamsTaken();
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    TCliMessagePresenter presenter;
    SetMessagePresenter(&presenter);
    // The arguments' own bytes: QCoreApplication::arguments() would replace those of a file
    // name that is not UTF-8, and that file could not be opened then.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << DecodeFileName(argv[i]);
    if (args.isEmpty())
        return UsageError(QStringLiteral("no command given"), usage());
    const QString& name = args.front();
    if (name == QLatin1String("--help") || name == QLatin1String("-h") ||
        name == QLatin1String("help"))
        return EndOutput(ShowHelp(usage()));
    if (name == QLatin1String("--version") || name == QLatin1String("-V")) {
        PrintLine(QStringLiteral("kinetra-cli %1").arg(QLatin1String(KINETRA_VERSION)));
        return EndOutput(kExitOk);
    }
    for (const TSubcommand& command : kSubcommands) {
        if (name == QLatin1String(command.name))
            return EndOutput(command.run(args.mid(1)));
    }
    return UsageError(QStringLiteral("unknown command %1").arg(name), usage());
}
