#include "editor/LooseNumber.h"

#include <gtest/gtest.h>

namespace {

struct TCase
{
    const char* text;
    int decimals;
    std::optional<int64_t> expected;
};

void PrintTo(const TCase& c, std::ostream* os)
{
    *os << '"' << c.text << "\" decimals " << c.decimals;
}

class LooseNumberTable : public testing::TestWithParam<TCase>
{
};

TEST_P(LooseNumberTable, ReadsTheScaledValue)
{
    const TCase& c = GetParam();
    EXPECT_EQ(ReadLooseNumber(QString::fromUtf8(c.text), c.decimals), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LooseNumberTable,
    testing::Values(TCase{"1,5", 3, 1500}, TCase{"1.5", 3, 1500}, TCase{"1;5", 3, 1500},
                    TCase{"1,2345", 3, 1234},  // further digits are cut, not rounded
                    TCase{"0,285", 3, 285},    // exact: no 284 through floating point
                    TCase{"  12  ", 3, 12000}, // trimmed
                    TCase{"-2,5", 3, -2500}, TCase{"1.2.3", 3, 1230}, // later separators dropped
                    TCase{"1 s 5", 3, 15000},                         // other characters ignored
                    TCase{",5", 3, 500}, TCase{"7", 0, 7}, TCase{"abc", 3, std::nullopt},
                    TCase{"", 3, std::nullopt}, TCase{"-", 3, std::nullopt},
                    TCase{",", 3, std::nullopt},
                    TCase{"99999999999999999999", 3, std::nullopt}, // does not fit 64 bits
                    TCase{"9223372036854775807", 0, INT64_MAX},
                    TCase{"9223372036854775808", 0, std::nullopt}));

TEST(FormatDecimalSeconds, ShowsTheStoredMillisecondsExactly)
{
    EXPECT_EQ(FormatDecimalSeconds(0), QStringLiteral("0.000"));
    EXPECT_EQ(FormatDecimalSeconds(1500), QStringLiteral("1.500"));
    EXPECT_EQ(FormatDecimalSeconds(285), QStringLiteral("0.285"));
    EXPECT_EQ(FormatDecimalSeconds(-5), QStringLiteral("-0.005"));
    EXPECT_EQ(FormatDecimalSeconds(2147483647), QStringLiteral("2147483.647"));
    EXPECT_EQ(FormatDecimalSeconds(INT64_MIN), QStringLiteral("-9223372036854775.808"));
}

} // namespace
