#include "artnet/ArtNetSchedule.h"

#include <sys/prctl.h>

IArtNetClock::TTimePoint NextCycleDeadline(IArtNetClock::TTimePoint previous,
                                           std::chrono::nanoseconds interval,
                                           IArtNetClock::TTimePoint now)
{
    const auto next = previous + interval;
    if (next > now)
        return next;
    // now - previous >= interval here, so at least two steps.
    const auto steps = (now - previous) / interval + 1;
    return previous + steps * interval;
}

void ReduceTimerSlack()
{
    ::prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
}
