#pragma once
// The triggers the receiving thread found, waiting for the main thread: a bounded queue in
// arrival order. Pushing never waits for the reader: when the queue is full the oldest
// trigger gives way and is counted as lost. Losses come in episodes (the reader stalled); an
// episode ends when the reader next takes from the queue, and the first push after that
// reports the episode's count once, so the writer can log it in one line. Thread-safe; each
// operation holds the lock for a few instructions.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

struct TArtNetTrigger
{
    int Universe = 0; // as received (SubUni + 256 * Net)
    int Channel = 0;  // 1-based
    bool operator==(const TArtNetTrigger&) const = default;
};

class TArtNetTriggerQueue
{
public:
    explicit TArtNetTriggerQueue(size_t capacity); // 0 is taken as 1

    struct TPushResult
    {
        bool WakeReader = false;  // the reader was idle: tell it there is work
        uint64_t LostEpisode = 0; // triggers lost in an episode that ended since the last push
    };
    TPushResult Push(const TArtNetTrigger& trigger);
    // The oldest trigger; empty when there is none, and then the reader counts as idle until
    // the next push wakes it.
    std::optional<TArtNetTrigger> Pop();
    // Every loss not reported by a push yet (for the last line when reception ends).
    uint64_t TakeUnreportedLosses();
    uint64_t LostTotal() const;

private:
    mutable std::mutex m_lock;
    std::vector<TArtNetTrigger> m_ring;
    size_t m_head = 0; // index of the oldest
    size_t m_count = 0;
    bool m_readerAwake = false;
    uint64_t m_lostOpen = 0;  // losses since the reader last took a trigger
    uint64_t m_lostEnded = 0; // losses of an ended episode, not reported yet
    uint64_t m_lostTotal = 0;
};
