#include "remote/ConnectionDeadlines.h"

#include <algorithm>

TConnectionDeadlines::TConnectionDeadlines(int64_t limitMs, size_t maxOpen)
    : m_limitMs(limitMs), m_maxOpen(std::max<size_t>(1, maxOpen))
{
}

std::optional<TConnectionDeadlines::TId> TConnectionDeadlines::Opened(TId id, int64_t nowMs)
{
    std::optional<TId> dropped;
    if (m_since.size() >= m_maxOpen) {
        const auto oldest =
            std::min_element(m_since.begin(), m_since.end(),
                             [](const auto& a, const auto& b) { return a.second < b.second; });
        dropped = oldest->first;
        m_since.erase(oldest);
    }
    m_since[id] = nowMs;
    return dropped;
}

void TConnectionDeadlines::Answered(TId id, int64_t nowMs)
{
    const auto found = m_since.find(id);
    if (found != m_since.end())
        found->second = nowMs;
}

void TConnectionDeadlines::Forget(TId id)
{
    m_since.erase(id);
}

std::vector<TConnectionDeadlines::TId> TConnectionDeadlines::Expired(int64_t nowMs)
{
    std::vector<TId> expired;
    for (auto it = m_since.begin(); it != m_since.end();) {
        if (nowMs - it->second >= m_limitMs) {
            expired.push_back(it->first);
            it = m_since.erase(it);
        } else {
            ++it;
        }
    }
    return expired;
}
