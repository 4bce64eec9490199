#pragma once
// The worker's cycle deadlines: a grid start + k * interval on the monotonic clock. Each
// deadline follows from the one before, never from when a cycle happened to wake, so the
// wake-up jitter never adds up to drift. A cycle that ends after the next deadline has
// already passed (the worker was stalled, or the cycle took longer than the interval) skips
// the missed deadlines and waits for the next one still ahead, on the same grid: no burst of
// cycles to catch up.

#include "artnet/ArtNetClock.h"

#include <chrono>

// The first of previous + k * interval (k >= 1) later than now. interval > 0; a changed
// interval starts its grid at previous.
IArtNetClock::TTimePoint NextCycleDeadline(IArtNetClock::TTimePoint previous,
                                           std::chrono::nanoseconds interval,
                                           IArtNetClock::TTimePoint now);

// The timer slack of the calling thread down to 1 ns: the default 50 us would be added to
// every wake-up of a thread that keeps deadlines to the microsecond. It is per thread, so
// only the thread that calls this is affected.
void ReduceTimerSlack();
