// Which HTTP connections are dropped, on a fake clock.
#include "remote/ConnectionDeadlines.h"

#include <gtest/gtest.h>

namespace {

using TIds = std::vector<TConnectionDeadlines::TId>;

TEST(ConnectionDeadlines, ARequestHasItsTimeFromTheOpeningOrTheLastAnswer)
{
    // Each connection has 1000 ms, and at most ten are kept. Time is up at exactly 1000, not after
    // it: nothing has expired at 999.
    TConnectionDeadlines deadlines(1000, 10);
    deadlines.Opened(1, 0);
    deadlines.Opened(2, 0);
    deadlines.Opened(3, 500);
    deadlines.Answered(2, 900); // a kept-alive connection's next request
    EXPECT_TRUE(deadlines.Expired(999).empty());
    EXPECT_EQ(deadlines.Expired(1000), TIds{1});
    EXPECT_TRUE(deadlines.Expired(1000).empty()) << "returned once";
    // Connection 3 opened at 500, so its time ends at 1500; the answer at 900 moved connection 2's
    // end to 1900.
    EXPECT_EQ(deadlines.Expired(1500), TIds{3});
    deadlines.Forget(2); // handed to the WebSocket server
    EXPECT_TRUE(deadlines.Expired(10'000).empty());
    // Expired connections are no longer counted as open, just like the forgotten one.
    EXPECT_EQ(deadlines.Open(), 0u);
}

TEST(ConnectionDeadlines, TheOneWaitingLongestMakesRoom)
{
    TConnectionDeadlines deadlines(1000, 3);
    EXPECT_FALSE(deadlines.Opened(1, 0));
    EXPECT_FALSE(deadlines.Opened(2, 10));
    EXPECT_FALSE(deadlines.Opened(3, 20));
    deadlines.Answered(1, 30);
    // The answer at 30 put connection 1 behind 2 (10) and 3 (20), so those two go first although 1
    // is the oldest.
    EXPECT_EQ(deadlines.Opened(4, 40), std::optional<TConnectionDeadlines::TId>(2));
    EXPECT_EQ(deadlines.Opened(5, 50), std::optional<TConnectionDeadlines::TId>(3));
    EXPECT_EQ(deadlines.Open(), 3u);
    deadlines.Forget(1);
    // Forgetting 1 left two of three places taken, so nobody has to go.
    EXPECT_FALSE(deadlines.Opened(6, 60));
}

} // namespace
