#include "artnet/ArtNetSendDecision.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::chrono_literals;

TArtDmxBytes FrameWith(uint8_t channel1)
{
    TDmxFrame channels{};
    channels[0] = channel1;
    return BuildArtDmxFrame(0, channels);
}

// Runs one decision per cycle and gives the cycles that sent, as "S" and "." per cycle.
std::string RunCycles(TArtNetSendDecision& decision, const std::vector<TArtDmxBytes>& frames,
                      std::chrono::milliseconds interval, TArtNetSendDecision::TTimePoint& now)
{
    std::string pattern;
    for (const auto& frame : frames) {
        const bool send = decision.ShouldSend(frame, now);
        if (send)
            decision.Sent(frame, now);
        pattern += send ? 'S' : '.';
        now += interval;
    }
    return pattern;
}

TEST(ArtNetSendDecision, ChangedFrameFourTimesThenOncePerSecond)
{
    TArtNetSendDecision decision;
    TArtNetSendDecision::TTimePoint now{};
    const std::vector<TArtDmxBytes> same(25, FrameWith(0));
    // 100 ms cycles: sends at 0..300 ms, then at 1300 and 2300 ms.
    EXPECT_EQ(RunCycles(decision, same, 100ms, now), "SSSS.........S.........S.");
    // A change goes out at once and three more times, then the one-second rhythm resumes.
    const std::vector<TArtDmxBytes> changed(16, FrameWith(1));
    EXPECT_EQ(RunCycles(decision, changed, 100ms, now), "SSSS.........S..");
}

TEST(ArtNetSendDecision, FrameChangingEveryCycleIsSentEveryCycle)
{
    TArtNetSendDecision decision;
    TArtNetSendDecision::TTimePoint now{};
    std::vector<TArtDmxBytes> frames;
    for (int i = 0; i < 12; ++i)
        frames.push_back(FrameWith(static_cast<uint8_t>(i % 2)));
    EXPECT_EQ(RunCycles(decision, frames, 10ms, now), std::string(12, 'S'));
}

TEST(ArtNetSendDecision, UnreportedSendIsTriedAgainAsAChange)
{
    TArtNetSendDecision decision;
    TArtNetSendDecision::TTimePoint now{};
    EXPECT_TRUE(decision.ShouldSend(FrameWith(5), now)); // the send fails: not reported
    // Nothing reached the socket, so the frame still counts as new in the next cycles.
    EXPECT_EQ(RunCycles(decision, std::vector<TArtDmxBytes>(6, FrameWith(5)), 100ms, now),
              "SSSS..");
}

TEST(ArtNetSendDecision, RefreshNeedsAFullSecondSinceTheLastSend)
{
    TArtNetSendDecision decision;
    TArtNetSendDecision::TTimePoint now{};
    RunCycles(decision, std::vector<TArtDmxBytes>(4, FrameWith(0)), 10ms,
              now); // last send at 30 ms
    EXPECT_FALSE(decision.ShouldSend(FrameWith(0), TArtNetSendDecision::TTimePoint(1029ms)));
    EXPECT_TRUE(decision.ShouldSend(FrameWith(0), TArtNetSendDecision::TTimePoint(1030ms)));
}

} // namespace
