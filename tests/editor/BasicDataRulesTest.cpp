// The basic data dialog's file filter and codec list.

#include "editor/BasicDataRules.h"

#include <gtest/gtest.h>

namespace {

TEST(BasicDataRulesTest, TheFilterTakesVideoFilesWhateverTheirCase)
{
    const char* accepted[] = {"/f/film.mp4", "/f/FILM.MP4", "/f/a.webm", "/f/a.WebM",
                              "/f/a.mpeg",   "/f/a.m2ts",   "/f/a.MKV",  "/f/a.m2t"};
    const char* refused[] = {"/f/a.txt", "/f/a.scr", "/f/mp4", "/f/a.png"};
    for (const char* name : accepted)
        EXPECT_TRUE(IsVideoFileName(QString::fromUtf8(name))) << name;
    for (const char* name : refused)
        EXPECT_FALSE(IsVideoFileName(QString::fromUtf8(name))) << name;
    EXPECT_TRUE(VideoFileFilter().startsWith(QStringLiteral("Pliki wideo (*.mp* *.vro")));
    EXPECT_TRUE(VideoFileFilter().contains(QStringLiteral(" *.webm ")));
}

TEST(BasicDataRulesTest, CodecChoicesAreSortedOnceEach)
{
    EXPECT_EQ(CodecChoices({"vp9", " h264 ", "", "av1", "h264", "Hevc"}),
              QStringList({"av1", "h264", "Hevc", "vp9"}));
}

TEST(BasicDataRulesTest, TextsComeBackTrimmed)
{
    EXPECT_EQ(Trimmed({" Rejs ", " /f/a.mp4", "\t/f/b.mp4 ", " nieznany kodek "}),
              (TBasicDataTexts{"Rejs", "/f/a.mp4", "/f/b.mp4", "nieznany kodek"}));
}

} // namespace
