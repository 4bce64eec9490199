// The show's windows on a private X server with two monitors (run-two-monitors.sh): the film
// fills the left monitor, the player window follows the show, overlays are drawn over the
// film. Screenshots are left in the build folder for a person to look at.

#include "artnet/ArtNetThread.h"
#include "show/gui/PlayerWnd.h"
#include "show/gui/ProjectionWnd.h"
#include "show/gui/ProjectionWndSet.h"
#include "support/AccessibleTree.h"
#include "support/BlankStore.h"
#include "support/WaitFor.h"

#include "core/Language.h"
#include "core/MemRegistry.h"
#include "core/Messages.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLCDNumber>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

QImage grabDesktop(const QString& name)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const QImage shot = screen->grabWindow(0, 0, 0, 2304, 768).toImage();
    shot.save(QStringLiteral(KINETRA_SHOT_DIR "/") + name);
    return shot;
}

// The test film's first bar is 40 % grey, its second 75 % grey (SMPTE colour bars).
bool isGrey(QRgb pixel, int level)
{
    return std::abs(qRed(pixel) - level) < 24 && std::abs(qGreen(pixel) - level) < 24 &&
           std::abs(qBlue(pixel) - level) < 24;
}

class ProjectionWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::screens().size(), 2);
        qputenv("XDG_DATA_HOME", dir.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
        TArtNetOptions options;
        options.Port = static_cast<uint16_t>(30000 + getpid() % 20000);
        options.BindAddress = QStringLiteral("127.0.0.1");
        options.Destination = QStringLiteral("127.0.0.1");
        options.LogFileName = dir.filePath(QStringLiteral("ArtNet_log.txt"));
        engine = std::make_unique<TArtNetThread>(options);
        settings = std::make_unique<TMemRegistry>(TMemRegistry::GetKeyPath(QString()),
                                                  std::make_shared<TBlankBackend>());
        settings->WriteInteger(QStringLiteral("LeftScreenMonitor"), 0, QString());
        settings->WriteInteger(QStringLiteral("RightScreenMonitor"), 1, QString());
        mainWindow.setGeometry(1300, 20, 300, 200);
        mainWindow.show();
        set = std::make_unique<TProjectionWndSet>(*engine, *settings, &mainWindow);

        scenario = dir.filePath(QStringLiteral("show.scr"));
        QFile file(scenario);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\"?><Scenario><Title>Pokaz testowy</Title>"
                   "<LeftFileName>" KINETRA_TEST_FILM "</LeftFileName></Scenario>");
    }

    void TearDown() override { set.reset(); }

    QTemporaryDir dir;
    QWidget mainWindow;
    std::unique_ptr<TArtNetThread> engine;
    std::unique_ptr<TMemRegistry> settings;
    std::unique_ptr<TProjectionWndSet> set;
    QString scenario;
};

TEST_F(ProjectionWindowsTest, TheFilmFillsTheLeftMonitorAndThePlayerWindowFollowsTheShow)
{
    TwndPlayer& desk = set->PlayerWindow();
    EXPECT_FALSE(set->HasPlayers()) << "players made before any show";
    set->OpenProjection(scenario, false);
    EXPECT_TRUE(set->HasPlayers());
    ASSERT_TRUE(WaitFor([&] { return desk.PlayButton()->isEnabled(); }, 5000));
    EXPECT_FALSE(mainWindow.isEnabled());
    EXPECT_TRUE(desk.isVisible());
    EXPECT_FALSE(desk.PauseButton()->isEnabled());
    EXPECT_EQ(desk.size(), QSize(532, 387));
    EXPECT_TRUE(QGuiApplication::screens().at(1)->geometry().contains(desk.geometry()));
    EXPECT_EQ(set->LeftProjection().geometry(), QRect(0, 0, 1280, 720));

    desk.PlayButton()->click();
    EXPECT_TRUE(desk.PauseButton()->isEnabled());
    // Paused at once, the film's first picture stays on the monitor however late it is drawn:
    // the 3 s film cannot end before the picture is read.
    desk.PauseButton()->click();
    ASSERT_TRUE(WaitFor([&] { return desk.PlayButton()->isEnabled(); }, 5000));
    // Once the film is drawn, the bars stretch over the whole 1280 pixels of the left
    // monitor...
    QImage playing;
    WaitFor(
        [&] {
            playing = grabDesktop(QStringLiteral("show-playing.png"));
            return isGrey(playing.pixel(40, 100), 104) && isGrey(playing.pixel(220, 100), 191) &&
                   isGrey(playing.pixel(1240, 100), 104);
        },
        5000);
    EXPECT_TRUE(isGrey(playing.pixel(40, 100), 104)) << std::hex << playing.pixel(40, 100);
    EXPECT_TRUE(isGrey(playing.pixel(220, 100), 191)) << std::hex << playing.pixel(220, 100);
    EXPECT_TRUE(isGrey(playing.pixel(1240, 100), 104)) << std::hex << playing.pixel(1240, 100);
    // ...and stop at its edge.
    EXPECT_FALSE(isGrey(playing.pixel(1290, 740), 104));

    desk.PlayButton()->click();
    ASSERT_TRUE(
        WaitFor([&] { return desk.StopButton()->text() == QStringLiteral("Zamknij"); }, 6000));
    grabDesktop(QStringLiteral("show-ended.png"));
    EXPECT_FALSE(set->LeftProjection().isVisible());
    EXPECT_FALSE(engine->IsPlaying());
    desk.StopButton()->click();
    EXPECT_FALSE(desk.isVisible());
    EXPECT_TRUE(mainWindow.isEnabled());
}

// The player window as a screen reader or automation sees it: every control named, the time
// displays naming the times they show, Start and Pause pressed by their accessible action.
TEST_F(ProjectionWindowsTest, ThePlayerWindowNamesItsTimesAndIsPressedByItsAccessibleAction)
{
    TwndPlayer& desk = set->PlayerWindow();
    set->OpenProjection(scenario, false);
    ASSERT_TRUE(WaitFor([&] { return desk.PlayButton()->isEnabled(); }, 5000));
    EXPECT_EQ(UnnamedControls(&desk), QStringList());
    const QList<QLCDNumber*> displays = desk.findChildren<QLCDNumber*>();
    ASSERT_EQ(displays.size(), 2);
    auto spoken = [](QWidget* display) {
        return QAccessible::queryAccessibleInterface(display)->text(QAccessible::Name);
    };
    // The total shows the film's 3 s and the one the display adds.
    EXPECT_TRUE(WaitFor([&] { return spoken(displays[1]) == "Czas filmu: 000:04"; }, 5000))
        << spoken(displays[1]).toStdString();

    const QString press = QAccessibleActionInterface::pressAction();
    ASSERT_TRUE(DoAccessibleAction(desk.PlayButton(), press));
    ASSERT_TRUE(WaitFor([&] { return desk.PauseButton()->isEnabled(); }, 5000));
    EXPECT_TRUE(WaitFor([&] { return spoken(displays[0]) == "Czas odtworzony: 000:01"; }, 5000))
        << spoken(displays[0]).toStdString();
    ASSERT_TRUE(DoAccessibleAction(desk.PauseButton(), press));
    EXPECT_TRUE(WaitFor([&] { return desk.PlayButton()->isEnabled(); }, 5000));
}

// The player window made in English, before and during the show: no Polish letter in what a
// screen reader reads of it.
TEST_F(ProjectionWindowsTest, ThePlayerWindowInEnglishShowsNoPolish)
{
    set.reset();
    const TTranslations english(TLanguage::English, QStringLiteral(KINETRA_TRANSLATIONS_DIR));
    set = std::make_unique<TProjectionWndSet>(*engine, *settings, &mainWindow);
    TwndPlayer& desk = set->PlayerWindow();
    set->OpenProjection(scenario, false);
    ASSERT_TRUE(WaitFor([&] { return desk.PlayButton()->isEnabled(); }, 5000));
    EXPECT_EQ(PolishTexts(&desk).join(QLatin1Char('\n')).toStdString(), "") << "opened";
    ASSERT_TRUE(DoAccessibleAction(desk.PlayButton(), QAccessibleActionInterface::pressAction()));
    ASSERT_TRUE(WaitFor([&] { return desk.PauseButton()->isEnabled(); }, 5000));
    EXPECT_EQ(PolishTexts(&desk).join(QLatin1Char('\n')).toStdString(), "") << "playing";
    set.reset(); // before the translations go
}

TEST_F(ProjectionWindowsTest, EnabledOverlaysAreDrawnOverTheFilm)
{
    set->OpenProjection(scenario, false);
    ASSERT_TRUE(WaitFor([&] { return set->PlayerWindow().PlayButton()->isEnabled(); }, 5000));
    QImage red(8, 8, QImage::Format_ARGB32);
    red.fill(QColor(255, 0, 0));
    TImageOverlays& overlays = set->LeftPlayer().ImageOverlays();
    overlays.SelectImageOverlay(3);
    overlays.SetImageOverlayPicture(OverlayPictureFromImage(red));
    overlays.SetImageOverlay_Width(64);
    overlays.SetImageOverlay_Height(64);
    overlays.SetImageOverlay_LeftLocation(3 * 64 + 10);
    overlays.SetImageOverlay_TopLocation(10);
    overlays.SetImageOverlayEnabled(true);
    QImage shot;
    WaitFor(
        [&] {
            shot = grabDesktop(QStringLiteral("show-overlay.png"));
            return qRed(shot.pixel(3 * 64 + 40, 40)) > 200; // drawn
        },
        5000);
    const QRgb inside = shot.pixel(3 * 64 + 40, 40);
    EXPECT_GT(qRed(inside), 200);
    EXPECT_LT(qGreen(inside), 40);
    EXPECT_FALSE(qRed(shot.pixel(3 * 64 + 90, 40)) > 200 &&
                 qGreen(shot.pixel(3 * 64 + 90, 40)) < 40);
}

} // namespace
