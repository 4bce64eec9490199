#pragma once
// Console output of Google Benchmark plus a summary of ratios between benchmarks of the
// same run: "ratio <name>: <baseline> / <candidate> = <x>", from the medians of a benchmark
// run with repetitions.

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

    // With repetitions the median of them counts, else the (last) run.
    void ReportRuns(const std::vector<Run>& reports) override
    {
        for (const Run& run : reports) {
            if (run.error_occurred)
                continue;
            const double seconds =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            benchmark::BenchmarkName plain = run.run_name; // without "/repeats:7"
            plain.repetitions.clear();
            const std::string name = plain.str();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                m_medians[name] = seconds;
            else if (run.run_type == Run::RT_Iteration)
                m_times[name] = seconds;
        }
        ConsoleReporter::ReportRuns(reports);
    }

    // Also prints the time per iteration of every candidate in microseconds.
    void PrintRatios(const std::vector<TRatio>& ratios) const
    {
        std::printf("\nsummary\n");
        for (const TRatio& r : ratios) {
            const double* base = timeOf(r.baseline);
            const double* cand = timeOf(r.candidate);
            if (!base || !cand)
                continue;
            std::printf("ratio %-32s %10.2f us / %10.2f us = %8.2fx\n", r.name.c_str(), *base * 1e6,
                        *cand * 1e6, *base / *cand);
        }
    }

private:
    const double* timeOf(const std::string& name) const
    {
        for (const auto* times : {&m_medians, &m_times}) {
            const auto found = times->find(name);
            if (found != times->end())
                return &found->second;
        }
        return nullptr;
    }

    std::map<std::string, double> m_times;   // seconds per iteration
    std::map<std::string, double> m_medians; // of the repetitions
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
