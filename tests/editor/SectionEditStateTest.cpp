#include "editor/SectionEditState.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TTimeLineSection MakeSection(int64_t start, int64_t end, int64_t length, TSectionPointList points,
                             int32_t width = 1, int32_t minValue = 0, int32_t maxValue = 255)
{
    TTimeLineSection s;
    s.StartPosition = start;
    s.EndPosition = end;
    s.OriginalLength = length;
    s.EfectName = QStringLiteral("Dym");
    s.DmxChannel = 7;
    s.DmxChannelWidth = width;
    s.MinValue = minValue;
    s.MaxValue = maxValue;
    s.PointList = std::move(points);
    return s;
}

TSectionEditFields FieldsOf(const TTimeLineSection& s)
{
    return {s.EfectName, s.ImageFileName, s.StretchMode, s.OutputType, s.DmxChannel};
}

TEST(SectionEditState, ALengthOfZeroIsTakenFromTheSectionsSpan)
{
    const TSectionEditState state(MakeSection(1000, 4000, 0, {}), TSectionEditMode::Edit);
    EXPECT_EQ(state.Length(), 3000);
    EXPECT_EQ(state.Result(FieldsOf(state.Working())).OriginalLength, 3000);
}

TEST(SectionEditState, OkUntouchedGivesBackTheStoredSectionWithEveryPoint)
{
    // A width-2 file with its own MaxValue 65535, a MinValue above 0, points at the top and
    // past the length: filling must neither rescale nor drop any of them.
    const TTimeLineSection stored =
        MakeSection(0, 30000, 10000, {{0, 65535}, {5000, 100}, {12000, 3}}, 2, 10, 65535);
    for (const TSectionEditMode mode : {TSectionEditMode::New, TSectionEditMode::Edit}) {
        const TSectionEditState state(stored, mode);
        EXPECT_EQ(state.Result(FieldsOf(stored)), stored);
    }
}

TEST(SectionEditState, WidthChangeSetsTheRangeAndRescalesTheValues)
{
    TSectionEditState state(MakeSection(0, 10000, 10000, {{0, 255}, {10, 128}}),
                            TSectionEditMode::Edit);
    state.SetChannelWidth(2);
    EXPECT_EQ(state.Working().MaxValue, 65025); // 255², not 65535
    EXPECT_EQ(state.Working().MinValue, 0);
    EXPECT_EQ(state.Points().Points(), (TSectionPointList{{0, 65025}, {10, 32640}}));
    state.SetChannelWidth(1);
    EXPECT_EQ(state.Points().Points()[0].Value, 255);
    const TTimeLineSection result = state.Result(FieldsOf(state.Working()));
    EXPECT_EQ(result.DmxChannelWidth, 1);
    EXPECT_EQ(result.MaxValue, 255);
}

TEST(SectionEditState, WidthChangeFromAZeroSpanKeepsTheValues)
{
    TSectionEditState state(MakeSection(0, 10000, 10000, {{0, 40}}, 1, 0, 0),
                            TSectionEditMode::Edit);
    state.SetChannelWidth(1);
    EXPECT_EQ(state.Points().Points()[0].Value, 40);
    EXPECT_EQ(state.Working().MaxValue, 255);
}

TEST(SectionEditState, TheLargestChannelLeavesRoomForTheWidth)
{
    EXPECT_EQ(TSectionEditState::MaxChannel(1), 512);
    EXPECT_EQ(TSectionEditState::MaxChannel(2), 511);
    TSectionEditState state(MakeSection(0, 10000, 10000, {}), TSectionEditMode::Edit);
    state.SetChannelWidth(2);
    TSectionEditFields fields = FieldsOf(state.Working());
    fields.channel = 512;
    EXPECT_EQ(state.Result(fields).DmxChannel, 511);
}

TEST(SectionEditState, DurationRescalesThePointsAndMustFit32Bits)
{
    TSectionEditState state(MakeSection(0, 10000, 10000, {{8000, 1}}), TSectionEditMode::New);
    for (const int64_t refused :
         {int64_t{0}, int64_t{-1}, int64_t{std::numeric_limits<int32_t>::max()} + 1}) {
        EXPECT_FALSE(state.SetDuration(refused)) << refused;
    }
    EXPECT_FALSE(state.DurationTouched());
    EXPECT_TRUE(state.SetDuration(10000)); // the same length touches nothing
    EXPECT_FALSE(state.DurationTouched());
    EXPECT_TRUE(state.SetDuration(5000));
    EXPECT_TRUE(state.DurationTouched());
    EXPECT_EQ(state.Points().Points()[0].Position, 4000);

    TSectionEditState edit(MakeSection(0, 10000, 10000, {}), TSectionEditMode::Edit);
    EXPECT_FALSE(edit.SetDuration(5000));
}

TEST(SectionEditState, NewModeWritesTheEndOnlyWhenTheDurationWasTouched)
{
    // A copy-mode effect spanning three patterns, only renamed: its end must stay.
    TTimeLineSection stored = MakeSection(2000, 32000, 10000, {});
    stored.StretchMode = smCopy;
    TSectionEditState renamed(stored, TSectionEditMode::New);
    TSectionEditFields fields = FieldsOf(stored);
    fields.name = QStringLiteral("  Wiatr ");
    const TTimeLineSection kept = renamed.Result(fields);
    EXPECT_EQ(kept.EfectName, QStringLiteral("Wiatr"));
    EXPECT_EQ(kept.EndPosition, 32000);
    EXPECT_EQ(kept.OriginalLength, 10000);

    TSectionEditState retimed(stored, TSectionEditMode::New);
    retimed.SetDuration(4500);
    const TTimeLineSection result = retimed.Result(fields);
    EXPECT_EQ(result.OriginalLength, 4500);
    EXPECT_EQ(result.EndPosition, 6500);
}

TEST(SectionEditState, NewModeNeedsANameEditModeDoesNot)
{
    const TTimeLineSection stored = MakeSection(0, 10000, 10000, {});
    const TSectionEditState added(stored, TSectionEditMode::New);
    EXPECT_FALSE(added.NameAccepted(QString()));
    EXPECT_FALSE(added.NameAccepted(QStringLiteral("   ")));
    EXPECT_TRUE(added.NameAccepted(QStringLiteral("Dym")));
    EXPECT_TRUE(TSectionEditState(stored, TSectionEditMode::Edit).NameAccepted(QString()));
}

} // namespace
