// Painting the timeline: a 1600 px track holding 10 000 sections of a 90-minute film at three
// zoom levels, and the ruler plus the track repainted for every preview frame, against the
// cost of painting an empty track. Each benchmark also reports its 95th percentile per paint.

#include "RatioReporter.h"
#include "timeline/gui/TimeLinePanel.h"
#include "timeline/gui/TimeLineTimer.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <map>
#include <random>
#include <time.h>

namespace {

constexpr int kWidth = 1600;
constexpr int64_t kFilm = 90 * 60000;
constexpr int kSections = 10000;

struct TP95
{
    double wall = 0; // ms, what the operator waits for
    double cpu = 0;  // ms of this thread, without the waits a loaded machine adds
};

std::map<std::string, TP95>& P95s()
{
    static std::map<std::string, TP95> p95;
    return p95;
}

double ThreadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

double Percentile95(std::vector<double>& ms)
{
    std::sort(ms.begin(), ms.end());
    return ms.empty() ? 0 : ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
}

// Sections one after another over the whole film, 8 points each; every tenth repeats a short
// pattern (copy mode) as a strobe does.
TTimeLinePanelData BigTrack()
{
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> value(0, 255), gap(20, 200);
    TTimeLinePanelData data;
    data.Caption = QStringLiteral("Fotele");
    data.Height = 84;
    const int64_t slot = kFilm / kSections;
    for (int i = 0; i < kSections; ++i) {
        TTimeLineSection s;
        s.StartPosition = int64_t(i) * slot;
        s.EndPosition = s.StartPosition + slot - gap(rng);
        s.StretchMode = i % 10 == 0 ? smCopy : smStretch;
        s.OriginalLength = s.StretchMode == smCopy ? 20 : s.EndPosition - s.StartPosition;
        s.EfectName = QStringLiteral("Efekt %1").arg(i);
        s.DmxChannel = 1 + i % 512;
        for (int p = 0; p <= 8; ++p)
            s.PointList.push_back({int32_t(p * s.OriginalLength / 8), value(rng)});
        data.Sections.push_back(s);
    }
    return data;
}

struct TPaintSetup
{
    explicit TPaintSetup(bool empty)
        : image(kWidth, 84, QImage::Format_ARGB32_Premultiplied),
          rulerImage(kWidth, TTimeLineTimer::kHeight, QImage::Format_ARGB32_Premultiplied)
    {
        track.resize(kWidth, 84);
        ruler.resize(kWidth, TTimeLineTimer::kHeight);
        ruler.show();
        ruler.CreateCursor();
        ruler.SetTimeMax(kFilm);
        tracks = {empty ? TTimeLinePanelData{} : BigTrack()};
        tracks[0].Height = 84;
        track.SetSource(&tracks, 0);
    }
    void PaintTrack() { track.render(&image); }
    void PaintRuler() { ruler.render(&rulerImage); }

    TTimeLinePanelDataList tracks; // before the track, which reads it
    TTimeLinePanel track;
    TTimeLineTimer ruler;
    QImage image;
    QImage rulerImage;
};

template <class F> void Measure(benchmark::State& state, const std::string& name, F&& paint)
{
    std::vector<double> wall, cpu;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = ThreadCpuMs();
        paint();
        cpu.push_back(ThreadCpuMs() - c0);
        wall.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count());
    }
    const TP95 p95{Percentile95(wall), Percentile95(cpu)};
    state.counters["p95_ms"] = p95.wall;
    state.counters["p95_cpu_ms"] = p95.cpu;
    P95s()[name] = p95;
}

void BM_EmptyTrack(benchmark::State& state)
{
    TPaintSetup setup(true);
    setup.track.SetRange(0, kFilm);
    Measure(state, "BM_EmptyTrack", [&] { setup.PaintTrack(); });
}

// range(0): the visible span in ms.
void BM_Track(benchmark::State& state)
{
    TPaintSetup setup(false);
    const int64_t span = state.range(0);
    const int64_t from = span >= kFilm ? 0 : kFilm / 2;
    setup.track.SetRange(from, from + span);
    Measure(state, "BM_Track/" + std::to_string(span), [&] { setup.PaintTrack(); });
}

// One preview frame every 40 ms at one minute visible: both widgets get the time, both repaint.
void BM_FrameRepaint(benchmark::State& state)
{
    TPaintSetup setup(false);
    setup.ruler.ZoomOut(); // 360 px per minute
    setup.ruler.SetTimeFrom(kFilm / 2);
    setup.track.SetRange(setup.ruler.TimeFrom(), setup.ruler.TimeTo());
    int64_t t = kFilm / 2;
    Measure(state, "BM_FrameRepaint", [&] {
        t += 40;
        setup.ruler.SetTime(t);
        setup.track.SetRange(setup.ruler.TimeFrom(), setup.ruler.TimeTo());
        setup.track.SetTime(t);
        setup.PaintRuler();
        setup.PaintTrack();
    });
}

BENCHMARK(BM_EmptyTrack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Track)->Arg(kFilm)->Arg(60000)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameRepaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::string base = "BM_EmptyTrack";
    const int result = RunWithRatios(argc, argv,
                                     {{"whole film", base, "BM_Track/5400000"},
                                      {"one minute", base, "BM_Track/60000"},
                                      {"one second", base, "BM_Track/1000"},
                                      {"frame: ruler + track", base, "BM_FrameRepaint"}});
    std::printf("\np95 per paint, wall and thread CPU (goal <= 16 ms)\n");
    const TP95 baseline = P95s()[base];
    for (const auto& [name, p95] : P95s())
        std::printf(
            "p95 %-18s wall %7.3f ms (%5.1fx empty %.3f)  cpu %7.3f ms (%5.1fx empty %.3f)\n",
            name.c_str(), p95.wall, baseline.wall > 0 ? p95.wall / baseline.wall : 0.0,
            baseline.wall, p95.cpu, baseline.cpu > 0 ? p95.cpu / baseline.cpu : 0.0, baseline.cpu);
    return result;
}
