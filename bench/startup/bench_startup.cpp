// The programs' start as whole processes, each against a bare Qt program started the same
// way in the same run, pair by pair (bare, program, bare, program ...), so a drift of the
// machine's speed moves both:
// - window: `kinetra --no-splash` until its main window is mapped on a private X server
//   (Xvfb, xcb platform, a private home), against a bare Qt Widgets window shown alike;
// - cli_help, cli_validate: `kinetra-cli --help` and `kinetra-cli validate` of the demo
//   scenario until they end, against a bare Qt Core program printing one line.
// Each reports the medians in ms and the median of the pairs' ratios program / bare (the goal
// is 2x or less); the window also counts the shared objects mapped at that moment.
// KINETRA_BENCH_DISPLAY picks the X display number (":N"); without it the server picks one.

#include "PrivateXServer.h"
#include "ProcessRun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

namespace {

constexpr int kWindowPairs = 9;
constexpr int kCliPairs = 21;
constexpr double kRunTimeoutMs = 20'000;

struct TFigures
{
    double bareMs = 0;
    double programMs = 0;
    double ratio = 0;
};
std::map<std::string, TFigures> g_figures;

void report(benchmark::State& state, const std::string& name, const std::vector<double>& bare,
            const std::vector<double>& program)
{
    std::vector<double> ratios;
    for (size_t i = 0; i < bare.size() && i < program.size(); ++i)
        ratios.push_back(program[i] / bare[i]);
    const TFigures figures{Median(bare), Median(program), Median(ratios)};
    g_figures[name] = figures;
    state.counters["bare_ms"] = figures.bareMs;
    state.counters["program_ms"] = figures.programMs;
    state.counters["ratio"] = figures.ratio;
}

// A private home, runtime folder and program copy for the desktop program, which logs beside
// itself and keeps one instance per runtime folder. The runtime folder is in memory, as a
// session's is (/run/user/UID): what the program writes there costs it no disk flush.
struct TDesktopHome
{
    TDesktopHome()
    {
        for (const char* sub : {"home", "config", "data", "bin"})
            QDir(dir.path()).mkpath(QString::fromLatin1(sub));
        QFile::setPermissions(runtime.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::copy(QStringLiteral(KINETRA_PROGRAM), program());
    }
    QString program() const { return dir.filePath(QStringLiteral("bin/kinetra")); }
    std::vector<std::string> environment(const std::string& display) const
    {
        const std::string root = dir.path().toStdString();
        return ChangedEnvironment({"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb", "WAYLAND_DISPLAY",
                                   "HOME=" + root + "/home", "XDG_CONFIG_HOME=" + root + "/config",
                                   "XDG_DATA_HOME=" + root + "/data",
                                   "XDG_RUNTIME_DIR=" + runtime.path().toStdString(),
                                   "KINETRA_PROGRAM_DIR=" KINETRA_FACTORY_DATA});
    }
    QTemporaryDir dir;
    QTemporaryDir runtime{QDir(QStringLiteral("/dev/shm")).exists()
                              ? QStringLiteral("/dev/shm/kinetra-bench-XXXXXX")
                              : QString()};
};

// ms from the start to the wide window mapped, -1 when it never was; the shared objects then.
double timeToWindow(TPrivateXServer& server, const std::vector<std::string>& argv,
                    const std::vector<std::string>& env, int& objects)
{
    server.Forget();
    const double start = SteadyMs();
    const pid_t pid = StartProcess(argv, env);
    if (pid < 0)
        return -1;
    const double mapped = server.WaitForWideWindow(kRunTimeoutMs, [pid] { return IsRunning(pid); });
    objects = mapped > 0 ? SharedObjectCount(pid) : 0;
    StopProcess(pid, 10'000);
    return mapped > 0 ? mapped - start : -1;
}

void BM_WindowMapped(benchmark::State& state)
{
    const char* display = std::getenv("KINETRA_BENCH_DISPLAY");
    TPrivateXServer server(display ? display : "");
    if (!server.IsReady()) {
        state.SkipWithError("no private X server (Xvfb)");
        return;
    }
    TDesktopHome home;
    const std::vector<std::string> env = home.environment(server.Display());
    const std::vector<std::string> program{home.program().toStdString(), "--no-splash"};
    const std::vector<std::string> bare{KINETRA_BARE_WINDOW, "--no-splash"};
    std::vector<double> bareMs, programMs, bareObjects, programObjects;
    for (auto _ : state) {
        int objects = 0;
        // The first pair warms the caches and seeds the program's data folder.
        for (int pair = 0; pair <= kWindowPairs; ++pair) {
            const double b = timeToWindow(server, bare, env, objects);
            const int bObjects = objects;
            const double p = timeToWindow(server, program, env, objects);
            if (b < 0 || p < 0) {
                state.SkipWithError("a window was not mapped");
                return;
            }
            if (pair == 0)
                continue;
            bareMs.push_back(b);
            programMs.push_back(p);
            bareObjects.push_back(bObjects);
            programObjects.push_back(objects);
        }
    }
    report(state, "window", bareMs, programMs);
    state.counters["bare_objects"] = Median(bareObjects);
    state.counters["program_objects"] = Median(programObjects);
}
BENCHMARK(BM_WindowMapped)->Iterations(1)->Unit(benchmark::kMillisecond);

double timeToExit(const std::vector<std::string>& argv, const std::vector<std::string>& env)
{
    const double start = SteadyMs();
    const pid_t pid = StartProcess(argv, env);
    if (pid < 0 || !WaitForExit(pid, kRunTimeoutMs))
        return -1;
    return SteadyMs() - start;
}

void cliAgainstBare(benchmark::State& state, const std::string& name,
                    const std::vector<std::string>& arguments)
{
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    const std::vector<std::string> env =
        ChangedEnvironment({"HOME=" + root, "XDG_CONFIG_HOME=" + root + "/config",
                            "XDG_DATA_HOME=" + root + "/data", "DISPLAY", "WAYLAND_DISPLAY"});
    std::vector<std::string> program{KINETRA_CLI}, bare{KINETRA_BARE_CORE};
    program.insert(program.end(), arguments.begin(), arguments.end());
    bare.insert(bare.end(), arguments.begin(), arguments.end());
    std::vector<double> bareMs, programMs;
    for (auto _ : state) {
        for (int pair = 0; pair <= kCliPairs; ++pair) {
            const double b = timeToExit(bare, env);
            const double p = timeToExit(program, env);
            if (b < 0 || p < 0) {
                state.SkipWithError("a command failed");
                return;
            }
            if (pair == 0)
                continue;
            bareMs.push_back(b);
            programMs.push_back(p);
        }
    }
    report(state, name, bareMs, programMs);
}

void BM_CliHelp(benchmark::State& state)
{
    cliAgainstBare(state, "cli_help", {"--help"});
}
BENCHMARK(BM_CliHelp)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CliValidate(benchmark::State& state)
{
    cliAgainstBare(state, "cli_validate", {"validate", KINETRA_DEMO_SCENARIO});
}
BENCHMARK(BM_CliValidate)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\nsummary (medians; goal: program / bare <= 2)\n");
    for (const auto& [name, f] : g_figures)
        std::printf("ratio %-14s program %8.1f ms / bare %8.1f ms = %5.2fx\n", name.c_str(),
                    f.programMs, f.bareMs, f.ratio);
    return 0;
}
