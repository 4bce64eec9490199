// Timecode values: what each rate allows, milliseconds both ways (drop-frame's skipped labels
// above all) and the text form.

#include "timecode/Timecode.h"

#include "TimecodePrint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using enum TTimecodeType;

TEST(Timecode, FieldsEachRateAllows)
{
    struct TCase
    {
        TTimecode timecode;
        bool valid;
    };
    const std::vector<TCase> cases = {
        {{0, 0, 0, 0, Film}, true},
        {{23, 59, 59, 23, Film}, true},
        {{0, 0, 0, 24, Film}, false},
        {{0, 0, 0, 24, Ebu}, true},
        {{0, 0, 0, 25, Ebu}, false},
        {{0, 0, 0, 29, Smpte}, true},
        {{0, 0, 0, 30, Smpte}, false},
        {{24, 0, 0, 0, Ebu}, false},
        {{0, 60, 0, 0, Ebu}, false},
        {{0, 0, 60, 0, Ebu}, false},
        {{-1, 0, 0, 0, Ebu}, false},
        {{0, 0, 0, -1, Ebu}, false},
        // Drop-frame skips labels 0 and 1 at each minute but every tenth.
        {{0, 1, 0, 0, DropFrame}, false},
        {{0, 1, 0, 1, DropFrame}, false},
        {{0, 1, 0, 2, DropFrame}, true},
        {{0, 10, 0, 0, DropFrame}, true},
        {{0, 1, 0, 0, Smpte}, true},
        {{0, 0, 1, 0, DropFrame}, true},
        {{0, 0, 0, 0, static_cast<TTimecodeType>(4)}, false},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(IsValidTimecode(c.timecode), c.valid) << Shown(c.timecode);
        const TTimecode& t = c.timecode;
        EXPECT_EQ(MakeTimecode(t.Hours, t.Minutes, t.Seconds, t.Frames, t.Type).has_value(),
                  c.valid)
            << Shown(t);
    }
}

TEST(Timecode, TypesByArtNetCodeAndByName)
{
    EXPECT_EQ(TimecodeTypeFromCode(0), Film);
    EXPECT_EQ(TimecodeTypeFromCode(1), Ebu);
    EXPECT_EQ(TimecodeTypeFromCode(2), DropFrame);
    EXPECT_EQ(TimecodeTypeFromCode(3), Smpte);
    EXPECT_FALSE(TimecodeTypeFromCode(4));
    EXPECT_FALSE(TimecodeTypeFromCode(-1));
    for (const TTimecodeType type : {Film, Ebu, DropFrame, Smpte})
        EXPECT_EQ(ParseTimecodeType(TimecodeTypeName(type)), type);
    EXPECT_EQ(TimecodeTypeName(DropFrame), "29.97");
    for (const char* text : {"29", "2", "", "25fps", "df"})
        EXPECT_FALSE(ParseTimecodeType(text)) << text;
    EXPECT_DOUBLE_EQ(TimecodeFrameMs(DropFrame), 1001.0 / 30);
    EXPECT_DOUBLE_EQ(TimecodeFrameMs(Film), 1000.0 / 24);
}

TEST(Timecode, TypeOfAFilmsFrameRate)
{
    const struct
    {
        double fps;
        TTimecodeType type;
    } cases[] = {
        {24.0, TTimecodeType::Film},       {25.0, TTimecodeType::Ebu},
        {25.004, TTimecodeType::Ebu},      {29.97003, TTimecodeType::DropFrame},
        {29.97, TTimecodeType::DropFrame}, {30.0, TTimecodeType::Smpte},
        {23.976, TTimecodeType::Ebu},      {50.0, TTimecodeType::Ebu},
        {29.95, TTimecodeType::Ebu},       {0.0, TTimecodeType::Ebu}, // unknown
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimecodeTypeOfFrameRate(c.fps), c.type) << c.fps;
}

TEST(Timecode, MillisecondsOfKnownLabels)
{
    struct TCase
    {
        TTimecode timecode;
        int64_t ms;
    };
    const std::vector<TCase> cases = {
        {{0, 0, 0, 0, DropFrame}, 0},
        {{0, 0, 1, 0, Ebu}, 1000},
        {{0, 0, 0, 24, Ebu}, 960},
        {{1, 0, 0, 0, Ebu}, 3600000},
        {{0, 0, 0, 1, Film}, 42},    // 41.67: the first whole ms of the frame
        {{0, 0, 1, 23, Film}, 1959}, // 1958.33
        {{0, 0, 0, 29, Smpte}, 967}, // 966.67
        {{1, 0, 0, 0, Smpte}, 3600000},
        {{0, 0, 59, 29, DropFrame}, 60027},     // frame 1799 of 1001/30 ms
        {{0, 1, 0, 2, DropFrame}, 60060},       // frame 1800, right after it
        {{0, 10, 0, 0, DropFrame}, 600000},     // frame 17982: 599999.4
        {{1, 0, 0, 0, DropFrame}, 3599997},     // 3.6 ms short of the hour
        {{23, 59, 59, 29, DropFrame}, 86399881} // the day's last frame
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(TimecodeToMilliseconds(c.timecode), c.ms) << Shown(c.timecode);
        EXPECT_EQ(TimecodeFromMilliseconds(c.ms, c.timecode.Type), c.timecode) << c.ms;
    }
    EXPECT_EQ(TimecodeDayMs(Ebu), 86400000);
    EXPECT_EQ(TimecodeDayMs(DropFrame), 86399914); // 86.4 ms short
}

// Every label of the day in turn: each valid, numbered in order, read back from its
// milliseconds, and the day wraps to its first frame.
TEST(Timecode, EveryFrameOfTheDayRoundTrips)
{
    for (const TTimecodeType type : {Film, Ebu, DropFrame, Smpte}) {
        TTimecode t{0, 0, 0, 0, type};
        const int64_t frames = TimecodeFramesPerDay(type);
        int64_t lastMs = -1;
        int faults = 0;
        for (int64_t n = 0; n < frames && faults < 5; ++n) {
            const int64_t ms = TimecodeToMilliseconds(t);
            if (!IsValidTimecode(t) || TimecodeFrameNumber(t) != n || ms <= lastMs ||
                TimecodeFromFrameNumber(n, type) != t || TimecodeFromMilliseconds(ms, type) != t ||
                TimecodeFromMilliseconds(ms - 1, type) == t) {
                ADD_FAILURE() << Shown(t) << " frame " << n << " ms " << ms;
                ++faults;
            }
            lastMs = ms;
            t = NextTimecodeFrame(t);
        }
        EXPECT_EQ(t, (TTimecode{0, 0, 0, 0, type})) << TimecodeTypeName(type).toStdString();
        EXPECT_FALSE(TimecodeFromFrameNumber(frames, type));
        EXPECT_FALSE(TimecodeFromMilliseconds(TimecodeDayMs(type), type));
        EXPECT_EQ(TimecodeFromMilliseconds(TimecodeDayMs(type) - 1, type)->Hours, 23);
        EXPECT_FALSE(TimecodeFromMilliseconds(-1, type));
    }
    EXPECT_EQ(TimecodeFramesPerDay(DropFrame), 2589408);
}

TEST(Timecode, DropFrameSkipsTwoLabelsAtMinutesButTheTenth)
{
    EXPECT_EQ(NextTimecodeFrame({0, 0, 59, 29, DropFrame}), (TTimecode{0, 1, 0, 2, DropFrame}));
    EXPECT_EQ(NextTimecodeFrame({0, 9, 59, 29, DropFrame}), (TTimecode{0, 10, 0, 0, DropFrame}));
    EXPECT_EQ(NextTimecodeFrame({0, 0, 59, 29, Smpte}), (TTimecode{0, 1, 0, 0, Smpte}));
    EXPECT_EQ(NextTimecodeFrame({23, 59, 59, 24, Ebu}), (TTimecode{0, 0, 0, 0, Ebu}));
}

TEST(Timecode, TextBothWays)
{
    struct TCase
    {
        const char* text;
        TTimecodeType type;
        const char* formatted; // nullptr: refused
    };
    const std::vector<TCase> cases = {
        {"01:02:03:04", Ebu, "01:02:03:04"},
        {"1:2:3:4", Ebu, "01:02:03:04"},
        {" 10:00:00:00 ", Film, "10:00:00:00"},
        {"00:01:00;02", DropFrame, "00:01:00:02"},
        {"00:01:00.02", DropFrame, "00:01:00:02"},
        {"00:01:00;00", DropFrame, nullptr},
        {"23:59:59:29", Smpte, "23:59:59:29"},
        {"24:00:00:00", Ebu, nullptr},
        {"00:60:00:00", Ebu, nullptr},
        {"00:00:60:00", Ebu, nullptr},
        {"00:00:00:25", Ebu, nullptr},
        {"00:00:00:24", Film, nullptr},
        {"001:00:00:00", Ebu, nullptr},
        {"01:00:00", Ebu, nullptr},
        {"01:00:00:00:00", Ebu, nullptr},
        {"01;00;00;00", Ebu, nullptr},
        {"-1:00:00:00", Ebu, nullptr},
        {"", Ebu, nullptr},
    };
    for (const TCase& c : cases) {
        const std::optional<TTimecode> t = ParseTimecode(c.text, c.type);
        ASSERT_EQ(t.has_value(), c.formatted != nullptr) << c.text;
        if (t) {
            EXPECT_EQ(FormatTimecode(*t), c.formatted) << c.text;
            EXPECT_EQ(t->Type, c.type);
        }
    }
}

} // namespace
