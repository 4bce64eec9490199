// The work screen on the main window: loaded after show, saved at close, its buttons pressed
// by click and by trigger, and triggers only logged while the screen is busy.
#include "LoopbackWindowSetup.h"
#include "MemoryBackend.h"
#include "ScriptedPresenter.h"
#include "support/Contrast.h"
#include "support/FileWriting.h"
#include "support/QtTestApp.h"

#include "app/AppMenuModel.h"
#include "app/MainScreen.h"
#include "app/MainWnd.h"
#include "core/MemRegistry.h"
#include "screen/ScreenSamples.h"
#include "screen/gui/SampleDrag.h"
#include "screen/gui/ScreenDesigner.h"
#include "screen/gui/SizeCtrl.h"
#include "screen/gui/WorkScreen.h"
#include "widgets/Theme.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Runs a real main window against temporary program and data folders and checks what its work
// screen does with the layout, clicks, triggers and the editor. SetUp puts this layout in the
// program folder; showWindow creates the window and waits until the start timer has run, so a test
// that needs another layout must write layoutFile() first. Results are read from the scripted
// presenter's lists, the log and the saved layout. The button names no file, so a press shows up
// as a notice, and its universe 0 and channel 5 are what OnArtNetCommand(0, 5) matches.
const QByteArray kLayout = R"(<?xml version="1.0"?>
<Screen><ClientWidth>1000</ClientWidth><ClientHeight>500</ClientHeight>
<TAdvGlowButton><Caption>Bez pliku</Caption><Left>20</Left><Top>20</Top><Width>150</Width>
 <Height>40</Height><ParentWidth>1000</ParentWidth><ParentHeight>500</ParentHeight>
 <IconLayout>3</IconLayout><ArtnetUniverse>0</ArtnetUniverse><ArtnetChannel>5</ArtnetChannel>
</TAdvGlowButton>
<TLabel><Caption>Witamy</Caption><Left>500</Left><Top>100</Top><Width>200</Width>
 <Height>40</Height><ParentWidth>1000</ParentWidth><ParentHeight>500</ParentHeight></TLabel>
</Screen>)";

class MainScreenTest : public ::testing::Test
{
protected:
    // The environment and the factory files have to be in place before a window is created, since
    // its data folder lies below XDG_DATA_HOME.
    void SetUp() override
    {
        // An unset variable reads as an empty array; TearDown then sets it to empty, which the XDG
        // rules treat like unset.
        m_previousDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", m_data.path().toLocal8Bit());
        WriteFile(m_program.filePath("effects.xml"), "<Effects/>");
        WriteFile(m_program.filePath("layout.xml"), kLayout);
        m_store =
            std::make_unique<TMemRegistry>(QStringLiteral("Software\\Brevon\\Kinetra"), m_backend);
    }
    void TearDown() override { qputenv("XDG_DATA_HOME", m_previousDataHome); }

    // Uses EXPECT for the wait because gtest's ASSERT macros need a function returning void. The
    // wait also runs the event loop, without which the start timer could not fire.
    std::unique_ptr<TwndMain> showWindow()
    {
        auto window = std::make_unique<TwndMain>(
            *m_store, LoopbackWindowSetup(m_data.path(), m_program.path(), {.keepEnabled = true}));
        // 57 is the height of the tool bar, so 557 leaves the work screen close to the 1000 x 500
        // the layout was stored for.
        window->resize(1000, 557);
        window->show();
        auto* timer = window->findChild<QTimer*>("tmrStart");
        EXPECT_TRUE(QTest::qWaitFor([&] { return !timer->isActive(); }, 5000));
        return window;
    }
    // The operator's copy, not the factory one in m_program. If it exists before the window is
    // created, it is the one loaded.
    QString layoutFile() const { return m_data.filePath("Brevon/Kinetra/layout.xml"); }
    QString log() const { return QString::fromUtf8(ReadFile(m_data.filePath("kinetra_log.txt"))); }

    QByteArray m_previousDataHome;
    QTemporaryDir m_program;
    QTemporaryDir m_data;
    std::shared_ptr<TMemoryBackend> m_backend = std::make_shared<TMemoryBackend>();
    std::unique_ptr<TMemRegistry> m_store;
    TScriptedPresenter m_presenter;
};

TEST_F(MainScreenTest, TheLayoutIsLoadedAfterShowAndWrittenBackAtClose)
{
    auto window = showWindow();
    TWorkScreen& screen = window->Screen().Screen();
    ASSERT_EQ(screen.Count(), 2);
    EXPECT_EQ(screen.ElementWidget(0)->parentWidget()->objectName(), QStringLiteral("pnlScreen"));
    EXPECT_EQ(screen.ElementWidget(0)->accessibleName(), QStringLiteral("Bez pliku"));
    EXPECT_TRUE(window->LayoutHadElements());
    // The first-run question about the editor is for an empty layout, and this one has two
    // elements.
    EXPECT_TRUE(m_presenter.checkBoxQuestions.isEmpty());

    // Taken while the window is open: the file has to carry the panel's real width, not the 1000
    // it was loaded with.
    const QSize panel = screen.Panel()->size();
    // Closing asks first; a refusal would leave the window open and the ASSERT below would end the
    // test.
    m_presenter.yesNoAnswer = true;
    ASSERT_TRUE(window->close());
    const QString saved = QString::fromUtf8(ReadFile(layoutFile()));
    EXPECT_TRUE(saved.contains(QStringLiteral("<ClientWidth>%1</ClientWidth>").arg(panel.width())));
    EXPECT_TRUE(saved.contains("<Caption>Bez pliku</Caption>"));
    EXPECT_TRUE(saved.contains("<IconLayout>3</IconLayout>"));
    EXPECT_TRUE(saved.contains("<ArtnetChannel>5</ArtnetChannel>"));
    // Elements are written in their screen order, button first, so indexes stay the same after a
    // reload.
    EXPECT_LT(saved.indexOf("TAdvGlowButton"), saved.indexOf("TLabel"));
    EXPECT_TRUE(m_presenter.errors.isEmpty());
}

TEST_F(MainScreenTest, ADamagedLayoutIsReportedAndKeptAside)
{
    // Both tags are left open, so the XML cannot be parsed to its end.
    WriteFile(layoutFile(), "<Screen><TLabel>");
    auto window = showWindow();
    ASSERT_EQ(m_presenter.errors.size(), 1);
    EXPECT_TRUE(m_presenter.errors[0].startsWith("Błąd odczytu elementów ekranu|"));
    EXPECT_EQ(ReadFile(layoutFile() + ".bad"), "<Screen><TLabel>");
    // The factory layout with its two elements does not step in for the damaged one.
    EXPECT_EQ(window->Screen().Screen().Count(), 0);
}

TEST_F(MainScreenTest, AClickedButtonWithoutAFileAsksForOne)
{
    auto window = showWindow();
    QTest::mouseClick(window->Screen().Screen().ElementWidget(0), Qt::LeftButton);
    EXPECT_EQ(m_presenter.notices,
              QStringList({"Przypisz plik|Nie przypisałeś pliku do tego przycisku."}));
}

TEST_F(MainScreenTest, ATriggerPressesAfterTheHandOverAndOnlyWhileTheScreenIsFree)
{
    auto window = showWindow();
    // The call only queues the press, so the notice list is still empty on the next line and fills
    // once the event loop runs.
    window->OnArtNetCommand(0, 5);
    EXPECT_TRUE(m_presenter.notices.isEmpty()); // not inside the engine's hand-over
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_presenter.notices.isEmpty(); }, 2000));
    EXPECT_TRUE(log().contains("   OnArtNetCommand 0 / 5"));

    // Over a modal window: logged, nothing pressed.
    bool pressedOverModal = true;
    // Registered before exec(), which blocks until this callback rejects the dialog. The flag
    // starts as true, so the test also fails if the callback never ran.
    WhenModalShown([&](QWidget* dialog) {
        window->OnArtNetCommand(0, 5);
        QCoreApplication::processEvents();
        // The first trigger's notice is still in the list, so a press here would make it two.
        pressedOverModal = m_presenter.notices.size() > 1;
        static_cast<QDialog*>(dialog)->reject();
    });
    QDialog modal(window.get());
    modal.exec();
    EXPECT_FALSE(pressedOverModal);

    // The main window disabled (a show's player window is up): the same.
    window->setEnabled(false);
    window->OnArtNetCommand(0, 5);
    // Gives a queued press its chance to run; without this the unchanged count would prove
    // nothing.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_presenter.notices.size(), 1);
    window->setEnabled(true);
    // One line for the press, one for the modal window and one for the disabled window: refused
    // triggers are logged too.
    EXPECT_EQ(log().count("   OnArtNetCommand 0 / 5"), 3);
}

// One monitor and the default monitor settings: a trigger's show cannot be placed, and the
// operator is told so once its posted opening runs, as a click would tell it.
TEST_F(MainScreenTest, ATriggersShowOnAMissingMonitorIsToldWithItsNotice)
{
    const QString scenario = m_data.filePath("pokaz.scr");
    WriteFile(scenario, "<?xml version=\"1.0\"?><Scenario><Title>Rejs</Title></Scenario>");
    // Same universe and channel as the factory button, but with a file, so the trigger goes on to
    // open a show.
    WriteFile(layoutFile(),
              "<?xml version=\"1.0\"?><Screen><ClientWidth>1000</ClientWidth>"
              "<ClientHeight>500</ClientHeight><TAdvGlowButton><Caption>Rejs</Caption>"
              "<Left>20</Left><Top>20</Top><Width>150</Width><Height>40</Height>"
              "<ParentWidth>1000</ParentWidth><ParentHeight>500</ParentHeight><Action>0</Action>"
              "<FileName>" +
                  scenario.toUtf8() +
                  "</FileName><ArtnetUniverse>0</ArtnetUniverse><ArtnetChannel>5</ArtnetChannel>"
                  "</TAdvGlowButton></Screen>");
    auto window = showWindow();
    // With a second monitor the show could be placed and no notice would come.
    ASSERT_EQ(QGuiApplication::screens().size(), 1);
    window->OnArtNetCommand(0, 5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_presenter.notices.isEmpty(); }, 2000));
    // Monitors are counted from 0 in the settings and from 1 in the notice: the default left
    // monitor 1 is told as 2.
    EXPECT_EQ(m_presenter.notices,
              QStringList({"Błąd monitora lewego|Nie znaleziono monitora o numerze: 2"}));
    EXPECT_TRUE(window->isEnabled()); // no player window came up
}

TEST_F(MainScreenTest, ADroppedClockAndAnUncolouredTextAreReadableOnTheScreen)
{
    auto window = showWindow();
    TWorkScreen& screen = window->Screen().Screen();
    QWidget* clock = screen.AddElement(DroppedElement(TScreenElementKind::Clock, {300, 200}));
    QWidget* text = screen.ElementWidget(1); // "Witamy", no colour stored
    // The corner pixel is taken as the background, which the next check confirms before contrasts
    // are measured against it.
    const QColor background = RenderedInWindow(clock).pixelColor(0, 0);
    EXPECT_EQ(background, ColorFromBgr(kScreenColor));
    for (QWidget* element : {clock, text}) {
        const double contrast = StrongestContrast(RenderedInWindow(element), background);
        // 4.5 is the ratio WCAG level AA asks of normal-size text.
        EXPECT_GE(contrast, 4.5) << element->objectName().toStdString();
    }
}

TEST_F(MainScreenTest, WhileTheEditorIsOpenElementsOnlySelectAndClosingItSavesTheLayout)
{
    auto window = showWindow();
    QAction* editorAction = window->Action(miEdytorEkranu);
    ASSERT_TRUE(editorAction->isEnabled());
    editorAction->trigger();
    TWorkScreen& screen = window->Screen().Screen();
    TSizeCtrl& overlay = *window->Screen().Designer().SizeCtrl();
    ASSERT_TRUE(overlay.IsOn());
    // Image1 sits on the work screen but is no layout element, so the editor must not let it be
    // moved.
    EXPECT_FALSE(overlay.IsRegistered(window->findChild<QWidget*>("Image1")));
    EXPECT_EQ(overlay.RegisteredControls().size(), 2u);

    // A click on the button and its trigger run nothing: the button only selects.
    QWidget* button = screen.ElementWidget(0);
    // The overlay gets the mouse while editing. The button's geometry in the panel serves as
    // overlay coordinates, so the two must share an origin.
    QTest::mouseClick(&overlay, Qt::LeftButton, {}, button->geometry().center());
    EXPECT_EQ(overlay.Selected(), std::vector<QWidget*>({button}));
    window->OnArtNetCommand(0, 5);
    // Two rounds, because a queued press may queue further work that the first round would leave
    // waiting.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_presenter.notices.isEmpty());

    // A button dropped on the screen, then moved 37 px: it lands on the grid.
    std::unique_ptr<QMimeData> sample(ScreenSampleMimeData(TScreenElementKind::Button));
    QWidget* panel = screen.Panel();
    // QApplication delivers a drop to the widget that accepted the drag before it, so the enter
    // event has to come first.
    QDragEnterEvent enter(QPoint(300, 200), Qt::CopyAction, sample.get(), Qt::LeftButton, {});
    QApplication::sendEvent(panel, &enter);
    QDropEvent drop(QPointF(300, 200), Qt::CopyAction, sample.get(), Qt::LeftButton, {});
    QApplication::sendEvent(panel, &drop);
    ASSERT_EQ(screen.Count(), 3);
    const QPoint grab = screen.ElementWidget(2)->geometry().center();
    QTest::mousePress(&overlay, Qt::LeftButton, {}, grab);
    for (int step = 1; step <= 37; step += 9)
        QTest::mouseMove(&overlay, grab + QPoint(step, 0));
    QTest::mouseMove(&overlay, grab + QPoint(37, 0));
    QTest::mouseRelease(&overlay, Qt::LeftButton, {}, grab + QPoint(37, 0));
    // Dropped at x = 300 and moved by 37, the button would stand at 337; the grid takes it to 340.
    // The vertical position does not change.
    EXPECT_EQ(screen.ElementWidget(2)->pos(), QPoint(340, 200));

    // "Zamknij": editing off and the layout on disk at once, the new button in it.
    window->findChild<QAbstractButton*>("AdvGlassButton1")->click();
    EXPECT_FALSE(overlay.IsOn());
    const QString saved = QString::fromUtf8(ReadFile(layoutFile()));
    EXPECT_TRUE(saved.contains("<Caption>Przycisk</Caption>"));
    // Top has to be followed directly by Left; the whitespace between them is left to the writer.
    EXPECT_TRUE(saved.contains("<Top>200</Top>\n    <Left>340</Left>") ||
                saved.contains("<Top>200</Top><Left>340</Left>") ||
                QRegularExpression("<Top>200</Top>\\s*<Left>340</Left>").match(saved).hasMatch())
        << saved.toStdString();
    EXPECT_TRUE(m_presenter.errors.isEmpty());

    // Editing over, a click runs the button's action again.
    QTest::mouseClick(button, Qt::LeftButton);
    // Exactly one notice: the click and the trigger made during editing were dropped, not kept for
    // later.
    EXPECT_EQ(m_presenter.notices,
              QStringList({"Przypisz plik|Nie przypisałeś pliku do tego przycisku."}));
}

} // namespace
