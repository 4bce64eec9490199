// One DMX frame from n sections of which about 1% are active at any time: the plain pass
// over the whole list against the indexed composer, and the indexed composer under a channel
// map with an entry for every channel against the same without one.

#include "RatioReporter.h"
#include "scenario/ChannelFrameRules.h"
#include "scenario/DmxFrame.h"

#include <algorithm>
#include <optional>
#include <random>

namespace {

constexpr int64_t kActivePercent = 1;

// Sections of equal length spread over a film long enough that ~1% are active at once;
// channels over the whole universe, widths 1-2, eight points, one in ten in copy mode.
TSectionList RandomShow(int count)
{
    std::mt19937 rng(count);
    const int64_t length = 20000;
    const int64_t film = length * 100 / kActivePercent;
    std::uniform_int_distribution<int64_t> start(0, film - length);
    std::uniform_int_distribution<int> channel(1, 511), width(1, 2), value(0, 255), mode(0, 9);
    TSectionList list(count);
    for (TTimeLineSection& s : list) {
        s.StartPosition = start(rng);
        s.EndPosition = s.StartPosition + length;
        s.OriginalLength = mode(rng) == 0 ? 2500 : length;
        s.StretchMode = s.OriginalLength == length ? smStretch : smCopy;
        s.DmxChannel = channel(rng);
        s.DmxChannelWidth = width(rng);
        for (int p = 0; p <= 8; ++p)
            s.PointList.push_back({int32_t(p * s.OriginalLength / 8), value(rng)});
    }
    return list;
}

// Film times of consecutive frames at 40 ms, starting well inside the film.
int64_t FrameTime(int64_t frame)
{
    return 100000 + (frame * 40) % 1000000;
}

void BM_PlainPass(benchmark::State& state)
{
    const TSectionList sections = RandomShow(int(state.range(0)));
    TDmxFrame frame;
    int64_t n = 0;
    for (auto _ : state) {
        ComposeDmxFrame(sections, FrameTime(n++), frame);
        benchmark::DoNotOptimize(frame.data());
    }
}

void BM_Indexed(benchmark::State& state)
{
    const TDmxComposer composer(RandomShow(int(state.range(0))));
    TDmxFrame frame;
    int64_t n = 0;
    for (auto _ : state) {
        composer.Compose(FrameTime(n++), frame);
        benchmark::DoNotOptimize(frame.data());
    }
}

// Every channel mapped: lead times 0-500 ms, rest values, and maxima that cut some values.
TChannelMap FullChannelMap()
{
    std::mt19937 rng(512);
    std::uniform_int_distribution<int> lead(0, 500), rest(0, 40), max(160, 255);
    TChannelMap map;
    for (int c = 1; c <= kDmxChannelCount; ++c)
        map.push_back({c, QStringLiteral("Kanał %1").arg(c), rest(rng), max(rng), lead(rng),
                       c % 2 ? TPauseRule::Hold : TPauseRule::Rest});
    return map;
}

void BM_IndexedMapped(benchmark::State& state)
{
    const TChannelFrameRules rules(FullChannelMap());
    const TDmxComposer composer(RandomShow(int(state.range(0))), &rules);
    TDmxFrame frame;
    int64_t n = 0;
    for (auto _ : state) {
        composer.Compose(FrameTime(n++), frame);
        benchmark::DoNotOptimize(frame.data());
    }
}

// Building the index against sorting the sections' start times (an O(n log n) reference):
// a ratio that stays put from 100k to 1M sections says the build is O(n log n) too.
void BM_BuildIndex(benchmark::State& state)
{
    const TSectionList sections = RandomShow(int(state.range(0)));
    std::optional<TDmxComposer> composer;
    for (auto _ : state) {
        state.PauseTiming(); // copying the list and freeing the last one are not the build
        composer.reset();
        TSectionList copy = sections;
        state.ResumeTiming();
        composer.emplace(std::move(copy));
    }
}

void BM_SortStarts(benchmark::State& state)
{
    const TSectionList sections = RandomShow(int(state.range(0)));
    for (auto _ : state) {
        std::vector<int64_t> starts;
        starts.reserve(sections.size());
        for (const TTimeLineSection& s : sections)
            starts.push_back(s.StartPosition);
        std::sort(starts.begin(), starts.end());
        benchmark::DoNotOptimize(starts.data());
    }
}

BENCHMARK(BM_BuildIndex)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortStarts)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainPass)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Indexed)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IndexedMapped)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWithRatios(
        argc, argv,
        {{"compose plain/indexed 1k", "BM_PlainPass/1000", "BM_Indexed/1000"},
         {"compose plain/indexed 10k", "BM_PlainPass/10000", "BM_Indexed/10000"},
         {"compose plain/indexed 100k", "BM_PlainPass/100000", "BM_Indexed/100000"},
         {"mapped/unmapped 1k (goal <= 1.10)", "BM_IndexedMapped/1000", "BM_Indexed/1000"},
         {"mapped/unmapped 10k (goal <= 1.10)", "BM_IndexedMapped/10000", "BM_Indexed/10000"},
         {"mapped/unmapped 100k (goal <= 1.10)", "BM_IndexedMapped/100000", "BM_Indexed/100000"},
         {"sort/build index 100k", "BM_SortStarts/100000", "BM_BuildIndex/100000"},
         {"sort/build index 1M", "BM_SortStarts/1000000", "BM_BuildIndex/1000000"}});
}
