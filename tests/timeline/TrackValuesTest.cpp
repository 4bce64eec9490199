// The track's live values and the two containers' layouts.

#include "timeline/TrackValues.h"
#include "timeline/ContainerLayout.h"

#include <gtest/gtest.h>

namespace {

TTimeLineSection flat(int64_t start, int64_t end, int channel, int32_t value)
{
    TTimeLineSection s;
    s.StartPosition = start;
    s.EndPosition = end;
    s.OriginalLength = end - start;
    s.DmxChannel = channel;
    s.PointList = {{0, value}, {int32_t(end - start), value}};
    return s;
}

TEST(TrackValues, LastActiveSectionNamesTheLabel)
{
    const TSectionList list{flat(0, 1000, 3, 100), flat(500, 1500, 7, 50)};
    std::vector<int64_t> values;
    TTrackValues v = UpdateTrackValues(list, false, 700, values, nullptr);
    EXPECT_EQ(v.label, "DMX 7 = 50");
    EXPECT_EQ(v.changed, (std::vector<int>{0, 1}));
    v = UpdateTrackValues(list, false, 800, values, nullptr);
    EXPECT_TRUE(v.changed.empty());
    v = UpdateTrackValues(list, false, 2000, values, nullptr);
    EXPECT_TRUE(v.label.isEmpty());
}

TEST(TrackValues, MuteReportsEveryNonZeroValueAsZero)
{
    const TSectionList list{flat(0, 1000, 3, 100), flat(2000, 3000, 4, 9)};
    std::vector<int64_t> values;
    UpdateTrackValues(list, false, 500, values, nullptr);
    const TTrackValues v = UpdateTrackValues(list, true, 500, values, nullptr);
    EXPECT_EQ(v.label, "DMX 3 = 0");
    EXPECT_EQ(v.changed, (std::vector<int>{0}));
}

// The map's name joins the channel in the label; a channel it does not name, or names with
// blanks only, stays "DMX n".
TEST(TrackValues, TheChannelMapNamesTheChannel)
{
    TChannelMap map(2);
    map[0].DmxChannel = 5;
    map[0].Name = QStringLiteral(" Wiatr ");
    map[1].DmxChannel = 6;
    map[1].Name = QStringLiteral("  ");
    struct Case
    {
        int channel;
        const TChannelMap* map;
        const char* label;
    };
    for (const Case& c : {Case{5, &map, "DMX 5 — Wiatr = 40"}, Case{6, &map, "DMX 6 = 40"},
                          Case{7, &map, "DMX 7 = 40"}, Case{5, nullptr, "DMX 5 = 40"}}) {
        std::vector<int64_t> values;
        const TTrackValues v =
            UpdateTrackValues({flat(0, 1000, c.channel, 40)}, false, 500, values, c.map);
        EXPECT_EQ(v.label, QString::fromUtf8(c.label)) << c.channel;
    }
}

TEST(ContainerLayout, TracksStackWithGaps)
{
    EXPECT_EQ(StackTops({84, 24, 120}), (std::vector<int>{4, 92, 120}));
    EXPECT_EQ(TrackWidthFor(800), 770);
}

TEST(ContainerLayout, ItemsFlowAndWrap)
{
    const QSize b(74, 74);
    EXPECT_EQ(FlowPositions({b, b, b}, 250), (std::vector<QPoint>{{4, 4}, {82, 4}, {4, 82}}));
    EXPECT_EQ(FlowPositions({QSize(400, 30), b}, 250), (std::vector<QPoint>{{4, 4}, {4, 38}}));
}

} // namespace
