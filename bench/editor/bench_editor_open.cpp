// Opening a 100k-section scenario in the editor against reading it headless, each in a
// process of its own so that the resident sizes are theirs alone: "read" reads the file as
// the headless show does; "editor" opens it in the editor window (offscreen, a scripted
// preview in place of the film) and paints the window once. Each child prints its time and
// its resident size (now and at most), for the large scenario and for one of 10 sections
// (what the program takes without the scenario), and with a display also the editor with its
// real preview playing the demo film and sought through it, its resident size split into
// anonymous memory and mapped files; the parent prints them beside the goals: the
// editor in <= 2x the read time plus one paint, with <= 1.5x the headless resident size.
//   bench_editor_open [sections]

#include "../scenario/LargeScenario.h"
#include "ChildOutput.h"
#include "SelfFigures.h"
#include "video/ScriptedPlayer.h"

#include "editor/gui/EditorWnd.h"
#include "scenario/ScenarioFile.h"
#include "timeline/gui/TimeLineTimer.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

void Report(const char* what, double ms, double paintMs)
{
    std::printf("%s %.1f %.1f %.1f %.1f %.1f %.1f\n", what, ms, paintMs,
                StatusKb("VmRSS:") / 1024.0, StatusKb("VmHWM:") / 1024.0,
                StatusKb("RssAnon:") / 1024.0, StatusKb("RssFile:") / 1024.0);
}

int ReadChild(const QString& file)
{
    const double t0 = NowMs();
    TScenario scenario;
    ReadScenario(file, scenario);
    Report("read", NowMs() - t0, 0);
    return scenario.TimeLinePanels.empty() ? 1 : 0;
}

// withFilm: the real preview (libmpv on the display) plays the scenario's film, and the
// sizes are taken once it has run a while.
int EditorChild(int argc, char** argv, const QString& file, bool withFilm)
{
    if (!withFilm)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TEditorEnvironment environment;
    if (!withFilm)
        environment.CreatePreview = [](QWidget* parent) {
            TEditorPreview preview;
            preview.Player = std::make_unique<TScriptedPlayer>();
            preview.View = new QWidget(parent);
            return preview;
        };
    TwndEditor editor(environment);
    editor.resize(1600, 1000);
    editor.show();
    QApplication::processEvents();
    const double t0 = NowMs();
    editor.LoadScenario(file);
    const double loaded = NowMs();
    QImage image(editor.size(), QImage::Format_ARGB32_Premultiplied);
    editor.render(&image);
    const double painted = NowMs();
    if (withFilm) {
        // The film opens (the sound lane reads its peaks meanwhile), plays a while and is
        // sought to a few places, as an author goes through it.
        const auto runFor = [](double ms) {
            for (const double end = NowMs() + ms; NowMs() < end;)
                QApplication::processEvents(QEventLoop::AllEvents, 50);
        };
        for (const double end = NowMs() + 10000; editor.Ruler()->TimeMax() <= 0 && NowMs() < end;)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        editor.Session().Transport().Start();
        runFor(2000);
        for (const int64_t time : {10000, 30000, 50000, 20000}) {
            editor.Session().Transport().Seek(time);
            runFor(300);
        }
    }
    Report(withFilm ? "film" : "editor", painted - t0, painted - loaded);
    editor.Session().Document().Load(QString()); // nothing to ask when it closes
    return 0;
}

struct TChild
{
    double ms = 0, paintMs = 0, rssMb = 0, peakMb = 0, anonMb = 0, fileMb = 0;
};

TChild Run(const char* self, const char* mode, const std::string& file)
{
    TChild child;
    const std::string out = RunChild(self, {mode, file});
    const size_t at = out.find(mode);
    if (at != std::string::npos)
        std::sscanf(out.c_str() + at + std::strlen(mode), "%lf %lf %lf %lf %lf %lf", &child.ms,
                    &child.paintMs, &child.rssMb, &child.peakMb, &child.anonMb, &child.fileMb);
    return child;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "read")
        return ReadChild(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && std::string(argv[1]) == "editor")
        return EditorChild(argc, argv, QString::fromLocal8Bit(argv[2]), false);
    if (argc == 3 && std::string(argv[1]) == "film")
        return EditorChild(argc, argv, QString::fromLocal8Bit(argv[2]), true);

    const int sections = argc > 1 ? std::atoi(argv[1]) : 100000;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.scr"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(LargeScenario(QStringLiteral(KINETRA_DEMO_FILM), sections));
    file.close();
    const QString smallPath = dir.filePath(QStringLiteral("small.scr"));
    QFile small(smallPath);
    if (!small.open(QIODevice::WriteOnly))
        return 1;
    small.write(LargeScenario(QStringLiteral(KINETRA_DEMO_FILM), 10));
    small.close();
    const std::string name = path.toStdString();
    std::printf("%d sections, %.1f MB file\n", sections, QFile(path).size() / 1e6);
    const TChild read = Run(argv[0], "read", name);
    const TChild editor = Run(argv[0], "editor", name);
    const TChild smallRead = Run(argv[0], "read", smallPath.toStdString());
    const TChild smallEditor = Run(argv[0], "editor", smallPath.toStdString());
    std::printf("headless read: %8.1f ms, resident %6.1f MB (at most %6.1f MB)\n", read.ms,
                read.rssMb, read.peakMb);
    std::printf("editor open:   %8.1f ms (of it the paint %.1f ms), resident %6.1f MB (at most "
                "%6.1f MB)\n",
                editor.ms, editor.paintMs, editor.rssMb, editor.peakMb);
    std::printf("the scenario's own share (against 10 sections): read %.1f MB, editor %.1f MB\n",
                read.rssMb - smallRead.rssMb, editor.rssMb - smallEditor.rssMb);
    if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
        const TChild film = Run(argv[0], "film", name);
        std::printf("editor with the libmpv preview playing its film: resident %.1f MB (at most "
                    "%.1f MB); of it %.1f MB anonymous and %.1f MB of mapped files (libraries, "
                    "with the software OpenGL of a display without a GPU)\n",
                    film.rssMb, film.peakMb, film.anonMb, film.fileMb);
    }
    const double timeGoal = 2 * read.ms + editor.paintMs;
    std::printf("time:   %.1f ms against 2 x read + paint = %.1f ms (%s)\n", editor.ms, timeGoal,
                editor.ms <= timeGoal ? "met" : "missed");
    std::printf("memory: %.1f MB against 1.5 x headless = %.1f MB (%s)\n", editor.rssMb,
                1.5 * read.rssMb, editor.rssMb <= 1.5 * read.rssMb ? "met" : "missed");
    return 0;
}
