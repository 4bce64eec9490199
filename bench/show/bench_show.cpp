// The show as a whole, run as the operator's tool: kinetra-cli play --headless.
// - Film-time-to-wire lag: the film time carried on channels 1-2, received on 127.0.0.2,
//   per film millisecond (see lagPerFilmMs), p50 / p99 / max at 10, 20, 40 and 100 ms
//   intervals, with the film time as reported and with --smooth; and the pace, film time
//   carried per wall-clock time received (1 when the wire keeps pace with the film).
// - CPU: the whole show against plain mpv (no picture, no sound) playing the same film, in
//   the same run; cpu_ratio is show / mpv.

#include "../../tests/e2e/ArtDmxCapture.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kLagFilmMs = 6000;

struct TRun
{
    double cpuMs = 0;
    int status = -1;
};

// Starts the program, polls the capture (if any) until it exits, returns its CPU time.
TRun runProgram(const std::vector<std::string>& args, TArtDmxCapture* capture)
{
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    TRun run;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        return run;
    posix_spawn_file_actions_destroy(&actions);
    rusage usage{};
    const double start = SteadyMs();
    while (true) {
        if (capture)
            capture->Poll();
        else
            usleep(20'000);
        const pid_t done = wait4(pid, &run.status, WNOHANG, &usage);
        if (done == pid)
            break;
        if (SteadyMs() - start > 60'000) { // bounded, whatever happens
            kill(pid, SIGKILL);
            wait4(pid, &run.status, 0, &usage);
            break;
        }
    }
    run.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
                (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
    return run;
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(p * static_cast<double>(values.size() - 1))];
}

std::string writeScenario(QTemporaryDir& dir, const char* film, int lengthMs)
{
    const QString path = dir.filePath(QStringLiteral("bench.scr"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(FilmTimeScenario(QString::fromUtf8(film), lengthMs));
    return path.toStdString();
}

// The wire's lag per film millisecond: for every millisecond m the film passed, how long after
// the film reached m the first frame carrying m or later arrived on 127.0.0.2, waiting for
// the next cycle included. The film reached m at t0 + m, t0 being the earliest start the
// frames allow (the least stale frame counts as on time).
std::vector<double> lagPerFilmMs(const std::vector<TCapturedFrame>& frames)
{
    std::vector<const TCapturedFrame*> carrying;
    for (const TCapturedFrame& f : frames)
        if (f.wide() > 0 && f.wide() < kLagFilmMs)
            carrying.push_back(&f);
    std::vector<double> lags;
    if (carrying.empty())
        return lags;
    double t0 = carrying.front()->ms - carrying.front()->wide();
    for (const TCapturedFrame* f : carrying)
        t0 = std::min(t0, f->ms - f->wide());
    size_t next = 0;
    for (int m = carrying.front()->wide(); m <= carrying.back()->wide(); ++m) {
        while (next < carrying.size() && carrying[next]->wide() < m)
            ++next;
        if (next == carrying.size())
            break;
        lags.push_back(carrying[next]->ms - (t0 + m));
    }
    return lags;
}

// From the first frame carrying a film time to the last.
double filmPerWallMs(const std::vector<TCapturedFrame>& frames)
{
    const auto carrying = [](const TCapturedFrame& f) {
        return f.wide() > 0 && f.wide() < kLagFilmMs;
    };
    const auto first = std::find_if(frames.begin(), frames.end(), carrying);
    const auto last = std::find_if(frames.rbegin(), frames.rend(), carrying);
    if (first == frames.end() || last->ms <= first->ms)
        return 0;
    return (last->wide() - first->wide()) / (last->ms - first->ms);
}

void BM_FilmTimeToWireLag(benchmark::State& state)
{
    const int interval = static_cast<int>(state.range(0));
    const bool smooth = state.range(1) != 0;
    QTemporaryDir dir;
    const std::string scenario = writeScenario(dir, KINETRA_LAG_FILM, kLagFilmMs);
    const uint16_t port = static_cast<uint16_t>(41000 + getpid() % 20000);
    std::vector<double> lags;
    double pace = 0;
    for (auto _ : state) {
        TArtDmxCapture capture("127.0.0.2", port);
        std::vector<std::string> args{KINETRA_CLI,
                                      "play",
                                      scenario,
                                      "--dest",
                                      "127.0.0.2",
                                      "--bind",
                                      "127.0.0.1",
                                      "--port",
                                      std::to_string(port),
                                      "--interval",
                                      std::to_string(interval),
                                      "--headless"};
        if (smooth)
            args.push_back("--smooth");
        runProgram(args, &capture);
        lags = lagPerFilmMs(capture.Frames);
        if (lags.empty()) {
            state.SkipWithError("no film time received");
            return;
        }
        pace = filmPerWallMs(capture.Frames);
    }
    state.counters["lag_p50_ms"] = percentile(lags, 0.50);
    state.counters["lag_p99_ms"] = percentile(lags, 0.99);
    state.counters["lag_max_ms"] = percentile(lags, 1.0);
    state.counters["film_ms"] = static_cast<double>(lags.size());
    state.counters["pace"] = pace;
}
BENCHMARK(BM_FilmTimeToWireLag)
    ->ArgNames({"interval_ms", "smooth"})
    ->ArgsProduct({{10, 20, 40, 100}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

double g_mpvCpuMs = 0;

void BM_CpuPlainMpv(benchmark::State& state)
{
    for (auto _ : state) {
        const TRun run = runProgram({"/usr/bin/mpv", "--no-config", "--vo=null", "--ao=null",
                                     "--really-quiet", KINETRA_CPU_FILM},
                                    nullptr);
        g_mpvCpuMs = run.cpuMs;
    }
    state.counters["cpu_ms"] = g_mpvCpuMs;
}
BENCHMARK(BM_CpuPlainMpv)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CpuPlayHeadless(benchmark::State& state)
{
    QTemporaryDir dir;
    const std::string scenario = writeScenario(dir, KINETRA_CPU_FILM, 10'000);
    const uint16_t port = static_cast<uint16_t>(42000 + getpid() % 20000);
    double cpu = 0;
    for (auto _ : state) {
        TArtDmxCapture capture("127.0.0.2", port); // the frames must go somewhere real
        cpu = runProgram({KINETRA_CLI, "play", scenario, "--dest", "127.0.0.2", "--bind",
                          "127.0.0.1", "--port", std::to_string(port), "--headless"},
                         &capture)
                  .cpuMs;
    }
    state.counters["cpu_ms"] = cpu;
    if (g_mpvCpuMs > 0)
        state.counters["cpu_ratio"] = cpu / g_mpvCpuMs;
}
BENCHMARK(BM_CpuPlayHeadless)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
