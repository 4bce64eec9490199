// Output cadence of the Art-Net engine: lateness of each send against the schedule of the
// first (start + k * interval) and frames delivered over the run, beside a naive
// sleep_for(interval) loop and bare condition-variable waits on the same deadlines (the
// platform's floor) measured in the same run. Bounded: 1,000 cycles per case.

#include "CadenceRun.h"

#include <QCoreApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <vector>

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
        // Every datagram of the flood is one rising edge: each one the kernel delivered must
        // become a trigger, in order; kernel_drop_pct is what never reached the socket.
        state.counters["flood_sent"] = static_cast<double>(r.floodSent);
        state.counters["flood_delivered"] = static_cast<double>(r.received);
        state.counters["triggers"] = static_cast<double>(r.triggers);
        state.counters["triggers_out_of_order"] = static_cast<double>(r.triggersOutOfOrder);
        state.counters["triggers_lost_in_queue"] = static_cast<double>(r.triggersLost);
        state.counters["kernel_drop_pct"] = 100.0 * static_cast<double>(r.floodSent - r.received) /
                                            static_cast<double>(std::max(1L, r.floodSent));
        std::printf("flood: sent %ld / delivered %ld / triggers %ld (out of order %ld, lost in "
                    "the queue %ld)\n",
                    r.floodSent, r.received, r.triggers, r.triggersOutOfOrder, r.triggersLost);
    }
}

// Discovery on, 64 fake nodes answering and every frame unicast to each, against a second
// engine with its single destination running beside it in the same run (so both meet the same
// load): the p99 lateness of the cycles (a frame's first datagram) of the one over the other,
// and the p99 time the 64 sends take. Medians of three runs: one run's p99 moves with
// whatever else the machine does.
void CadenceWithDiscovery(benchmark::State& state, int intervalMs)
{
    constexpr int kRuns = 3;
    std::vector<double> alone;
    std::vector<double> discovery;
    std::vector<double> fanOut;
    TCadenceResult last;
    for (auto _ : state) {
        for (int i = 0; i < kRuns; ++i) {
            last =
                RunCadence(std::chrono::milliseconds(intervalMs), kCycles, TCadenceLoad::Discovery);
            alone.push_back(last.alone.p99Us);
            discovery.push_back(last.engine.p99Us);
            fanOut.push_back(last.fanOutP99Us);
        }
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double ratio = median(discovery) / std::max(1.0, median(alone));
    state.counters["alone_p99_us"] = median(alone);
    state.counters["p99_us"] = median(discovery);
    state.counters["delivered"] = static_cast<double>(last.engine.delivered);
    state.counters["expected"] = static_cast<double>(last.engine.expected);
    state.counters["node_replies"] = static_cast<double>(last.nodeReplies);
    state.counters["fan_out_p99_us"] = median(fanOut);
    state.counters["p99_discovery/alone"] = ratio;
    std::printf("ratio p99 discovery with 64 nodes / engine alone (%d ms, medians of %d): %.3f "
                "(%s 1.10)\n",
                intervalMs, kRuns, ratio, ratio <= 1.10 ? "within" : "beyond");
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
