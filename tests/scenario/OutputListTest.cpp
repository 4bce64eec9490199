#include "SectionBuilder.h"
#include "scenario/TimeLineTypes.h"

#include <gtest/gtest.h>

namespace {

TTimeLinePanelData Track(bool mute, bool lock, std::initializer_list<int> channels)
{
    TTimeLinePanelData track;
    track.Mute = mute;
    track.Lock = lock;
    for (int c : channels)
        track.Sections.push_back(MakeSection(0, 10, 10, {{0, c}}, smStretch, c));
    return track;
}

TEST(BuildOutputList, TakesUnmutedTracksInOrder)
{
    const TTimeLinePanelDataList panels{Track(false, false, {1, 2}), Track(true, false, {3}),
                                        Track(false, true, {4, 5}), Track(false, false, {})};
    const TSectionList out = BuildOutputList(panels);
    std::vector<int> channels;
    for (const TTimeLineSection& s : out)
        channels.push_back(s.DmxChannel);
    EXPECT_EQ(channels, (std::vector<int>{1, 2, 4, 5}));
}

TEST(BuildOutputList, CopiesAreIndependentOfTheTracks)
{
    TTimeLinePanelDataList panels{Track(false, false, {1})};
    const TSectionList out = BuildOutputList(panels);
    const TTimeLinePanelDataList snapshot = panels;
    panels[0].Sections[0].PointList[0].Value = 99;
    panels[0].Sections[0].EfectName = QStringLiteral("zmienione");
    EXPECT_EQ(out[0].PointList[0].Value, 1);
    EXPECT_TRUE(out[0].EfectName.isEmpty());
    EXPECT_NE(snapshot, panels);
    EXPECT_EQ(snapshot[0].Sections[0].PointList[0].Value, 1);
}

} // namespace
