// The editor's caption, preview file, scenario lookup, new section and time texts.

#include "editor/EditorRules.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

TEST(EditorRulesTest, Caption)
{
    struct Case
    {
        const char* title;
        const char* file;
        const char* caption;
    };
    const Case cases[] = {
        {"", "", "<nowy scenariusz>"},
        {"Rejs", "", "Rejs"},
        {"Rejs", "/s/rejs.scr", "Rejs </s/rejs.scr>"},
        {"", "/s/rejs.scr", " </s/rejs.scr>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EditorCaption(QString::fromUtf8(c.title), QString::fromUtf8(c.file)),
                  QString::fromUtf8(c.caption))
            << c.title << " / " << c.file;
}

TEST(EditorRulesTest, PreviewFile)
{
    struct Case
    {
        const char* preview;
        const char* left;
        const char* right;
        QSet<QString> existing;
        const char* expected;
    };
    const QString film = QStringLiteral("/f/film.mp4");
    const QString prev = QStringLiteral("/f/film_prev.avi");
    const Case cases[] = {
        {"/f/own.avi", "/f/film.mp4", "", {QStringLiteral("/f/own.avi")}, "/f/own.avi"},
        {"/f/gone.avi", "/f/film.mp4", "", {film, prev}, "/f/film_prev.avi"},
        {"", "/f/film.mp4", "", {film}, "/f/film.mp4"},
        {"", "", "/f/film.mp4", {prev}, "/f/film_prev.avi"},
        {"", "/f/film.mp4", "/f/r.mp4", {}, "/f/film.mp4"},
        {"", "/f/v.1/film", "", {QStringLiteral("/f/v.1/film_prev.avi")}, "/f/v.1/film_prev.avi"},
        {"", "", "", {}, ""},
        {"/f/gone.avi", "", "", {}, "/f/gone.avi"},
    };
    for (const Case& c : cases) {
        TScenario scenario;
        scenario.PreviewFileName = QString::fromUtf8(c.preview);
        scenario.LeftFileName = QString::fromUtf8(c.left);
        scenario.RightFileName = QString::fromUtf8(c.right);
        const auto exists = [&](const QString& name) { return c.existing.contains(name); };
        EXPECT_EQ(DerivePreviewFileName(scenario, exists), QString::fromUtf8(c.expected))
            << c.preview << " / " << c.left << " / " << c.right;
    }
}

TEST(EditorRulesTest, ScenarioFileFallsBackToTheDemoFolder)
{
    const QString data = QStringLiteral("/home/u/.local/share/Brevon/Kinetra/");
    const QSet<QString> existing{QStringLiteral("/s/here.scr"), data + "Demo/Demo.scr"};
    const auto exists = [&](const QString& name) { return existing.contains(name); };
    EXPECT_EQ(ResolveScenarioFile(QStringLiteral("/s/here.scr"), data, exists),
              QStringLiteral("/s/here.scr"));
    EXPECT_EQ(ResolveScenarioFile(QStringLiteral("/old/place/Demo.scr"), data, exists),
              data + "Demo/Demo.scr");
    EXPECT_EQ(ResolveScenarioFile(QStringLiteral("/s/none.scr"), data, exists), QString());
    EXPECT_EQ(ResolveScenarioFile(QString(), data, exists), QString());
}

TEST(EditorRulesTest, TheSaveDialogOpensByTheScenarioElseInTheDataFolderElseWhereLastLeft)
{
    const QString data = QStringLiteral("/home/u/.local/share/Brevon/Kinetra/");
    const QSet<QString> folders{QStringLiteral("/pokazy"), data, QStringLiteral("/ostatni")};
    const auto isFolder = [&](const QString& name) { return folders.contains(name); };
    const struct
    {
        const char* file;
        QString data;
        const char* last;
        QString expected;
    } cases[] = {
        {"/pokazy/Rejs.scr", data, "/ostatni", "/pokazy"},
        {"", data, "/ostatni", data},
        {"/usunięty/Rejs.scr", data, "/ostatni", data},
        {"", "/brak/", "/ostatni", "/ostatni"},
        {"", "/brak/", "", ""},
        {"", "", "/brak", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SaveDialogFolder(QString::fromUtf8(c.file), c.data, QString::fromUtf8(c.last),
                                   isFolder),
                  c.expected)
            << c.file << " " << c.data.toStdString() << " " << c.last;
}

TEST(EditorRulesTest, NewSectionLastsTenSecondsOnChannelOne)
{
    const TTimeLineSection section = NewSectionAt(12345);
    EXPECT_EQ(section.StartPosition, 12345);
    EXPECT_EQ(section.EndPosition, 22345);
    EXPECT_EQ(section.OriginalLength, 10000);
    EXPECT_EQ(section.DmxChannel, 1);
    EXPECT_EQ(section.DmxChannelWidth, 1);
    EXPECT_EQ(section.MaxValue, 255);
    EXPECT_TRUE(section.PointList.empty());
    EXPECT_TRUE(section.EfectName.isEmpty());
}

TEST(EditorRulesTest, TimeTexts)
{
    EXPECT_EQ(TimeDisplayText(0), QStringLiteral("00 : 00 : 00 . 000"));
    EXPECT_EQ(TimeDisplayText(3723004), QStringLiteral("01 : 02 : 03 . 004"));
    EXPECT_EQ(DurationText(60000), QStringLiteral("00:01:00.000"));
    EXPECT_EQ(DurationText(25 * 3600000LL + 1), QStringLiteral("01:00:00.001")) << "wraps";
}

TEST(EditorRulesTest, PlayerPositionsRoundHalfToEven)
{
    EXPECT_EQ(RoundedFilmTime(15000), 2);
    EXPECT_EQ(RoundedFilmTime(25000), 2);
    EXPECT_EQ(RoundedFilmTime(25001), 3);
    EXPECT_EQ(RoundedFilmTime(600'000'000), 60000);
}

} // namespace
