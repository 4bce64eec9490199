#include "artnet/ArtNetSchedule.h"

#include <gtest/gtest.h>
#include <random>

namespace {

using namespace std::chrono_literals;
using TTimePoint = IArtNetClock::TTimePoint;

TTimePoint At(std::chrono::microseconds t)
{
    return TTimePoint(t);
}

TEST(NextCycleDeadline, KeepsTheGridAndSkipsWhatWasMissed)
{
    struct TCase
    {
        const char* what;
        std::chrono::microseconds previous, interval, now, expected;
    };
    const TCase cases[] = {
        {"woke on time", 100ms, 100ms, 100ms, 200ms},
        {"late by less than an interval: the grid holds", 100ms, 100ms, 190ms, 200ms},
        {"the next deadline is now: it has passed, the one after it is next", 100ms, 100ms, 200ms,
         300ms},
        {"just past the next deadline", 100ms, 100ms, 200ms + 1us, 300ms},
        {"stalled over two deadlines: both skipped, no burst", 100ms, 100ms, 350ms, 400ms},
        {"stalled for a long time", 100ms, 100ms, 100'100ms + 5us, 100'200ms},
        {"a changed interval counts from the last deadline", 100ms, 40ms, 101ms, 140ms},
        {"a changed interval after a stall", 100ms, 40ms, 230ms, 260ms},
        {"microsecond interval", 0us, 1us, 10us, 11us},
        {"the clock before the last deadline (a cycle woke early)", 100ms, 10ms, 99ms, 110ms},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(NextCycleDeadline(At(c.previous), c.interval, At(c.now)), At(c.expected))
            << c.what;
}

// Random lateness and random cycle lengths, some far beyond the interval: every deadline
// lies on the grid of the first, is ahead of the moment it was chosen (no cycle starts at
// once to catch up) and is the nearest such grid point (nothing skipped that was still ahead).
TEST(NextCycleDeadline, NeverDriftsNorBurstsUnderRandomStalls)
{
    std::mt19937 random(18);
    std::uniform_int_distribution<int> lateUs(0, 2'000);
    std::bernoulli_distribution stall(0.05);
    std::uniform_int_distribution<int> stallUs(10'000, 95'000);
    const auto interval = 10ms;
    const TTimePoint start = At(0us);
    TTimePoint deadline = start;
    for (int cycle = 0; cycle < 10'000; ++cycle) {
        const auto lateness =
            std::chrono::microseconds(stall(random) ? stallUs(random) : lateUs(random));
        const TTimePoint now = deadline + lateness; // the cycle's end
        const TTimePoint next = NextCycleDeadline(deadline, interval, now);
        ASSERT_EQ((next - start) % interval, 0ns) << "off the grid at cycle " << cycle;
        ASSERT_GT(next, now) << "a burst at cycle " << cycle;
        ASSERT_LE(next - now, interval) << "a deadline skipped that was ahead, cycle " << cycle;
        deadline = next;
    }
}

} // namespace
