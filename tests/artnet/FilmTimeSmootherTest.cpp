// Film time between frames: the last report advanced by the monotonic clock, at most one
// frame ahead, never backwards, holding while no report comes.

#include "artnet/FilmTimeSmoother.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct TStep
{
    int64_t atMs;     // clock time of the step
    int64_t report;   // film time reported at atMs; -1 none
    int64_t expected; // the estimate at atMs, after the report
};

struct TCase
{
    const char* name;
    std::vector<TStep> steps;
};

TEST(FilmTimeSmoother, AdvancesBetweenFramesAtMostOneFrameNeverBack)
{
    const TCase cases[] = {
        {"25 fps read every 10 ms",
         {{0, 1000, 1000}, {10, -1, 1010}, {20, -1, 1020}, {40, 1040, 1040}, {50, -1, 1050}}},
        {"a stalled film holds one frame past its last report",
         {{0, 1000, 1000}, {40, 1040, 1040}, {70, -1, 1070}, {90, -1, 1080}, {500, -1, 1080}}},
        {"a late frame does not pull the output back",
         {{0, 1000, 1000}, {40, 1040, 1040}, {75, -1, 1075}, {85, 1070, 1075}, {95, -1, 1080}}},
        {"a seek backwards is followed",
         {{0, 5000, 5000}, {40, 5040, 5040}, {50, 200, 200}, {60, -1, 210}}},
        {"a jump forwards is taken, the frame length kept",
         {{0, 1000, 1000}, {40, 1040, 1040}, {50, 9000, 9000}, {200, -1, 9040}}},
        {"the clock before a report gives the report itself", {{100, 1000, 1000}, {100, -1, 1000}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TFilmTimeSmoother smoother;
        const TFilmTimeSmoother::TTimePoint origin{std::chrono::seconds(100)};
        for (const TStep& step : c.steps) {
            const auto now = origin + std::chrono::milliseconds(step.atMs);
            if (step.report >= 0)
                smoother.Report(step.report, now);
            EXPECT_EQ(smoother.Estimate(now), step.expected) << "at " << step.atMs << " ms";
        }
    }
}

TEST(FilmTimeSmoother, ResetStartsAtZero)
{
    TFilmTimeSmoother smoother;
    const TFilmTimeSmoother::TTimePoint t{std::chrono::seconds(5)};
    smoother.Report(3000, t);
    EXPECT_EQ(smoother.Estimate(t + std::chrono::milliseconds(20)), 3020);
    smoother.Reset();
    EXPECT_EQ(smoother.Estimate(t + std::chrono::milliseconds(30)), 0);
}

} // namespace
