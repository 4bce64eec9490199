// Output cadence of the Art-Net engine: lateness of each send against the engine's deadline
// and frames delivered over the run, beside a naive sleep_for(interval) loop and the floor
// (the engine's wait with nothing else to do, on the engine's grid, 0.5 ms after and before
// the engine's deadlines in turn), all in the same run. Bounded: 1,000 cycles per run, a few runs
// per case.

#include "CadenceRun.h"
#include "artnet/ArtNetNodeList.h"

#include <QCoreApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <vector>

namespace {

constexpr int kCycles = 1000;

const char* LoadName(TCadenceLoad load)
{
    switch (load) {
    case TCadenceLoad::Idle:
        return "idle";
    case TCadenceLoad::BusyCore:
        return "busy core";
    case TCadenceLoad::Flood:
        return "input flood";
    case TCadenceLoad::Discovery:
        return "discovery";
    case TCadenceLoad::SpoofFlood:
        return "discovery under forged replies";
    }
    return "";
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// runs runs of cycles each; the counters are the medians over the runs (one run's p99 is its
// tenth latest cycle and moves with whatever else the machine does), with the spread of the
// ratio to the floor beside them, and every run's figures are printed.
double P99(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[std::min(v.size() - 1, v.size() * 99 / 100)];
}

void Cadence(benchmark::State& state, int intervalMs, TCadenceLoad load, int runs, int cycles)
{
    std::vector<TCadenceResult> results;
    for (auto _ : state)
        for (int i = 0; i < runs; ++i)
            results.push_back(RunCadence(std::chrono::milliseconds(intervalMs), cycles, load));
    auto median = [&](auto figure) {
        std::vector<double> values;
        for (const TCadenceResult& r : results)
            values.push_back(figure(r));
        return Median(values);
    };
    std::vector<double> ratios;
    for (size_t i = 0; i < results.size(); ++i) {
        const TCadenceResult& r = results[i];
        ratios.push_back(r.engine.p99Us / std::max(1.0, r.floor.p99Us));
        std::printf(
            "%d ms %s, run %zu: cadence p99 %.0f us, floor p99 %.0f us, ratio %.2f; wake-up "
            "p99 engine %.0f / floor %.0f us; wake-up to send p50 %.0f p99 %.0f us (the send "
            "call p50 %.0f p99 %.0f us); as received, cadence p99 %.0f us\n",
            intervalMs, LoadName(load), i + 1, r.engine.p99Us, r.floor.p99Us, ratios.back(),
            r.engineWake.p99Us, r.floorWake.p99Us, r.engineWork.p50Us, r.engineWork.p99Us,
            r.sendCall.p50Us, r.sendCall.p99Us, r.arrival.p99Us);
    }
    const TCadenceResult& r = results.back();
    state.counters["p50_us"] = median([](auto& x) { return x.engine.p50Us; });
    state.counters["p99_us"] = median([](auto& x) { return x.engine.p99Us; });
    state.counters["max_us"] = median([](auto& x) { return x.engine.maxUs; });
    state.counters["delivered"] = static_cast<double>(r.engine.delivered);
    state.counters["expected"] = static_cast<double>(r.engine.expected);
    state.counters["naive_p50_us"] = median([](auto& x) { return x.naive.p50Us; });
    state.counters["naive_p99_us"] = median([](auto& x) { return x.naive.p99Us; });
    state.counters["naive_max_us"] = median([](auto& x) { return x.naive.maxUs; });
    state.counters["naive_delivered"] = static_cast<double>(r.naive.delivered);
    state.counters["floor_p50_us"] = median([](auto& x) { return x.floor.p50Us; });
    state.counters["floor_p99_us"] = median([](auto& x) { return x.floor.p99Us; });
    state.counters["received_p99_us"] = median([](auto& x) { return x.arrival.p99Us; });
    state.counters["wake_p99_us"] = median([](auto& x) { return x.engineWake.p99Us; });
    state.counters["floor_wake_p99_us"] = median([](auto& x) { return x.floorWake.p99Us; });
    state.counters["wake_to_send_p99_us"] = median([](auto& x) { return x.engineWork.p99Us; });
    // How many times later the naive loop's p99 send is than the engine's, and how close the
    // engine comes to bare waits on the same grid.
    state.counters["p99_naive/engine"] =
        median([](auto& x) { return x.naive.p99Us / std::max(1.0, x.engine.p99Us); });
    // One run's p99 is its tenth latest cycle in a thousand: a handful of stalls of the
    // machine decide it. The p99 over the cycles of every run together is the steadier figure,
    // and the goal's.
    std::vector<double> engineAll;
    std::vector<double> floorAll;
    for (const TCadenceResult& x : results) {
        engineAll.insert(engineAll.end(), x.engineLateUs.begin(), x.engineLateUs.end());
        floorAll.insert(floorAll.end(), x.floorLateUs.begin(), x.floorLateUs.end());
    }
    const double pooled = P99(engineAll) / std::max(1.0, P99(floorAll));
    state.counters["p99_all_us"] = P99(engineAll);
    state.counters["floor_p99_all_us"] = P99(floorAll);
    state.counters["p99_engine/floor_all"] = pooled;
    state.counters["p99_engine/floor"] = Median(ratios);
    state.counters["p99_engine/floor_min"] = *std::min_element(ratios.begin(), ratios.end());
    state.counters["p99_engine/floor_max"] = *std::max_element(ratios.begin(), ratios.end());
    std::printf("%d ms %s: cadence p99 / floor p99 per run: median %.2f, spread %.2f .. %.2f; "
                "over the %zu cycles of the %zu runs: %.0f / %.0f us = %.2f (%s 1.10)\n",
                intervalMs, LoadName(load), Median(ratios),
                *std::min_element(ratios.begin(), ratios.end()),
                *std::max_element(ratios.begin(), ratios.end()), engineAll.size(), results.size(),
                P99(engineAll), P99(floorAll), pooled, pooled <= 1.10 ? "within" : "beyond");
    if (load == TCadenceLoad::Flood) {
        // Every datagram of the flood is one rising edge: each one the kernel delivered must
        // become a trigger, in order; kernel_drop_pct is what never reached the socket.
        long sent = 0, delivered = 0, triggers = 0, outOfOrder = 0, lost = 0;
        for (const TCadenceResult& x : results) {
            sent += x.floodSent;
            delivered += x.received;
            triggers += x.triggers;
            outOfOrder += x.triggersOutOfOrder;
            lost += x.triggersLost;
        }
        state.counters["flood_sent"] = static_cast<double>(sent);
        state.counters["flood_delivered"] = static_cast<double>(delivered);
        state.counters["triggers"] = static_cast<double>(triggers);
        state.counters["triggers_out_of_order"] = static_cast<double>(outOfOrder);
        state.counters["triggers_lost_in_queue"] = static_cast<double>(lost);
        state.counters["kernel_drop_pct"] =
            100.0 * static_cast<double>(sent - delivered) / static_cast<double>(std::max(1L, sent));
        std::printf("flood, %zu runs: sent %ld / delivered %ld / triggers %ld (out of order %ld, "
                    "lost in the queue %ld)\n",
                    results.size(), sent, delivered, triggers, outOfOrder, lost);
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
    const auto median = Median;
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

// Discovery with 64 real nodes, with and without 2,000 forged replies a second (runs taken in
// turn, so both meet the same machine): the p99 cadence of the one over the other, and the
// most datagrams one frame went out in against the node list's bound.
void CadenceUnderSpoofedReplies(benchmark::State& state, int intervalMs)
{
    constexpr int kRuns = 3;
    std::vector<double> quiet;
    std::vector<double> spoofed;
    long maxPerFrame = 0;
    long forged = 0;
    for (auto _ : state) {
        for (int i = 0; i < kRuns; ++i) {
            const auto interval = std::chrono::milliseconds(intervalMs);
            quiet.push_back(RunCadence(interval, kCycles, TCadenceLoad::Discovery).engine.p99Us);
            const TCadenceResult r = RunCadence(interval, kCycles, TCadenceLoad::SpoofFlood);
            spoofed.push_back(r.engine.p99Us);
            maxPerFrame = std::max(maxPerFrame, r.maxDatagramsPerFrame);
            forged += r.spoofedReplies;
        }
    }
    const double ratio = Median(spoofed) / std::max(1.0, Median(quiet));
    state.counters["p99_us"] = Median(quiet);
    state.counters["spoofed_p99_us"] = Median(spoofed);
    state.counters["p99_spoofed/quiet"] = ratio;
    state.counters["max_datagrams_per_frame"] = static_cast<double>(maxPerFrame);
    state.counters["node_limit"] = static_cast<double>(kArtNetNodeLimit);
    state.counters["forged_replies"] = static_cast<double>(forged);
    std::printf("forged replies (%d ms, medians of %d): p99 %.0f / %.0f us = %.3f (%s 1.10); "
                "at most %ld datagrams per frame (bound %zu)\n",
                intervalMs, kRuns, Median(spoofed), Median(quiet), ratio,
                ratio <= 1.10 ? "within" : "beyond", maxPerFrame, kArtNetNodeLimit);
}

BENCHMARK_CAPTURE(CadenceUnderSpoofedReplies, 10ms_discovery_forged_replies, 10)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(CadenceWithDiscovery, 10ms_discovery_64_nodes, 10)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Cadence, 10ms_idle, 10, TCadenceLoad::Idle, 3, kCycles)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Cadence, 10ms_busy_core, 10, TCadenceLoad::BusyCore, 1, kCycles)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Cadence, 10ms_input_flood, 10, TCadenceLoad::Flood, 5, kCycles)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
// The shortest interval: ten times the cycles in the same time, so the p99 rests on a hundred
// cycles of each run rather than ten.
BENCHMARK_CAPTURE(Cadence, 1ms_input_flood, 1, TCadenceLoad::Flood, 3, 10 * kCycles)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Cadence, 100ms_idle, 100, TCadenceLoad::Idle, 1, kCycles)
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
