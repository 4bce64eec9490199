// The live channel view's model: names and rest values from the map, which cells a frame
// changes, driven against resting, the rows "only used" keeps and the accessible texts.

#include "show/ChannelViewModel.h"

#include <gtest/gtest.h>

namespace {

// Channel 5 "Wiatr" rests at 40, channel 20 "Fotele" at 128 (kept to a maximum of 100).
TChannelMap hallMap()
{
    return {{5, QStringLiteral("Wiatr"), 40, 255, 0, TPauseRule::Hold},
            {20, QStringLiteral("Fotele"), 128, 100, 0, TPauseRule::Hold}};
}

TDmxFrame frameWith(std::initializer_list<std::pair<int, int>> values)
{
    TDmxFrame frame{};
    for (const auto& [channel, value] : values)
        frame[size_t(channel - 1)] = uint8_t(value);
    return frame;
}

TEST(ChannelViewModel, DrivenMeansAwayFromTheRestValue)
{
    TChannelViewModel model;
    model.SetMap(hallMap());
    // A frame of rest values (the maximum caps channel 20's rest) shows nothing driven.
    model.Update(frameWith({{5, 40}, {20, 100}}));
    EXPECT_EQ(model.ActiveCount(), 0);
    EXPECT_EQ(model.Summary(), QStringLiteral("Wszystkie kanały w spoczynku"));

    const struct
    {
        int channel, value;
        bool active;
    } cases[] = {{5, 41, true},  {5, 0, true},  {20, 100, false},
                 {20, 99, true}, {1, 0, false}, {1, 1, true}};
    for (const auto& c : cases) {
        TChannelViewModel one;
        one.SetMap(hallMap());
        one.Update(frameWith({{5, 40}, {20, 100}, {c.channel, c.value}}));
        EXPECT_EQ(one.Cell(c.channel - 1).Active, c.active) << c.channel << " = " << c.value;
    }
}

TEST(ChannelViewModel, AFrameReportsOnlyTheCellsItChanged)
{
    TChannelViewModel model;
    model.SetMap(hallMap());
    EXPECT_EQ(model.Update(frameWith({{5, 40}, {20, 100}})).Cells, (std::vector<int>{4, 19}));
    TChannelViewChange change = model.Update(frameWith({{5, 200}, {20, 100}, {512, 7}}));
    EXPECT_EQ(change.Cells, (std::vector<int>{4, 511}));
    EXPECT_FALSE(change.RowsChanged);
    EXPECT_TRUE(model.Update(frameWith({{5, 200}, {20, 100}, {512, 7}})).Cells.empty());
    // A new map names every cell anew, values kept.
    change = model.SetMap({});
    EXPECT_EQ(change.Cells.size(), size_t(kDmxChannelCount));
    EXPECT_EQ(model.Cell(4).Value, 200);
    EXPECT_TRUE(model.Cell(19).Active) << "100 is no rest value without the map";
    EXPECT_TRUE(model.Cell(4).Name.isEmpty());
}

TEST(ChannelViewModel, OnlyUsedKeepsTheRowsWithAMappedOrDrivenChannel)
{
    TChannelViewModel model;
    model.SetMap(hallMap());
    model.Update(frameWith({{5, 40}, {20, 100}}));
    EXPECT_EQ(model.Rows().size(), size_t(TChannelViewModel::kRows));
    EXPECT_TRUE(model.SetOnlyUsed(true).RowsChanged);
    EXPECT_EQ(model.Rows(), (std::vector<int>{0, 1})); // 1-16 holds 5, 17-32 holds 20
    // A channel driven in row 300/16 brings its row; back at rest it goes again.
    TChannelViewChange change = model.Update(frameWith({{5, 40}, {20, 100}, {300, 9}}));
    EXPECT_TRUE(change.RowsChanged);
    EXPECT_EQ(model.Rows(), (std::vector<int>{0, 1, 18}));
    EXPECT_FALSE(model.Update(frameWith({{5, 41}, {20, 100}, {300, 9}})).RowsChanged);
    model.Update(frameWith({{5, 40}, {20, 100}}));
    EXPECT_EQ(model.Rows(), (std::vector<int>{0, 1}));
    EXPECT_TRUE(model.SetOnlyUsed(false).RowsChanged);
    EXPECT_EQ(model.Rows().size(), size_t(TChannelViewModel::kRows));
}

TEST(ChannelViewModel, TheTextsNameTheChannelTheValueAndTheState)
{
    TChannelViewModel model;
    model.SetMap(hallMap());
    model.Update(frameWith({{5, 200}, {20, 100}, {9, 3}}));
    EXPECT_EQ(model.Cell(4).Label, QStringLiteral("DMX 5 — Wiatr"));
    EXPECT_EQ(model.CellText(4), QStringLiteral("DMX 5 — Wiatr: 200, aktywny"));
    EXPECT_EQ(model.CellText(19), QStringLiteral("DMX 20 — Fotele: 100, spoczynek"));
    EXPECT_EQ(model.CellText(9), QStringLiteral("DMX 10: 0, spoczynek"));
    EXPECT_EQ(model.Summary(),
              QStringLiteral("Aktywne kanały (2): DMX 5 — Wiatr = 200; DMX 9 = 3"));
}

} // namespace
