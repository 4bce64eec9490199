// Memory of `kinetra-cli play --headless` holding a 100k-section scenario, beside the same
// show with 10 sections, in the same run. The resident size of the running show is sampled
// every 20 ms; rss_mb is its largest value once the film plays (the second half of the run),
// peak_mb the process's high-water mark, file_mb the scenario file's size.

#include "../../tests/e2e/ArtDmxCapture.h"
#include "../scenario/LargeScenario.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

// The fields of /proc/<pid>/status in kB.
std::map<std::string, long> StatusKb(pid_t pid)
{
    std::map<std::string, long> fields;
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return fields;
    for (const QByteArray& line : status.readAll().split('\n')) {
        const int colon = line.indexOf(':');
        if (colon > 0 && line.endsWith(" kB"))
            fields[line.left(colon).toStdString()] =
                line.mid(colon + 1).chopped(3).trimmed().toLong();
    }
    return fields;
}

struct TMemory
{
    double rssMb = 0;
    double peakMb = 0;
    double fileMb = 0;
};

TMemory PlayAndSample(int sections)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("memory.scr"));
    QFile file(path);
    TMemory m;
    if (file.open(QIODevice::WriteOnly)) {
        m.fileMb = file.write(LargeScenario(QString::fromUtf8(KINETRA_LAG_FILM), sections)) / 1e6;
        file.close();
    }
    const uint16_t port = static_cast<uint16_t>(43000 + getpid() % 20000);
    TArtDmxCapture capture("127.0.0.2", port); // the frames must go somewhere real
    const std::string scenario = path.toStdString(), portText = std::to_string(port);
    std::vector<const char*> argv{KINETRA_CLI,      "play",       scenario.c_str(), "--dest",
                                  "127.0.0.2",      "--bind",     "127.0.0.1",      "--port",
                                  portText.c_str(), "--headless", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, KINETRA_CLI, &actions, nullptr,
                                    const_cast<char* const*>(argv.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return m;
    const double start = SteadyMs();
    std::vector<std::pair<double, long>> samples; // ms since start, VmRSS kB
    long peakKb = 0;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        const auto fields = StatusKb(pid);
        if (fields.count("VmRSS"))
            samples.emplace_back(SteadyMs() - start, fields.at("VmRSS"));
        if (fields.count("VmHWM"))
            peakKb = std::max(peakKb, fields.at("VmHWM"));
        capture.Poll();
        if (SteadyMs() - start > 60'000) { // bounded, whatever happens
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        usleep(20'000);
    }
    long rssKb = 0;
    for (const auto& [ms, kb] : samples)
        if (!samples.empty() && ms >= samples.back().first / 2)
            rssKb = std::max(rssKb, kb);
    m.rssMb = rssKb / 1024.0;
    m.peakMb = peakKb / 1024.0;
    return m;
}

TMemory g_small;

void BM_PlayMemory(benchmark::State& state)
{
    const int sections = static_cast<int>(state.range(0));
    TMemory m;
    for (auto _ : state)
        m = PlayAndSample(sections);
    if (sections <= 10)
        g_small = m;
    state.counters["rss_mb"] = m.rssMb;
    state.counters["peak_mb"] = m.peakMb;
    state.counters["file_mb"] = m.fileMb;
    if (g_small.rssMb > 0 && sections > 10)
        state.counters["rss_over_10_sections"] = m.rssMb / g_small.rssMb;
}
BENCHMARK(BM_PlayMemory)->Arg(10)->Arg(100000)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
