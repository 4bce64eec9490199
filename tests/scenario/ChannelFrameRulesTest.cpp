// The channel map's frame rules, through both composers: each case is checked on the plain
// pass and on the indexed composer, which must agree.

#include "scenario/ChannelFrameRules.h"
#include "SectionBuilder.h"

#include <gtest/gtest.h>

namespace {

// A ramp 0 -> 1000 over 0..1000 ms on the channel: its value at t is t.
TTimeLineSection ramp(int channel, int width = 1)
{
    return MakeSection(0, 1000, 1000, {{0, 0}, {1000, 1000}}, smStretch, channel, width);
}

// Two points with the same value hold it flat. Point times count from the section's start, so the
// second lies at end - start, not at end.
TTimeLineSection level(int64_t start, int64_t end, int value, int channel, int width = 1)
{
    return MakeSection(start, end, end - start, {{0, value}, {int32_t(end - start), value}},
                       smStretch, channel, width);
}

// The frame under the rules, after checking that both composers give it.
TDmxFrame composed(const TSectionList& sections, int64_t t, const TChannelMap& map)
{
    // The composer takes the rules by pointer, so they are kept in a local that outlives it.
    const TChannelFrameRules rules(map);
    TDmxFrame plain, indexed;
    // The two frames start with different bytes, 0x55 here and 0xAA below, so a byte that either
    // composer failed to write would show up as a difference instead of passing by chance.
    plain.fill(0x55);
    ComposeDmxFrame(sections, t, plain, rules);
    indexed.fill(0xAA);
    TDmxComposer(sections, &rules).Compose(t, indexed);
    EXPECT_EQ(plain, indexed) << "at " << t;
    return plain;
}

TEST(ChannelFrameRules, LeadTimeFeedsTheChannelItsLaterValue)
{
    const TSectionList sections{ramp(1, 2), ramp(3, 2)};
    const TChannelMap map{MakeChannel(3, "Fotele", 0, 255, 300)};
    // With a lead of 300 the times straddle the ramp's edges: -301 reads -1, just before it, -300
    // reads its start, 700 its last millisecond and 701 the time after it. At 150 channel 3 reads
    // 450, which is 0x01C2, so the pair is sent as 0xC2, 0x01.
    for (const int64_t t : {-301, -300, -1, 0, 150, 400, 699, 700, 701, 1000}) {
        TDmxFrame expected;
        ComposeDmxFrame(sections, t + 300, expected); // the plain evaluation, later
        TDmxFrame now;
        ComposeDmxFrame(sections, t, now);
        const TDmxFrame frame = composed(sections, t, map);
        EXPECT_EQ(frame[2], expected[2]) << "at " << t;
        // Channel 4 has no entry in the map. Its byte still moves with channel 3, as the two bytes
        // of one number must come from the same moment.
        EXPECT_EQ(frame[3], expected[3]) << "at " << t << ": the pair follows its first channel";
        EXPECT_EQ(frame[0], now[0]) << "at " << t << ": a channel without lead time";
        EXPECT_EQ(frame[1], now[1]) << "at " << t;
    }
}

TEST(ChannelFrameRules, ChannelsNothingDrivesCarryTheirRestValue)
{
    const TSectionList sections{level(100, 200, 7, 10)};
    const TChannelMap map{MakeChannel(10, "", 128), MakeChannel(11, "", 60, 50),
                          MakeChannel(12, "", 90)};
    // One millisecond before the section starts, so channel 10 still rests; channels 11 and 12
    // have no section at all.
    TDmxFrame frame = composed(sections, 99, map);
    EXPECT_EQ(frame[9], 128);
    EXPECT_EQ(frame[10], 50) << "a rest value above the maximum is sent as the maximum";
    EXPECT_EQ(frame[11], 90);
    EXPECT_EQ(frame[0], 0);
    frame = composed(sections, 150, map);
    EXPECT_EQ(frame[9], 7) << "a section's value, even a low one, replaces the rest value";
    EXPECT_EQ(frame[11], 90);
}

// Both lists start at channel 5, which is index 4 of the frame; for a pair the low byte comes
// first.
struct TLimitCase
{
    const char* name;
    int value;
    int width;
    std::vector<int> maxima; // of channels 5, 6...
    std::vector<int> sent;
};

TEST(ChannelFrameRules, ValuesAreLimitedAsTheNumbersTheyAre)
{
    // A pair is compared as one 16-bit number with the limit its two maxima form, the second
    // channel giving the high byte. Maxima 200, 200 make 0xC8C8: 0x01FF is below it and keeps its
    // low byte of 255, while 0xC901 is above and becomes 200, 200. A single channel is first cut
    // to its low byte, so 300 turns into 44 and passes a maximum of 200.
    const TLimitCase cases[] = {
        {"below", 120, 1, {200}, {120}},
        {"at", 200, 1, {200}, {200}},
        {"above", 250, 1, {200}, {200}},
        {"cut first, then limited", 300, 1, {200}, {44}},
        {"zero maximum", 1, 1, {0}, {0}},
        {"pair below its limit keeps a high low byte", 0x01FF, 2, {200, 200}, {0xFF, 0x01}},
        {"pair above on its high byte", 0xC901, 2, {200, 200}, {200, 200}},
        {"pair equal high byte, above on the low", 0xC8C9, 2, {200, 200}, {200, 200}},
        {"pair exactly at its limit", 0xC8C8, 2, {200, 200}, {200, 200}},
        {"pair limited on the fine channel only", 0x10FF, 2, {100, 255}, {0xFF, 0x10}},
        {"pair above a fine limit", 0xFFFF, 2, {100, 255}, {100, 255}},
        {"no maxima set", 0xFFFF, 2, {255, 255}, {255, 255}},
    };
    for (const TLimitCase& c : cases) {
        TChannelMap map;
        for (size_t u = 0; u < c.maxima.size(); ++u)
            map.push_back(MakeChannel(int32_t(5 + u), "", 0, c.maxima[u]));
        const TDmxFrame frame = composed({level(0, 100, c.value, 5, c.width)}, 50, map);
        for (size_t u = 0; u < c.sent.size(); ++u)
            EXPECT_EQ(frame[4 + u], c.sent[u]) << c.name << ", byte " << u;
    }
}

TEST(ChannelFrameRules, ALaterSectionOverAPairIsLimitedOnItsOwn)
{
    // The pair's low byte stays its own; the later one-channel section decides channel 6.
    const TSectionList sections{level(0, 100, 0xC9FF, 5, 2), level(0, 100, 250, 6)};
    // Channel 5 keeps the default maximum of 255, so the pair's limit is 200 * 256 + 255 = 51455,
    // and 0xC9FF, 51711, exceeds it.
    const TDmxFrame frame = composed(sections, 50, {MakeChannel(5), MakeChannel(6, "", 0, 200)});
    EXPECT_EQ(frame[4], 255) << "0xC9FF is above 0xC8FF: both bytes at their limits";
    EXPECT_EQ(frame[5], 200);
}

TEST(ChannelFrameRules, AMapOfDefaultsChangesNothing)
{
    // Awkward values are used on purpose: 300 does not fit one byte and -1 is negative on a pair,
    // so a map of defaults must leave even their conversion as the plain pass does it.
    TSectionList sections{ramp(1), level(0, 500, 300, 2), level(200, 800, -1, 3, 2)};
    sections.push_back(level(0, 10, 5, 512, 2)); // out of range: never sent
    TChannelMap defaults;
    for (int c = 1; c <= kDmxChannelCount; ++c)
        defaults.push_back(MakeChannel(c, QStringLiteral("k%1").arg(c)));
    for (const int64_t t : {0, 5, 250, 600, 1000, 1001}) {
        TDmxFrame plain;
        ComposeDmxFrame(sections, t, plain);
        EXPECT_EQ(composed(sections, t, defaults), plain) << "at " << t;
        EXPECT_EQ(composed(sections, t, {}), plain) << "at " << t;
    }
}

TEST(ChannelFrameRules, PauseSendsRestOnlyWhereTheMapSaysSo)
{
    const TChannelFrameRules rules(
        {{1, "Woda", 10, 255, 0, TPauseRule::Rest}, {2, "Fotele", 128, 255, 0, TPauseRule::Hold}});
    TDmxFrame frame;
    // 77 stands for the last frame sent before the pause. Only channel 1 is overwritten with its
    // rest value; channel 2 holds, and so does channel 3, which has no entry.
    frame.fill(77);
    rules.ApplyPause(frame);
    EXPECT_EQ(frame[0], 10);
    EXPECT_EQ(frame[1], 77);
    EXPECT_EQ(frame[2], 77);
}

TEST(ChannelFrameRules, OutOfRangeEntriesAreKeptWithinTheirRanges)
{
    // Channels 0 and 513 would land just outside the frame, so they are dropped and its first and
    // last bytes stay 0. Channel 3 is kept with its values cut to the nearest bound. The accessors
    // count from zero, hence index 2.
    const TChannelFrameRules rules(
        {MakeChannel(0, "", 5), MakeChannel(513, "", 5), MakeChannel(3, "", 999, 400, 5000)});
    EXPECT_EQ(rules.RestFrame()[2], 255);
    EXPECT_EQ(rules.Limit(2), 255);
    EXPECT_EQ(rules.LeadTime(2), kMaxChannelLeadTime);
    EXPECT_EQ(rules.RestFrame()[0], 0);
    EXPECT_EQ(rules.RestFrame()[511], 0);
    // Adding 300 here would overflow, so the sum stops at the largest value.
    EXPECT_EQ(LeadFilmTime(INT64_MAX - 10, 300), INT64_MAX);
}

} // namespace
