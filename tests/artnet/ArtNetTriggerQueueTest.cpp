// The bounded queue between the receiving thread and the main thread: order, the oldest
// giving way when full, and each episode of losses reported exactly once.

#include "artnet/ArtNetTriggerQueue.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<TArtNetTrigger> PopAll(TArtNetTriggerQueue& queue)
{
    std::vector<TArtNetTrigger> popped;
    while (const auto trigger = queue.Pop())
        popped.push_back(*trigger);
    return popped;
}

TEST(ArtNetTriggerQueue, KeepsOrderAndWakesTheReaderOnlyWhenIdle)
{
    TArtNetTriggerQueue queue(8);
    EXPECT_TRUE(queue.Push({0, 1}).WakeReader);
    EXPECT_FALSE(queue.Push({0, 2}).WakeReader); // a wake-up is already on its way
    EXPECT_FALSE(queue.Push({1, 1}).WakeReader);
    EXPECT_EQ(PopAll(queue), (std::vector<TArtNetTrigger>{{0, 1}, {0, 2}, {1, 1}}));
    EXPECT_TRUE(queue.Push({0, 3}).WakeReader); // the reader found the queue empty: idle
    EXPECT_EQ(queue.LostTotal(), 0u);
}

TEST(ArtNetTriggerQueue, FullQueueDropsTheOldestAndReportsTheEpisodeOnce)
{
    TArtNetTriggerQueue queue(3);
    uint64_t reported = 0;
    for (int channel = 1; channel <= 7; ++channel)
        reported += queue.Push({2, channel}).LostEpisode;
    EXPECT_EQ(reported, 0u); // the reader has not come back: the episode is still open
    EXPECT_EQ(queue.LostTotal(), 4u);
    EXPECT_EQ(PopAll(queue), (std::vector<TArtNetTrigger>{{2, 5}, {2, 6}, {2, 7}}));
    EXPECT_EQ(queue.Push({2, 8}).LostEpisode, 4u); // the first push after it says so
    EXPECT_EQ(queue.Push({2, 9}).LostEpisode, 0u); // once
    EXPECT_EQ(queue.TakeUnreportedLosses(), 0u);
    EXPECT_EQ(queue.LostTotal(), 4u);
}

TEST(ArtNetTriggerQueue, LossesNoPushReportedAreTakenAtTheEnd)
{
    struct TCase
    {
        const char* name;
        bool readerCameBack;
    };
    for (const TCase& c : {TCase{"episode open", false}, TCase{"episode ended", true}}) {
        SCOPED_TRACE(c.name);
        TArtNetTriggerQueue queue(0); // taken as 1
        queue.Push({0, 1});
        queue.Push({0, 2});
        queue.Push({0, 3});
        if (c.readerCameBack) {
            EXPECT_EQ(PopAll(queue), (std::vector<TArtNetTrigger>{{0, 3}}));
        }
        EXPECT_EQ(queue.TakeUnreportedLosses(), 2u);
        EXPECT_EQ(queue.TakeUnreportedLosses(), 0u);
    }
}

} // namespace
