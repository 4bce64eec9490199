#pragma once
// A timecode source as the show takes it: a thread of its own (the LTC reader, the engine's
// receiver) hands each value over with the time its frame began; the show's thread takes
// them when it steps the chase. Handing over never waits for the show: the queue is bounded
// and the oldest value gives way, counted as lost.

#include "timecode/TimecodeChase.h"

#include <chrono>
#include <cstdint>
#include <mutex>
#include <vector>

struct TTimedTimecode
{
    TTimecodeArrival Arrival;
    std::chrono::steady_clock::time_point At;
};

class ITimecodeSource
{
public:
    virtual ~ITimecodeSource() = default;
    // What came since the last call, oldest first; never waits for the source.
    virtual std::vector<TTimedTimecode> TakeTimecode() = 0;
    // Values that gave way in the full queue since the last call.
    virtual uint64_t TakeLost() = 0;
    // What the operator chose: "artnet", "ltc-file:NAME".
    virtual QString Description() const = 0;
};

// The hand-over itself. Thread-safe; each call holds the lock for a few instructions.
class TTimecodeQueue
{
public:
    explicit TTimecodeQueue(size_t capacity = 256); // 0 is taken as 1

    void Push(TTimedTimecode value);
    std::vector<TTimedTimecode> TakeAll();
    uint64_t TakeLost();

private:
    std::mutex m_lock;
    std::vector<TTimedTimecode> m_values;
    size_t m_capacity;
    size_t m_head = 0; // of the oldest, once the queue has filled
    uint64_t m_lost = 0;
};
