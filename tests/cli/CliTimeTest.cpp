// Times typed on the command line and shown in its messages.

#include "cli/CliTime.h"

#include <gtest/gtest.h>

namespace {

TEST(CliTime, BothFormsAreRead)
{
    const struct
    {
        const char* text;
        int64_t ms;
    } good[] = {
        {"0", 0},
        {"83500", 83500},
        {"1:23.5", 83500},
        {"01:23.500", 83500},
        {"0:00.007", 7},
        {"0:00.07", 70},
        {"59:59", 3599000},
        {"1:00:00", 3600000},
        {"2:03:04.5", 7384500},
        {"90:00", 5400000}, // minutes may exceed 59 without hours
    };
    for (const auto& c : good)
        EXPECT_EQ(ParseMilliseconds(c.text), std::optional<int64_t>(c.ms)) << c.text;

    for (const char* bad : {"", "-3", "+3", "1.5", "1:60", "1:60:00", "1:2:3:4", "1:23.",
                            "1:23.5000", ":23", "1:", "a:bc", " 1:23", "1:23 "})
        EXPECT_FALSE(ParseMilliseconds(bad)) << bad;
}

TEST(CliTime, ShownAsTyped)
{
    EXPECT_EQ(FormatMilliseconds(0), "00:00.000");
    EXPECT_EQ(FormatMilliseconds(83500), "01:23.500");
    EXPECT_EQ(FormatMilliseconds(7384005), "2:03:04.005");
    EXPECT_EQ(FormatMilliseconds(-1500), "-00:01.500");
    EXPECT_EQ(FormatSeconds(83999), "01:23");
    EXPECT_EQ(FormatSeconds(-5), "00:00");
    for (int64_t ms : {int64_t(0), int64_t(999), int64_t(83500), int64_t(7384005)})
        EXPECT_EQ(ParseMilliseconds(FormatMilliseconds(ms)), std::optional<int64_t>(ms));
}

} // namespace
