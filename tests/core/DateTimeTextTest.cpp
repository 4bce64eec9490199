#include "core/DateTimeText.h"
#include "core/Language.h"

#include <gtest/gtest.h>

namespace {

TEST(DateTimeText, PatternsOfTheProgram)
{
    // Thursday 19 December 2024, 05:07:02.045
    const QDateTime value(QDate(2024, 12, 19), QTime(5, 7, 2, 45));
    const struct
    {
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"dd-mm-yyyy hh:nn:ss.zzz", "19-12-2024 05:07:02.045"},
        {"dd mmmm yyyy", "19 grudnia 2024"},
        {"dddd, d mmmm yyyy", "czwartek, 19 grudnia 2024"},
        {"mmmm yyyy", "grudzień 2024"},
        {"d.mmmm", "19.grudnia"},
        {"dd' 'mmmm", "19 grudnia"},
        {"dddd mmmm", "czwartek grudzień"},
        {"mmmm, dd", "grudzień, 19"},
        {"ddd d mmm yy", "czw. 19 gru 24"},
        {"dddd", "czwartek"},
        {"d.m.yyyy h:n:s.z", "19.12.2024 5:7:2.45"},
        {"hh:mm", "05:07"},
        {"h' godz. 'mm", "5 godz. 07"},
        {"mm/dd", "12/19"},
        {"hh mmmm", "05 grudzień"},
        {"dd hh mmmm", "19 05 grudzień"},
        {"\"dd-mm\" dd", "dd-mm 19"},
        {"'unterminated dd", "unterminated dd"},
        {"[hh]", "[05]"},
        {"zzzz", "04545"},
        {"ąę", "ąę"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDateTime(QString::fromUtf8(c.pattern), value),
                  QString::fromUtf8(c.expected))
            << c.pattern;
}

TEST(DateTimeText, PolishNamesOfEveryMonthAndWeekday)
{
    const char* months[] = {"styczeń|stycznia",   "luty|lutego",
                            "marzec|marca",       "kwiecień|kwietnia",
                            "maj|maja",           "czerwiec|czerwca",
                            "lipiec|lipca",       "sierpień|sierpnia",
                            "wrzesień|września",  "październik|października",
                            "listopad|listopada", "grudzień|grudnia"};
    const char* shortMonths[] = {"sty", "lut", "mar", "kwi", "maj", "cze",
                                 "lip", "sie", "wrz", "paź", "lis", "gru"};
    for (int m = 1; m <= 12; ++m) {
        const QDateTime value(QDate(2023, m, 1), QTime(0, 0));
        EXPECT_EQ(FormatDateTime("mmmm|d mmmm", value).replace("1 ", ""),
                  QString::fromUtf8(months[m - 1]));
        EXPECT_EQ(FormatDateTime("mmm", value), QString::fromUtf8(shortMonths[m - 1]));
    }
    // 1 January 2023 was a Sunday.
    const char* days[] = {"niedziela|niedz.", "poniedziałek|pon.", "wtorek|wt.", "środa|śr.",
                          "czwartek|czw.",    "piątek|pt.",        "sobota|sob."};
    for (int d = 0; d < 7; ++d) {
        const QDateTime value(QDate(2023, 1, 1 + d), QTime(0, 0));
        EXPECT_EQ(FormatDateTime("dddd|ddd", value), QString::fromUtf8(days[d]));
    }
    EXPECT_EQ(FormatDateTime("dddd mmmm dd", QDateTime()), "  00"); // no date: no names
}

// An English interface names months and days in English, the same after a day or alone.
TEST(DateTimeText, EnglishNamesWhenTheInterfaceIsEnglish)
{
    const TTranslations english(TLanguage::English, QString());
    const QDateTime value(QDate(2027, 1, 4), QTime(9, 5));
    EXPECT_EQ(FormatDateTime("dddd, d mmmm yyyy", value), "Monday, 4 January 2027");
    EXPECT_EQ(FormatDateTime("mmmm yyyy|ddd d mmm", value), "January 2027|Mon 4 Jan");
    EXPECT_EQ(FormatDateTime("hh:nn", value), "09:05");
}

TEST(DateTimeText, FilmTimes)
{
    const int64_t min = 60 * 1000;
    const struct
    {
        const char* pattern;
        int64_t ms;
        const char* expected;
    } cases[] = {
        {"hh : nn : ss . zzz", 3723004, "01 : 02 : 03 . 004"},
        {"nn:ss", 75 * min + 3000, "15:03"},
        {"nnn:ss", 75 * min + 3000, "075:03"},
        {"nnnn", 75 * min, "0075"},
        {"nnn:ss", 1500 * min, "1500:00"},
        {"hh:nn", 25 * 60 * min + 5 * min, "01:05"},
        {"nn:ss.zzz", 59999, "00:59.999"},
        {"hh:nn:ss", -5000, "00:00:00"},
        {"hh:nn:ss", 0, "00:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFilmTime(c.pattern, c.ms), c.expected) << c.pattern << " " << c.ms;
}

} // namespace
