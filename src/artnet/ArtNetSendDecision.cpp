#include "artnet/ArtNetSendDecision.h"

namespace {
constexpr int kRepeatsAfterChange = 3;
constexpr auto kRefreshPeriod = std::chrono::milliseconds(1000);
} // namespace

bool TArtNetSendDecision::ShouldSend(const TArtDmxBytes& frame, TTimePoint now)
{
    if (!m_last || *m_last != frame) {
        m_repeatCount = 0;
        return true;
    }
    // Saturates instead of counting forever: only "3 or less" matters.
    if (m_repeatCount <= kRepeatsAfterChange)
        ++m_repeatCount;
    if (m_repeatCount <= kRepeatsAfterChange)
        return true;
    return now - m_lastSendTime >= kRefreshPeriod;
}

void TArtNetSendDecision::Sent(const TArtDmxBytes& frame, TTimePoint now)
{
    m_last = frame;
    m_lastSendTime = now;
}
