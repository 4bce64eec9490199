#pragma once
// The engine's monotonic clock and its waits. The real clock is std::chrono::steady_clock
// with condition-variable waits on absolute deadlines; tests put a clock of their own in its
// place to step the engine's cycles without sleeping.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

class IArtNetClock
{
public:
    using TTimePoint = std::chrono::steady_clock::time_point;

    virtual ~IArtNetClock() = default;
    virtual TTimePoint Now() = 0;
    // Called with lock held (lock guards what wake reads and is the mutex whose holders
    // notify cv). Returns when deadline has passed on this clock or wake() holds, and
    // tells whether wake() held.
    virtual bool WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& cv,
                           TTimePoint deadline, const std::function<bool()>& wake) = 0;
};

class TSteadyArtNetClock : public IArtNetClock
{
public:
    TTimePoint Now() override { return std::chrono::steady_clock::now(); }
    bool WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& cv,
                   TTimePoint deadline, const std::function<bool()>& wake) override
    {
        return cv.wait_until(lock, deadline, wake);
    }
};
