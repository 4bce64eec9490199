#pragma once
// Console output of Google Benchmark plus a summary of ratios between benchmarks of the
// same run: "ratio <name>: <baseline> / <candidate> = <x>".

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

class TRatioReporter : public benchmark::ConsoleReporter
{
public:
    struct TRatio
    {
        std::string name;
        std::string baseline;
        std::string candidate;
    };

    void ReportRuns(const std::vector<Run>& reports) override
    {
        for (const Run& run : reports) {
            if (!run.error_occurred && run.run_type == Run::RT_Iteration)
                m_times[run.benchmark_name()] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
        ConsoleReporter::ReportRuns(reports);
    }

    // Also prints the time per iteration of every candidate in microseconds.
    void PrintRatios(const std::vector<TRatio>& ratios) const
    {
        std::printf("\nsummary\n");
        for (const TRatio& r : ratios) {
            const auto base = m_times.find(r.baseline);
            const auto cand = m_times.find(r.candidate);
            if (base == m_times.end() || cand == m_times.end())
                continue;
            std::printf("ratio %-32s %10.2f us / %10.2f us = %8.2fx\n", r.name.c_str(),
                        base->second * 1e6, cand->second * 1e6, base->second / cand->second);
        }
    }

private:
    std::map<std::string, double> m_times; // seconds per iteration
};

// The main of a benchmark executable that ends with a ratio summary.
inline int RunWithRatios(int argc, char** argv, const std::vector<TRatioReporter::TRatio>& ratios)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.PrintRatios(ratios);
    return 0;
}
