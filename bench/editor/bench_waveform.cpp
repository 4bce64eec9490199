// The waveform lane: the peaks of a two-hour AAC track (made by make-long-audio.sh) against
// `ffmpeg -i F -vn -f null -` decoding the same file in the same run; the memory decoding
// takes (the high-water mark over the resident size before it, with the demuxer's index of
// the file, the decoders and the table), each time in a process of its own: cold, where
// FFmpeg's code and tables are paged in too, and warm, after a one-minute track of the same
// kind was decoded (the editor's preview maps the same libraries, but plays no sound, so its
// sound decoder may still be on disk); and painting the lane
// over a 1600 px ruler at zooms from the whole film to a tenth of a second, with its 95th
// percentile per paint. The figures are printed beside their goals at the end.
//   bench_waveform memory <film> <threads> <warm-up film or ->   (one measurement)

#include "ChildOutput.h"
#include "SelfFigures.h"
#include "editor/gui/WaveformLane.h"
#include "media/AudioPeakDecoder.h"
#include "timeline/gui/TimeLineTimer.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <malloc.h>
#include <map>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace {

constexpr int kWidth = 1600;

// Lets VmHWM start again from the present resident size.
void ResetHighWaterMark()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// As the editor's lane asks for.
int DecodeThreads()
{
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 1u, 8u));
}

struct TFigures
{
    double ffmpegMs = 0;
    double peaksMs = 0;
    double tableMb = 0;
    std::map<std::string, double> paintP95;
} g;

std::shared_ptr<const TAudioPeaks> g_peaks;

void BM_FfmpegToNull(benchmark::State& state)
{
    const char* argv[] = {"ffmpeg", "-nostdin", "-v",   "error", "-i",   KINETRA_LONG_AUDIO,
                          "-vn",    "-f",       "null", "-",     nullptr};
    for (auto _ : state) {
        const double t0 = NowMs();
        pid_t pid = 0;
        if (posix_spawnp(&pid, "ffmpeg", nullptr, nullptr, const_cast<char* const*>(argv),
                         environ) != 0) {
            state.SkipWithError("no ffmpeg");
            return;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        g.ffmpegMs = NowMs() - t0;
        state.SetIterationTime(g.ffmpegMs / 1000);
    }
}

void BM_Peaks(benchmark::State& state)
{
    for (auto _ : state) {
        g_peaks.reset();
        const double t0 = NowMs();
        TPeakDecodeProgress progress;
        TPeakDecoded decoded =
            DecodeAudioPeaks(QStringLiteral(KINETRA_LONG_AUDIO), progress, DecodeThreads());
        g.peaksMs = NowMs() - t0;
        state.SetIterationTime(g.peaksMs / 1000);
        if (decoded.Result != TPeakDecodeResult::Ok) {
            state.SkipWithError("decoding failed");
            return;
        }
        g.tableMb = decoded.Peaks.Bytes() / 1048576.0;
        g_peaks = std::make_shared<const TAudioPeaks>(std::move(decoded.Peaks));
    }
    state.counters["table_mb"] = g.tableMb;
}

// The child's one measurement: "memory <peak MB> <of it file-backed MB>".
int MemoryChild(const QString& film, int threads, const QString& warmUp)
{
    if (!warmUp.isEmpty()) {
        TPeakDecodeProgress progress;
        DecodeAudioPeaks(warmUp, progress, threads);
    }
    malloc_trim(0);
    ResetHighWaterMark();
    const long before = StatusKb("VmRSS:");
    const long fileBefore = StatusKb("RssFile:");
    TPeakDecodeProgress progress;
    const TPeakDecoded decoded = DecodeAudioPeaks(film, progress, threads);
    if (decoded.Result != TPeakDecodeResult::Ok)
        return 1;
    std::printf("memory %.2f %.2f\n", (StatusKb("VmHWM:") - before) / 1024.0,
                (StatusKb("RssFile:") - fileBefore) / 1024.0);
    return 0;
}

struct TMemory
{
    double peakMb = 0;
    double fileMb = 0;
};

// The most of a few children.
TMemory MeasureMemory(const char* self, const char* warmUp)
{
    TMemory most;
    for (int run = 0; run < 3; ++run) {
        const std::string out =
            RunChild(self, {"memory", KINETRA_LONG_AUDIO, std::to_string(DecodeThreads()), warmUp});
        TMemory one;
        if (std::sscanf(out.c_str(), "memory %lf %lf", &one.peakMb, &one.fileMb) != 2)
            return {};
        if (one.peakMb > most.peakMb)
            most = one;
    }
    return most;
}

// range(0): ZoomOut presses from the finest scale (10 ms labels at 60 px, 27 ms across the
// lane); 26 presses climb one step of the label ladder, 156 show more than the whole film.
void BM_LanePaint(benchmark::State& state)
{
    if (!g_peaks) {
        state.SkipWithError("no peaks");
        return;
    }
    QWidget host;
    host.resize(kWidth, TTimeLineTimer::kHeight + TWaveformLane::kHeight);
    auto* ruler = new TTimeLineTimer(&host);
    ruler->setGeometry(0, 0, kWidth, TTimeLineTimer::kHeight);
    auto* lane = new TWaveformLane(ruler, &host);
    lane->setGeometry(0, TTimeLineTimer::kHeight, kWidth, TWaveformLane::kHeight);
    host.show();
    ruler->CreateCursor();
    ruler->SetTimeMax(g_peaks->DurationMs());
    for (int i = 0; i < 200; ++i) // down to the finest scale
        ruler->ZoomIn();
    for (int64_t i = 0; i < state.range(0); ++i)
        ruler->ZoomOut();
    const int64_t span = ruler->TimeTo() - ruler->TimeFrom();
    ruler->SetTimeFrom(span >= g_peaks->DurationMs() ? 0 : g_peaks->DurationMs() / 3);
    lane->ShowPeaks(g_peaks);
    QImage image(kWidth, TWaveformLane::kHeight, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> ms;
    for (auto _ : state) {
        const double t0 = NowMs();
        lane->render(&image);
        ms.push_back(NowMs() - t0);
    }
    std::sort(ms.begin(), ms.end());
    const double p95 = ms.empty() ? 0 : ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
    state.counters["p95_ms"] = p95;
    state.counters["span_s"] = span / 1000.0;
    char name[64];
    std::snprintf(name, sizeof name, "span %.3f s", span / 1000.0);
    g.paintP95[name] = p95;
}

BENCHMARK(BM_FfmpegToNull)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Peaks)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LanePaint)->DenseRange(0, 156, 26)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::string(argv[1]) == "memory")
        return MemoryChild(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]),
                           std::string(argv[4]) == "-" ? QString()
                                                       : QString::fromLocal8Bit(argv[4]));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const TMemory cold = MeasureMemory(argv[0], "-");
    const TMemory warm = MeasureMemory(argv[0], KINETRA_SHORT_AUDIO);
    std::printf("\nsummary (last run of each)\n");
    std::printf("peaks %.0f ms / ffmpeg to null %.0f ms = %.3fx (goal <= 0.25x)\n", g.peaksMs,
                g.ffmpegMs, g.ffmpegMs > 0 ? g.peaksMs / g.ffmpegMs : 0.0);
    std::printf("decoding memory, peak over the process before it (most of 3 processes), goal "
                "<= 20 MB:\n");
    std::printf("  warm (FFmpeg's code paged in by a one-minute track): %5.1f MB (%s)\n",
                warm.peakMb, warm.peakMb <= 20 ? "met" : "missed");
    std::printf("  cold (a fresh process):                           %5.1f MB, of it %.1f MB "
                "of FFmpeg's code and tables paged in\n",
                cold.peakMb, cold.fileMb);
    std::printf("  of either, the peak table kept: %.1f MB\n", g.tableMb);
    for (const auto& [name, p95] : g.paintP95)
        std::printf("lane paint p95 %-16s %6.3f ms (goal <= 2 ms)\n", name.c_str(), p95);
    return 0;
}
