#include "artnet/ArtPollResponder.h"

#include <algorithm>

bool TArtPollResponder::Allow(TTimePoint now)
{
    if (m_started) {
        const double seconds = std::chrono::duration<double>(now - m_last).count();
        m_tokens = std::min(kBurst, m_tokens + std::max(0.0, seconds) * kPerSecond);
    }
    m_started = true;
    m_last = now;
    if (m_tokens < 1)
        return false;
    m_tokens -= 1;
    ++m_replies;
    return true;
}
