/*
 * Checks which timeline sections compete for the same DMX channel at the same time, and how those
 * conflicts are turned into lists of sections to mark. Small helpers build sections and tracks,
 * FindChannelConflicts reports each competing pair, and ConflictingSections regroups the pairs by
 * track. Sections are identified by track and position within it, so both functions depend on the
 * same numbering.
 */
#include "scenario/ChannelConflicts.h"
#include "SectionBuilder.h"

#include <gtest/gtest.h>

namespace {

TTimeLineSection at(int64_t start, int64_t end, int channel, int width = 1)
{
    return MakeSection(start, end, end - start, {}, smStretch, channel, width);
}

TTimeLinePanelData track(TSectionList sections, bool mute = false)
{
    TTimeLinePanelData data;
    data.Sections = std::move(sections);
    data.Mute = mute;
    return data;
}

// An expected conflict reads: first and last shared channel, first and last shared millisecond,
// then the two sections as {track, section}, the earlier in the output list first.
struct TConflictCase
{
    const char* name;
    TTimeLinePanelDataList tracks;
    std::vector<TChannelConflict> conflicts;
};

TEST(ChannelConflicts, FindsEverySectionPairThatCompetes)
{
    // The shared time is the later start to the earlier end, both inclusive: 500-900 against 0-600
    // gives 500-600. A width of 2 takes the next channel too, so 5 with width 2 meets a section on
    // 6. At channel 512 that pair would need 513, so it is not sent and cannot compete.
    const TConflictCase cases[] = {
        {"one track, one channel",
         {track({at(0, 1000, 5), at(500, 2000, 5)})},
         {{5, 5, 500, 1000, {0, 0}, {0, 1}}}},
        {"two tracks",
         {track({at(0, 1000, 5)}), track({at(200, 300, 5)})},
         {{5, 5, 200, 300, {0, 0}, {1, 0}}}},
        {"ends touch: both active for one ms",
         {track({at(0, 1000, 5), at(1000, 2000, 5)})},
         {{5, 5, 1000, 1000, {0, 0}, {0, 1}}}},
        {"one ms apart", {track({at(0, 999, 5), at(1000, 2000, 5)})}, {}},
        {"other channels", {track({at(0, 1000, 5)}), track({at(0, 1000, 6)})}, {}},
        {"a pair's second channel",
         {track({at(0, 1000, 5, 2)}), track({at(0, 1000, 6)})},
         {{6, 6, 0, 1000, {0, 0}, {1, 0}}}},
        {"two pairs on one channel pair",
         {track({at(0, 1000, 5, 2)}), track({at(0, 9, 5, 2)})},
         {{5, 6, 0, 9, {0, 0}, {1, 0}}}},
        {"a muted track drives nothing",
         {track({at(0, 1000, 5)}, true), track({at(0, 1000, 5)})},
         {}},
        {"never sent: out of range", {track({at(0, 1000, 512, 2), at(0, 1000, 512)})}, {}},
        {"the later in the output list wins, whenever it starts",
         {track({at(500, 900, 7)}), track({at(0, 600, 7)})},
         {{7, 7, 500, 600, {0, 0}, {1, 0}}}},
        {"three at once, in channel and time order",
         {track({at(300, 400, 9), at(0, 1000, 2)}), track({at(0, 500, 9), at(350, 360, 9)})},
         {{9, 9, 300, 400, {0, 0}, {1, 0}},
          {9, 9, 350, 360, {0, 0}, {1, 1}},
          {9, 9, 350, 360, {1, 0}, {1, 1}}}},
    };
    for (const TConflictCase& c : cases)
        EXPECT_EQ(FindChannelConflicts(c.tracks), c.conflicts) << c.name;
}

TEST(ChannelConflicts, NumbersSectionsAsTheirTracksHoldThem)
{
    // Muted tracks and sections out of range keep their places in the numbering.
    const TTimeLinePanelDataList tracks{track({at(0, 10, 1)}, true),
                                        track({at(0, 10, 0), at(0, 10, 3), at(5, 20, 3)})};
    // Track 0 is muted and section 0 of track 1 is on channel 0, yet the result is {1, 1} and {1,
    // 2}, not renumbered; 0-10 and 5-20 share 5-10.
    EXPECT_EQ(FindChannelConflicts(tracks),
              (std::vector<TChannelConflict>{{3, 3, 5, 10, {1, 1}, {1, 2}}}));
}

} // namespace

namespace {

// Each track's marked sections: every section of any pair, once, in order; a muted track
// and a track without conflicts have none.
TEST(ChannelConflicts, ConflictingSectionsListEachTracksSectionsOnce)
{
    const TTimeLinePanelDataList tracks = {
        track({at(0, 1000, 5), at(0, 3000, 9), at(500, 2000, 5), at(600, 700, 5)}),
        track({at(2500, 2600, 9), at(0, 100, 40)}),
        track({at(0, 5000, 5)}, true),
        track({at(0, 5000, 77)}),
    };
    // On channel 5, sections 0, 2 and 3 of the first track overlap one another, giving three pairs
    // but one mention each. Its section 1 meets the second track's section 0 on channel 9 at
    // 2500-2600.
    const std::vector<std::vector<int>> expected = {{0, 1, 2, 3}, {0}, {}, {}};
    // The track count is passed separately because tracks without conflicts do not appear among
    // the pairs but still need an empty list.
    EXPECT_EQ(ConflictingSections(FindChannelConflicts(tracks), tracks.size()), expected);
    EXPECT_EQ(ConflictingSections({}, 2), (std::vector<std::vector<int>>{{}, {}}));
}

} // namespace
