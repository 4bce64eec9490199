// Output cadence of the Art-Net engine: lateness of each send against the schedule of the
// first (start + k * interval) and frames delivered over the run, beside a naive
// sleep_for(interval) loop and bare condition-variable waits on the same deadlines (the
// platform's floor) measured in the same run. Bounded: 1,000 cycles per case.

#include "CadenceRun.h"

#include <QCoreApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int kCycles = 1000;

void Cadence(benchmark::State& state, int intervalMs, TCadenceLoad load)
{
    TCadenceResult r;
    for (auto _ : state)
        r = RunCadence(std::chrono::milliseconds(intervalMs), kCycles, load);
    state.counters["p50_us"] = r.engine.p50Us;
    state.counters["p99_us"] = r.engine.p99Us;
    state.counters["max_us"] = r.engine.maxUs;
    state.counters["delivered"] = static_cast<double>(r.engine.delivered);
    state.counters["expected"] = static_cast<double>(r.engine.expected);
    state.counters["naive_p50_us"] = r.naive.p50Us;
    state.counters["naive_p99_us"] = r.naive.p99Us;
    state.counters["naive_max_us"] = r.naive.maxUs;
    state.counters["naive_delivered"] = static_cast<double>(r.naive.delivered);
    state.counters["floor_p50_us"] = r.floor.p50Us;
    state.counters["floor_p99_us"] = r.floor.p99Us;
    // How many times later the naive loop's p99 send is than the engine's, and how close the
    // engine comes to bare wake-ups on the same deadlines.
    state.counters["p99_naive/engine"] = r.naive.p99Us / std::max(1.0, r.engine.p99Us);
    state.counters["p99_engine/floor"] = r.engine.p99Us / std::max(1.0, r.floor.p99Us);
    if (load == TCadenceLoad::Flood) {
        state.counters["flood_sent"] = static_cast<double>(r.floodSent);
        state.counters["triggers"] = static_cast<double>(r.triggers);
    }
}

// Discovery on, 64 fake nodes answering and every frame unicast to each, against the engine
// alone (its single destination) run just before: the p99 lateness of a frame's last datagram
// over that of the lone frame.
void CadenceWithDiscovery(benchmark::State& state, int intervalMs)
{
    TCadenceResult alone;
    TCadenceResult discovery;
    for (auto _ : state) {
        alone = RunCadence(std::chrono::milliseconds(intervalMs), kCycles, TCadenceLoad::Idle);
        discovery =
            RunCadence(std::chrono::milliseconds(intervalMs), kCycles, TCadenceLoad::Discovery);
    }
    state.counters["alone_p99_us"] = alone.engine.p99Us;
    state.counters["p99_us"] = discovery.engine.p99Us;
    state.counters["p50_us"] = discovery.engine.p50Us;
    state.counters["max_us"] = discovery.engine.maxUs;
    state.counters["delivered"] = static_cast<double>(discovery.engine.delivered);
    state.counters["expected"] = static_cast<double>(discovery.engine.expected);
    state.counters["node_replies"] = static_cast<double>(discovery.nodeReplies);
    const double ratio = discovery.engine.p99Us / std::max(1.0, alone.engine.p99Us);
    state.counters["p99_discovery/alone"] = ratio;
    std::printf("ratio p99 discovery with 64 nodes / engine alone (%d ms): %.3f (%s 1.10)\n",
                intervalMs, ratio, ratio <= 1.10 ? "within" : "beyond");
}

BENCHMARK_CAPTURE(CadenceWithDiscovery, 10ms_discovery_64_nodes, 10)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Cadence, 10ms_idle, 10, TCadenceLoad::Idle)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Cadence, 10ms_busy_core, 10, TCadenceLoad::BusyCore)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Cadence, 10ms_input_flood, 10, TCadenceLoad::Flood)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Cadence, 100ms_idle, 100, TCadenceLoad::Idle)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv); // the engine hands datagrams to this thread
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
