#pragma once
// How often the engine answers ArtPoll: every poll gets its reply, up to a burst of four,
// and then four a second. Polls come every few seconds from each controller, so only a flood
// is refused, and the engine never becomes an amplifier for one.

#include <chrono>

class TArtPollResponder
{
public:
    using TTimePoint = std::chrono::steady_clock::time_point;

    // Whether a poll that arrived at now is answered; counts the reply when it is.
    bool Allow(TTimePoint now);
    // Replies given so far (the node report counts them).
    int Replies() const { return m_replies; }

private:
    static constexpr double kBurst = 4;
    static constexpr double kPerSecond = 4;
    double m_tokens = kBurst;
    TTimePoint m_last{};
    bool m_started = false;
    int m_replies = 0;
};
