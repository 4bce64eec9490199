// Which element a trigger presses.
#include "screen/ScreenTriggers.h"

#include <gtest/gtest.h>

namespace {

TScreenElement bound(TScreenElementKind kind, int universe, int channel, const char* file)
{
    TScreenElement e = NewScreenElement(kind);
    e.ArtnetUniverse = universe;
    e.ArtnetChannel = channel;
    e.FileName = QString::fromUtf8(file);
    return e;
}

struct MatchCase
{
    int universe, channel, expected;
};

class FirstMatch : public ::testing::TestWithParam<MatchCase>
{
};

TEST_P(FirstMatch, OnlyButtonsAndImagesBoundToExactlyThePairInCreationOrder)
{
    const std::vector<TScreenElement> screen = {
        bound(TScreenElementKind::Text, 0, 5, "a"), // texts never have a trigger
        bound(TScreenElementKind::Button, 0, -1, "b"),
        bound(TScreenElementKind::Button, -1, 5, "c"),
        bound(TScreenElementKind::Button, 0, 5, "d"),
        bound(TScreenElementKind::Image, 0, 5, "e"),
        bound(TScreenElementKind::Image, 3, 12, "f"),
        bound(TScreenElementKind::Button, 0, 0, "g"),
    };
    const MatchCase c = GetParam();
    EXPECT_EQ(FindTriggeredElement(screen, c.universe, c.channel), c.expected)
        << c.universe << " / " << c.channel;
}

INSTANTIATE_TEST_SUITE_P(Table, FirstMatch,
                         ::testing::Values(MatchCase{0, 5, 3}, MatchCase{3, 12, 5},
                                           MatchCase{1, 5, -1}, MatchCase{3, 5, -1},
                                           MatchCase{-1, 5, -1}, MatchCase{0, -1, -1},
                                           MatchCase{-1, -1, -1}, MatchCase{0, 0, 6}));

} // namespace
