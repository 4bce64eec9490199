// The selection gestures over tracks of sections, and how the selection follows changes of
// the tracks.

#include "timeline/SectionSelection.h"
#include "SectionSpans.h"

#include <gtest/gtest.h>

namespace {

// Track 0: 0-999, 2000-2999, 4000-4999 (listed out of time order: the last starts first);
// track 1: 1500-2500; track 2: empty.
TTimeLinePanelDataList threeTracks()
{
    return {TrackOf({SectionSpan(2000, 2999), SectionSpan(4000, 4999), SectionSpan(0, 999)}),
            TrackOf({SectionSpan(1500, 2500)}), TrackOf({})};
}

TEST(SectionSelection, ClicksSelectOneAddOneAndExtendAlongTheTrack)
{
    const TTimeLinePanelDataList tracks = threeTracks();
    struct Step
    {
        TSectionRef ref;
        TSelectGesture gesture;
        TSectionRefs expected;
        const char* why;
    };
    const Step steps[] = {
        {{0, 0}, TSelectGesture::Replace, {{0, 0}}, "a click selects one"},
        {{1, 0}, TSelectGesture::Toggle, {{0, 0}, {1, 0}}, "Ctrl adds one on another track"},
        {{0, 0}, TSelectGesture::Toggle, {{1, 0}}, "Ctrl on a selected one drops it"},
        {{0, 2}, TSelectGesture::Replace, {{0, 2}}, "a click replaces the selection"},
        {{0, 1}, TSelectGesture::Extend, {{0, 0}, {0, 1}, {0, 2}}, "Shift takes all in time"},
        {{0, 0}, TSelectGesture::Extend, {{0, 0}, {0, 1}, {0, 2}}, "from the same anchor"},
        {{1, 0}, TSelectGesture::Extend, {{0, 0}, {0, 1}, {0, 2}, {1, 0}}, "another track adds"},
    };
    TSectionSelection selection;
    for (const Step& s : steps) {
        selection.Click(s.ref, s.gesture, tracks);
        EXPECT_EQ(selection.Refs(), s.expected) << s.why;
    }
}

TEST(SectionSelection, ABandTakesWhatItTouchesOnTheTracksItReaches)
{
    const TTimeLinePanelDataList tracks = threeTracks();
    struct Case
    {
        int first, last;
        int64_t from, to;
        TSectionRefs expected;
        const char* why;
    };
    const Case cases[] = {
        {0, 0, 900, 2000, {{0, 0}, {0, 2}}, "touching both ends counts"},
        {0, 1, 2600, 1000, {{0, 0}, {1, 0}}, "drawn leftwards"},
        {0, 2, 3000, 3999, {}, "between sections"},
        {-1, 9, 0, 5000, {{0, 0}, {0, 1}, {0, 2}, {1, 0}}, "reaching past the tracks"},
    };
    for (const Case& c : cases) {
        TSectionSelection selection;
        selection.Click({0, 1}, TSelectGesture::Replace, tracks);
        selection.Band(tracks, c.first, c.last, c.from, c.to, false);
        EXPECT_EQ(selection.Refs(), c.expected) << c.why;
    }
    TSectionSelection selection;
    selection.Click({0, 1}, TSelectGesture::Replace, tracks);
    selection.Band(tracks, 1, 1, 0, 5000, true);
    EXPECT_EQ(selection.Refs(), (TSectionRefs{{0, 1}, {1, 0}})) << "a band with Ctrl adds";
}

TEST(SectionSelection, FollowsTracksThatComeAndGoAndDropsWhatIsGone)
{
    TTimeLinePanelDataList tracks = threeTracks();
    TSectionSelection selection;
    selection.SelectAll(tracks, 0);
    selection.Click({1, 0}, TSelectGesture::Toggle, tracks);
    EXPECT_EQ(selection.Count(), 4);

    selection.TrackInserted(1);
    EXPECT_EQ(selection.InTrack(2), std::vector<int>{0});
    selection.TrackRemoved(0);
    EXPECT_EQ(selection.Refs(), (TSectionRefs{{1, 0}}));

    tracks[1].Sections.clear();
    selection.Prune(tracks);
    EXPECT_TRUE(selection.Empty());
    selection.SelectAll(tracks, 2);
    EXPECT_TRUE(selection.Empty()) << "an empty track selects nothing";
}

} // namespace
