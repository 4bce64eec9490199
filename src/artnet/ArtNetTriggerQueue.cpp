#include "artnet/ArtNetTriggerQueue.h"

#include <algorithm>

TArtNetTriggerQueue::TArtNetTriggerQueue(size_t capacity) : m_ring(std::max<size_t>(capacity, 1)) {}

TArtNetTriggerQueue::TPushResult TArtNetTriggerQueue::Push(const TArtNetTrigger& trigger)
{
    std::lock_guard guard(m_lock);
    TPushResult result;
    result.LostEpisode = m_lostEnded;
    m_lostEnded = 0;
    if (m_count == m_ring.size()) {
        m_head = (m_head + 1) % m_ring.size(); // the oldest gives way
        --m_count;
        ++m_lostOpen;
        ++m_lostTotal;
    }
    m_ring[(m_head + m_count) % m_ring.size()] = trigger;
    ++m_count;
    result.WakeReader = !m_readerAwake;
    m_readerAwake = true;
    return result;
}

std::optional<TArtNetTrigger> TArtNetTriggerQueue::Pop()
{
    std::lock_guard guard(m_lock);
    m_lostEnded += m_lostOpen; // the reader is back: the episode is over
    m_lostOpen = 0;
    if (m_count == 0) {
        m_readerAwake = false;
        return std::nullopt;
    }
    const TArtNetTrigger trigger = m_ring[m_head];
    m_head = (m_head + 1) % m_ring.size();
    --m_count;
    return trigger;
}

uint64_t TArtNetTriggerQueue::TakeUnreportedLosses()
{
    std::lock_guard guard(m_lock);
    const uint64_t lost = m_lostEnded + m_lostOpen;
    m_lostEnded = m_lostOpen = 0;
    return lost;
}

uint64_t TArtNetTriggerQueue::LostTotal() const
{
    std::lock_guard guard(m_lock);
    return m_lostTotal;
}
