#include "timecode/TimecodeSource.h"

#include <algorithm>
#include <utility>

TTimecodeQueue::TTimecodeQueue(size_t capacity) : m_capacity(std::max<size_t>(capacity, 1))
{
    m_values.reserve(m_capacity);
}

void TTimecodeQueue::Push(TTimedTimecode value)
{
    std::lock_guard guard(m_lock);
    if (m_values.size() < m_capacity) {
        m_values.push_back(std::move(value));
        return;
    }
    m_values[m_head] = std::move(value); // the oldest gives way
    m_head = (m_head + 1) % m_capacity;
    ++m_lost;
}

std::vector<TTimedTimecode> TTimecodeQueue::TakeAll()
{
    // The next buffer is made outside the lock, so a push never waits for an allocation.
    std::vector<TTimedTimecode> taken;
    taken.reserve(m_capacity);
    size_t head = 0;
    {
        std::lock_guard guard(m_lock);
        taken.swap(m_values);
        head = std::exchange(m_head, 0);
    }
    std::rotate(taken.begin(), taken.begin() + std::ptrdiff_t(head), taken.end());
    return taken;
}

uint64_t TTimecodeQueue::TakeLost()
{
    std::lock_guard guard(m_lock);
    return std::exchange(m_lost, 0);
}
