// The language a start chooses: the stored setting, then KINETRA_LANG, then the system's.
#include "core/Language.h"

#include <gtest/gtest.h>

namespace {

// One row: the three sources in order of precedence, then the language they must lead to.
struct TChoiceCase
{
    const char* stored;
    const char* variable;
    // The system's languages by preference. An unknown entry is passed over, not final: with "xx"
    // stored, "de" in the variable and {"de-DE", "en-US"} here, the first three fail and en-US
    // gives English.
    QStringList system;
    TLanguage expected;
};

class LanguageChoiceTest : public ::testing::TestWithParam<TChoiceCase>
{
};

TEST_P(LanguageChoiceTest, ChoosesByTheFirstKnownSource)
{
    const TChoiceCase& c = GetParam();
    EXPECT_EQ(
        ChooseLanguage(QString::fromLatin1(c.stored), QString::fromLatin1(c.variable), c.system),
        c.expected);
}

// "EN_gb" shows that neither letter case nor an underscore for the hyphen matters.
INSTANTIATE_TEST_SUITE_P(
    Sources, LanguageChoiceTest,
    ::testing::Values(
        TChoiceCase{"en", "pl", {"pl-PL"}, TLanguage::English}, // the setting wins
        TChoiceCase{"pl", "en", {"en-GB"}, TLanguage::Polish},
        TChoiceCase{"", "en", {"pl-PL"}, TLanguage::English}, // first start: the variable
        TChoiceCase{"", "EN_gb", {"pl-PL"}, TLanguage::English},
        TChoiceCase{"xx", "de", {"de-DE", "en-US"}, TLanguage::English}, // unknown ones pass
        TChoiceCase{"", "", {"pl-PL", "en-US"}, TLanguage::Polish},
        TChoiceCase{"", "", {"C"}, TLanguage::Polish}, // nothing known: the default
        TChoiceCase{"", "", {}, TLanguage::Polish}));

// The second argument of LanguageOfCode is returned for a code it does not know, so "fr" gives
// whichever language the caller passed.
TEST(LanguageCode, RoundTripsAndFallsBack)
{
    for (TLanguage language : {TLanguage::Polish, TLanguage::English})
        EXPECT_EQ(LanguageOfCode(LanguageCode(language), TLanguage::Polish), language);
    EXPECT_EQ(LanguageOfCode(QStringLiteral("fr"), TLanguage::English), TLanguage::English);
    EXPECT_EQ(LanguageOfCode(QString(), TLanguage::Polish), TLanguage::Polish);
}

} // namespace
