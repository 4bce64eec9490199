// The main window against scripted message functions, an in-memory settings backend and
// temporary program and data folders; its engine listens on a loopback port of its own.
#include "LoopbackWindowSetup.h"
#include "MemoryBackend.h"
#include "ScriptedPresenter.h"
#include "support/AccessibleTree.h"
#include "support/FileWriting.h"
#include "support/QtTestApp.h"

#include "app/AppMenu.h"
#include "app/MainScreen.h"
#include "app/MainWnd.h"
#include "core/FileName.h"
#include "core/MemRegistry.h"
#include "core/PasswordHash.h"
#include "screen/gui/ScreenDesigner.h"
#include "show/gui/PlayerWnd.h"
#include "widgets/FileDialog.h"
#include "widgets/TitleBar.h"

#include <QAbstractButton>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Drives TwndMain from its creation to its closing and checks settings, data files, menu,
// password, recent files and first-run question. The constructor copies the factory data, reads
// the settings and starts the engine, so a test writes files and settings before createWindow.
// showAndStart then lets the start timer run, and the test presses controls found by object name.
// The scripted presenter answers questions and records them as "title|text", so its answers must
// be set before the step that asks. Store and backend outlive the window, which lets a test
// inspect what it left behind; the recent files lie under this key.
const QString kRecentKey = QStringLiteral("Software\\Brevon\\Kinetra\\RecentFiles");

// A file that cannot be opened gives an empty string, so a missing log fails the caller's
// contains() check instead of stopping the test.
QString readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Windows are locals of the tests and so are destroyed before these members. That order matters: a
// window works on m_store and m_presenter, and the engine setup writes through a pointer to
// m_engineOptions.
class MainWndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Has to come before a window is created, which places its data folder below this path.
        qputenv("XDG_DATA_HOME", m_data.path().toLocal8Bit());
        WriteFile(m_program.filePath("effects.xml"), "<Effects/>");
        // An empty layout, so a started window asks the first-run question unless a setting hides
        // it. It is recorded in checkBoxQuestions, apart from the questions list that the closing
        // tests count.
        WriteFile(m_program.filePath("layout.xml"), "<?xml version=\"1.0\"?><Screen/>");
        WriteFile(m_program.filePath("Demo/Demo.scr"), "<Scenario/>");
        m_store =
            std::make_unique<TMemRegistry>(QStringLiteral("Software\\Brevon\\Kinetra"), m_backend);
    }
    // Goes back to the test program's common data folder, not to whatever value was set before
    // this test.
    void TearDown() override { qputenv("XDG_DATA_HOME", (TestRoot() + "/data").toLocal8Bit()); }

    // keepEnabled stays false, so the engine sends nothing even when a test enables the output.
    // m_engineOptions still shows what the window asked for, because the copy is made before the
    // setup changes port, address and Enabled.
    std::unique_ptr<TwndMain> createWindow()
    {
        auto window = std::make_unique<TwndMain>(
            *m_store,
            LoopbackWindowSetup(m_data.path(), m_program.path(), {.seen = &m_engineOptions}));
        // The prompt is passed as a plain pointer; the fixture keeps ownership.
        window->SetPasswordPrompt(&m_presenter);
        return window;
    }

    // Shows the window and waits for its start timer to have run.
    void showAndStart(TwndMain& window)
    {
        window.show();
        auto* timer = window.findChild<QTimer*>("tmrStart");
        // A failed ASSERT leaves this helper only, and the calling test carries on.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !timer->isActive(); }, 5000));
    }

    QString dataFile(const QString& name) const
    {
        return m_data.filePath("Brevon/Kinetra/" + name);
    }

    // Reads isHidden() rather than isVisible(), so the answer depends on the controls' own state
    // and not on whether the window is shown. The three caption buttons count as shown only if
    // none of them is hidden.
    static bool controlsShown(TwndMain& window)
    {
        const bool image = !window.findChild<QLabel*>("Image1")->isHidden();
        const bool app = !window.findChild<QAbstractButton*>("AdvShapeButton1")->isHidden();
        const bool caption = !window.findChild<QAbstractButton*>("btnClose")->isHidden() &&
                             !window.findChild<QAbstractButton*>("btnMinimize")->isHidden() &&
                             !window.findChild<QAbstractButton*>("btnMaximize")->isHidden();
        EXPECT_TRUE(image == app && app == caption) << "the three controls go together";
        return image;
    }

    QTemporaryDir m_program;
    QTemporaryDir m_data;
    std::shared_ptr<TMemoryBackend> m_backend = std::make_shared<TMemoryBackend>();
    std::unique_ptr<TMemRegistry> m_store;
    TScriptedPresenter m_presenter;
    // Filled when the window creates its engine, so it holds defaults until createWindow has run.
    TArtNetOptions m_engineOptions;
};

TEST_F(MainWndTest, CreationLogsSeedsAndStartsTheEngineFromTheSettings)
{
    // The last argument is the subkey below the program's own key; the engine's settings live in
    // "ArtNet", the window's in the empty one.
    m_store->WriteBool("Enabled", true, "ArtNet");
    m_store->WriteInteger("Universe", 3, "ArtNet");
    m_store->WriteInteger("Frequency", 40, "ArtNet");
    m_store->WriteString("Mask", "127.0.0.2", "ArtNet");
    auto window = createWindow();

    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kinetra"));
    EXPECT_EQ(window->findChild<QLabel*>("caption")->text(), QStringLiteral("Kinetra"));
    EXPECT_TRUE(readFile(m_data.filePath("kinetra_log.txt")).contains("   Application started"));
    // The window was never shown, so copying the factory data is part of construction and does not
    // wait for the start timer.
    EXPECT_EQ(readFile(dataFile("effects.xml")), "<Effects/>");
    EXPECT_TRUE(QFileInfo::exists(dataFile("Demo/Demo.scr")));

    ASSERT_NE(window->ArtNet(), nullptr);
    // 6454 is Art-Net's standard UDP port. The running engine is bound to port 0 instead, since
    // the setup replaces the value after copying the options.
    EXPECT_EQ(m_engineOptions.Port, 6454);
    EXPECT_TRUE(m_engineOptions.Enabled);
    EXPECT_EQ(m_engineOptions.Universe, 3);
    // The "Frequency" setting is handed over unchanged as the cycle's interval: 40 in, 40 out.
    EXPECT_EQ(m_engineOptions.Interval, 40);
    // The "Mask" setting is where the packets are sent, not a network mask applied to an address.
    EXPECT_EQ(m_engineOptions.Destination, "127.0.0.2");
    EXPECT_EQ(m_engineOptions.Receiver, window.get());

    // Called directly, as the engine's receiver would be. Logging must work even before the window
    // is shown and its layout loaded.
    window->OnArtNetCommand(1, 5);
    EXPECT_TRUE(readFile(m_data.filePath("kinetra_log.txt")).contains("   OnArtNetCommand 1 / 5"));
}

TEST_F(MainWndTest, SecondStartCopiesWhatWasDeletedButLeavesDemoAlone)
{
    // A first start that only fills the data folder; the window is destroyed at once.
    createWindow().reset();
    QFile::remove(dataFile("effects.xml"));
    // Added to the factory folder after the first copy, to show that an existing Demo folder is
    // not topped up.
    WriteFile(m_program.filePath("Demo/Later.scr"), "<Scenario/>");
    auto window = createWindow();
    EXPECT_TRUE(QFileInfo::exists(dataFile("effects.xml")));
    // effects.xml is checked file by file at each start, while Demo is left as it is once the
    // folder exists. Otherwise Later.scr would be listed too.
    EXPECT_EQ(QDir(dataFile("Demo")).entryList(QDir::Files), QStringList({"Demo.scr"}));
}

TEST_F(MainWndTest, FrameAndWorkScreen)
{
    auto window = createWindow();
    window->showMaximized();
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window->findChild<QWidget*>("AdvToolBarPager1")->height(), 57);
    EXPECT_EQ(window->findChild<QWidget*>("AdvShapeButton1")->size(), QSize(45, 45));
    auto* screen = window->findChild<QWidget*>("pnlScreen");
    EXPECT_EQ(screen->palette().color(QPalette::Window), QColor(0x34, 0x34, 0x34));
    // The window system may apply the maximized state later than the call, so the margins are read
    // after it has arrived.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isMaximized(); }, 2000));
    EXPECT_EQ(window->layout()->contentsMargins().left(), 0);

    // Image1 keeps to the bottom-right corner of the work screen.
    const QRect image = window->findChild<QLabel*>("Image1")->geometry();
    // The image's right and bottom edges must lie within 40 px of the panel's, which leaves room
    // for a small margin.
    EXPECT_GT(image.right(), screen->width() - 40);
    EXPECT_GT(image.bottom(), screen->height() - 40);

    window->showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isMaximized(); }, 2000));
    EXPECT_GT(window->layout()->contentsMargins().left(), 0); // restored: a sizeable border
}

TEST_F(MainWndTest, HiddenControlsRefuseClosingUntilCtrlZ)
{
    // Written before the window is created, which is when the test expects it to be taken up.
    m_store->WriteBool("HideCloseButton", true, "");
    auto window = createWindow();
    showAndStart(*window);
    EXPECT_FALSE(controlsShown(*window));

    // The same setting that hides the controls also makes close() fail, so the window system's own
    // close request cannot get round it.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(m_presenter.questions.isEmpty()); // refused without a word

    // Ctrl+Shift+Z must not count as Ctrl+Z; the modifiers have to match exactly.
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(controlsShown(*window));
    // Sent to the work screen instead of the window, so the shortcut has to work from a child
    // widget as well.
    QTest::keyClick(window->findChild<QWidget*>("pnlScreen"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(controlsShown(*window));
    // Ctrl+Z brings the controls back for this window only. The stored setting stays on, and the
    // next start hides them again.
    EXPECT_TRUE(m_store->ReadBool("HideCloseButton", false, ""));
}

TEST_F(MainWndTest, ClosingAsksAndStopsTheEngine)
{
    auto window = createWindow();
    showAndStart(*window);
    EXPECT_TRUE(controlsShown(*window));

    // With the answer "no" nothing may be torn down: the window stays and the engine is still
    // there.
    m_presenter.yesNoAnswer = false;
    window->findChild<QAbstractButton*>("btnClose")->click();
    EXPECT_TRUE(window->isVisible());
    EXPECT_NE(window->ArtNet(), nullptr);
    EXPECT_EQ(m_presenter.questions,
              QStringList({"Pytanie|Czy na pewno chcesz zakończyć pracę programu?"}));

    m_presenter.yesNoAnswer = true;
    // The menu's action takes the same way as the close button, so the question is asked a second
    // time.
    window->Action(miZakoncz)->trigger();
    EXPECT_FALSE(window->isVisible());
    // After an accepted close the window no longer has an engine, although the window object
    // itself still exists.
    EXPECT_EQ(window->ArtNet(), nullptr);
    EXPECT_EQ(m_presenter.questions.size(), 2);
}

// A shutdown signal closes through the same path, asking nothing, also with the controls
// hidden (when the operator could not close it).
TEST_F(MainWndTest, ClosingWithoutTheQuestionStopsTheEngine)
{
    for (const bool hidden : {false, true}) {
        // Each pass writes the setting first and creates its own window, so the second one starts
        // with the controls hidden.
        m_store->WriteBool("HideCloseButton", hidden, "");
        auto window = createWindow();
        showAndStart(*window);
        // Drops anything asked during the start, so the check below speaks of the closing alone.
        m_presenter.questions.clear();
        window->CloseWithoutQuestion();
        EXPECT_FALSE(window->isVisible()) << hidden;
        EXPECT_EQ(window->ArtNet(), nullptr);
        EXPECT_TRUE(m_presenter.questions.isEmpty());
    }
}

// The open dialog is made when first needed and gives sizes and dates in the program's locale,
// not the machine's.
TEST_F(MainWndTest, TheOpenDialogSpeaksThePolishLocale)
{
    // A default-constructed QLocale takes the current default, so this has to stand before
    // setDefault. It is put back at the end, as the default holds for the whole process.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    QTemporaryDir folder;
    WriteFile(folder.filePath("pokaz.scr"), QByteArray(1500, 'x'));
    auto window = createWindow();
    EXPECT_EQ(window->findChild<TFileDialog*>(), nullptr) << "made before it was needed";
    TFileDialog* dialog = &window->OpenDialog();
    EXPECT_EQ(window->findChild<TFileDialog*>(), dialog);
    dialog->SetFolder(folder.path());
    const QAbstractItemModel* rows = dialog->findChild<QTreeView*>("treeView")->model();
    // Guards the index(0, ...) reads below: row 0 has to exist and be the file written above.
    ASSERT_EQ(rows->rowCount(), 1);
    const QLocale polish(QLocale::Polish, QLocale::Poland);
    // Column 1 is the size and column 3 the date. The expected texts come from an explicit Polish
    // locale, so a dialog that follows the machine's locale fails on a machine set otherwise.
    EXPECT_EQ(rows->index(0, 1).data().toString(), polish.formattedDataSize(1500));
    EXPECT_TRUE(rows->index(0, 1).data().toString().contains(',')); // 1,46 KiB
    EXPECT_EQ(rows->index(0, 3).data().toString(),
              polish.toString(QFileInfo(folder.filePath("pokaz.scr")).lastModified(),
                              QLocale::ShortFormat));
    QLocale::setDefault(previous);
}

// "Odtwórz" through the open dialog reaches a scenario whose name is not UTF-8: it is read and
// remembered by its exact name.
TEST_F(MainWndTest, TheOpenDialogOpensARawNamedScenario)
{
    // The byte 0xff never occurs in valid UTF-8, so an ordinary conversion to QString would lose
    // it. The "-" after it also ends the hex escape.
    const QByteArray bytes = QFile::encodeName(m_data.path()) + "/\xff-pokaz.scr";
    // The decoded form must lead back to the same bytes; the check with EncodeFileName further
    // down relies on that round trip.
    const QString scenario = DecodeFileName(bytes);
    WriteFile(m_data.filePath("plain.scr"), "<?xml version=\"1.0\"?><Scenario/>");
    {
        // Created with the POSIX call and the raw bytes, so that no file name conversion of Qt's
        // stands between the test and the disk.
        const int fd = ::open(bytes.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        const QByteArray text = "<?xml version=\"1.0\"?><Scenario><Title>Rejs</Title></Scenario>";
        ASSERT_EQ(::write(fd, text.constData(), size_t(text.size())), text.size());
        ::close(fd);
    }
    auto window = createWindow();
    showAndStart(*window);
    window->OpenDialog().SetFolder(m_data.path());
    QStringList listed;
    // Registered before the menu entry is clicked, because that click does not return until the
    // dialog is closed from in here.
    WhenModalShown([&](QWidget* dialog) {
        auto* tree = dialog->findChild<QTreeView*>("treeView");
        for (int row = 0; row < tree->model()->rowCount(); ++row)
            listed << tree->model()->index(row, 0).data().toString();
        // The unreadable byte is displayed as U+FFFD, so the row is found by that text. The path
        // behind the row must still be the exact one.
        const QModelIndexList raw =
            tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole,
                                 QString(QChar::ReplacementCharacter) + "-pokaz.scr");
        if (!raw.isEmpty())
            tree->setCurrentIndex(raw.first());
        // Pressed whether or not the row was found, since a dialog left open would block the test
        // for good. The checks on the list then tell what went wrong.
        dialog->findChild<QDialogButtonBox*>("buttonBox")->buttons().constFirst()->click();
    });
    window->findChild<QAbstractButton*>("AdvShapeButton1")->click();
    window->Menu()->EntryButton(miOdtworz)->click();
    ::unlink(bytes.constData());

    EXPECT_TRUE(listed.contains(QString(QChar::ReplacementCharacter) + "-pokaz.scr"))
        << listed.join(' ').toStdString();
    // The newest entry comes first. It is compared as a string and, on the next line, as bytes, so
    // a name that merely looks the same does not pass.
    EXPECT_EQ(window->RecentFiles().Items().value(0), scenario);
    EXPECT_EQ(EncodeFileName(window->RecentFiles().Items().value(0)), bytes);
    EXPECT_TRUE(m_presenter.messages.isEmpty()) << m_presenter.messages.join('\n').toStdString();
}

TEST_F(MainWndTest, EmptyPasswordOpensTheMenuAtOnce)
{
    auto window = createWindow();
    showAndStart(*window);
    window->findChild<QAbstractButton*>("AdvShapeButton1")->click();
    TAppMenu* menu = window->Menu();
    ASSERT_TRUE(menu->isVisible());
    // No password is stored in this test, so the prompt must be skipped altogether, not shown and
    // accepted empty.
    EXPECT_EQ(m_presenter.passwordPrompts, 0);
    EXPECT_EQ(menu->pos(), QPoint(20, 20));
    EXPECT_EQ(menu->EntryButton(miOdtworz)->width(), 200);

    // Every entry's window exists, so all are enabled; Zakończ closes through the question.
    for (int entry = 0; entry < miCount; ++entry)
        EXPECT_TRUE(menu->EntryButton(entry)->isEnabled()) << entry;
    // Choosing an entry hides the menu, whatever becomes of the action behind it; here that is one
    // closing question.
    menu->EntryButton(miZakoncz)->click();
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(m_presenter.questions.size(), 1);
}

TEST_F(MainWndTest, TheMenuIsMadeAtItsFirstOpeningWithTheActionsEnabledStates)
{
    auto window = createWindow();
    showAndStart(*window);
    // Showing and starting the window is not enough to create the menu; the application button is.
    EXPECT_EQ(window->Menu(), nullptr);

    // A state changed before the menu exists shows on its first opening, and changes after
    // it follow; the second opening shows the same menu.
    window->Action(miOpcje)->setEnabled(false);
    window->findChild<QAbstractButton*>("AdvShapeButton1")->click();
    TAppMenu* menu = window->Menu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isVisible());
    // The menu did not exist when the action was disabled, so it has to read the action's state
    // while it is built, not just follow later changes.
    EXPECT_FALSE(menu->EntryButton(miOpcje)->isEnabled());
    EXPECT_TRUE(menu->EntryButton(miOdtworz)->isEnabled());
    window->Action(miOpcje)->setEnabled(true);
    EXPECT_TRUE(menu->EntryButton(miOpcje)->isEnabled());
    menu->hide();
    window->findChild<QAbstractButton*>("AdvShapeButton1")->click();
    // The same pointer and a count of one: hiding the menu does not destroy it, and reopening does
    // not build another.
    EXPECT_EQ(window->Menu(), menu);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(window->findChildren<TAppMenu*>().size(), 1);
}

TEST_F(MainWndTest, TheScreenEditorPanelAndThePropertyWindowAreMadeAtTheirFirstUse)
{
    const QString section = QStringLiteral("View\\wndPropertyEditor");
    // Stored before the window exists, as if an earlier run had left the property window there.
    m_store->WriteInteger("Left", 120, section);
    m_store->WriteInteger("Top", 70, section);
    m_store->WriteInteger("Width", 600, section);
    m_store->WriteInteger("Height", 500, section);
    auto window = createWindow();
    showAndStart(*window);
    // Looks through the top-level widgets of the whole application, since a dialog need not be
    // found among the window's children. Each name that matches adds 1.
    auto propertyWindows = [] {
        int count = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            count += top->objectName() == QStringLiteral("wndPropertyEditor");
        return count;
    };
    EXPECT_EQ(propertyWindows(), 0);
    EXPECT_EQ(window->findChild<QWidget*>("pnlEditor"), nullptr);
    window->Action(miEdytorEkranu)->trigger();
    QWidget* editorPanel = window->findChild<QWidget*>("pnlEditor");
    ASSERT_NE(editorPanel, nullptr);
    EXPECT_TRUE(editorPanel->isVisible());

    // The property window reopens where it was last closed, also on its first use.

    QList<QWidget*> shown;
    QList<QRect> places;
    for (int use = 0; use < 2; ++use) {
        // Runs while EditProperties is blocked in its modal window. Place and size are noted
        // before Cancel is pressed, because closing could change what is read.
        WhenModalShown([&](QWidget* dialog) {
            shown.append(dialog);
            places.append(QRect(dialog->pos(), dialog->size()));
            dialog->findChild<QAbstractButton*>("btCancel")->click();
        });
        TScreenElement element;
        element.Kind = TScreenElementKind::Text;
        EXPECT_FALSE(window->Screen().Designer().EditProperties(element));
    }
    // Both uses must have shown a window before the lists are indexed below.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0]->objectName(), QStringLiteral("wndPropertyEditor"));
    // The second use gets the very window of the first, so controls and state are carried over,
    // not rebuilt.
    EXPECT_EQ(shown[1], shown[0]);
    EXPECT_EQ(places[0], QRect(120, 70, 600, 500));
    EXPECT_EQ(propertyWindows(), 1);
}

// The main window, its menu, the screen editor and the property window as a screen reader
// or automation walks them: every control named, the menu and its entries pressed by their
// accessible action.
TEST_F(MainWndTest, TheWindowsControlsAreNamedAndPressedByTheirAccessibleAction)
{
    auto window = createWindow();
    showAndStart(*window);
    // Compared with an empty list instead of testing isEmpty(), so a failure prints the names of
    // the offending controls.
    EXPECT_EQ(UnnamedControls(window.get()), QStringList());
    const QString press = QAccessibleActionInterface::pressAction();

    ASSERT_TRUE(DoAccessibleAction(window->findChild<QAbstractButton*>("AdvShapeButton1"), press));
    // An accessible press need not be finished when the call returns, so its effect is awaited.
    // Menu() is tested first because it is null until the menu has been made.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return window->Menu() && window->Menu()->isVisible(); }, 2000));
    EXPECT_EQ(UnnamedControls(window->Menu()), QStringList());
    EXPECT_TRUE(DoAccessibleAction(window->Menu()->EntryButton(miEdytorEkranu), press));
    QWidget* editorPanel = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (editorPanel = window->findChild<QWidget*>("pnlEditor")) != nullptr; }, 2000));
    EXPECT_FALSE(window->Menu()->isVisible());
    // Walked a second time, since the editor panel did not exist at the first walk.
    EXPECT_EQ(UnnamedControls(window.get()), QStringList()) << "with the screen editor";

    for (TScreenElementKind kind : {TScreenElementKind::Button, TScreenElementKind::Clock}) {
        QStringList unnamed;
        bool closed = false;
        // Results are carried out in locals and checked after EditProperties returns. If the press
        // on Cancel fails, closed stays false.
        WhenModalShown([&](QWidget* dialog) {
            unnamed = UnnamedControls(dialog);
            closed = DoAccessibleAction(dialog->findChild<QAbstractButton*>("btCancel"), press);
        });
        TScreenElement element = NewScreenElement(kind);
        EXPECT_FALSE(window->Screen().Designer().EditProperties(element));
        EXPECT_TRUE(closed);
        EXPECT_EQ(unnamed, QStringList()) << ScreenElementKindName(kind);
    }
}

// One attempt at the password and its outcome. opens and notice are never both true, and a
// cancelled prompt gives neither: the operator changed their mind and needs no message.
struct PasswordCase
{
    const char* typed; // nullptr: cancelled
    bool opens;
    bool notice;
};

class MenuPasswordTest : public MainWndTest, public ::testing::WithParamInterface<PasswordCase>
{
};

TEST_P(MenuPasswordTest, TheMenuOpensOnlyForTheRightPassword)
{
    // The store holds the hash, so the window has to check what is typed against it and never sees
    // the plain text there.
    m_store->WriteString("Password", HashPassword("Kino-Łódź"), "");
    auto window = createWindow();
    showAndStart(*window);
    // For a cancelled prompt the presenter is left untouched; its initial state stands for Cancel.
    if (GetParam().typed)
        m_presenter.typedPassword = QString::fromUtf8(GetParam().typed);
    window->findChild<QAbstractButton*>("AdvShapeButton1")->click();
    // One prompt per click: a wrong password is not asked for again on the spot.
    EXPECT_EQ(m_presenter.passwordPrompts, 1);
    // A refused password leaves the menu unmade or hidden.
    EXPECT_EQ(window->Menu() && window->Menu()->isVisible(), GetParam().opens);
    EXPECT_EQ(m_presenter.notices.size(), GetParam().notice ? 1 : 0);
}

// Case is ignored for ASCII letters only. "kINO-Łódź" differs from the stored password in k, I, N
// and O and is accepted; "Kino-łódź" differs in the single letter ł and is refused with a notice.
INSTANTIATE_TEST_SUITE_P(Typed, MenuPasswordTest,
                         ::testing::Values(PasswordCase{"Kino-Łódź", true, false},
                                           PasswordCase{"kINO-Łódź", true, false},
                                           PasswordCase{"Kino-łódź", false, true},
                                           PasswordCase{nullptr, false, false}));

TEST_F(MainWndTest, CtrlXPassesThePasswordCheckBeforeQuitting)
{
    m_store->WriteString("Password", HashPassword("tajne"), "");
    auto window = createWindow();
    showAndStart(*window);
    // Qt delivers shortcuts in the active window, so the key presses would have no effect without
    // this.
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    QTest::keyClick(window.get(), Qt::Key_X, Qt::ControlModifier); // cancelled prompt
    EXPECT_EQ(m_presenter.passwordPrompts, 1);
    // The password comes before the closing question; a cancelled prompt must not get as far as
    // asking.
    EXPECT_TRUE(m_presenter.questions.isEmpty());

    QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier); // cancelled: no basic data
    EXPECT_EQ(m_presenter.passwordPrompts, 2);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // Accepted although "tajne" is stored, as ASCII case does not count.
    m_presenter.typedPassword = QStringLiteral("TAJNE");
    m_presenter.yesNoAnswer = true;
    QTest::keyClick(window.get(), Qt::Key_X, Qt::ControlModifier);
    // The third prompt for the third shortcut: an earlier prompt is not remembered.
    EXPECT_EQ(m_presenter.passwordPrompts, 3);
    EXPECT_EQ(m_presenter.questions.size(), 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->Menu(), nullptr) << "the shortcuts work before the menu was ever made";
}

TEST_F(MainWndTest, RecentSubListsShowExistingFilesWithTheirTitles)
{
    const QString titled = m_data.filePath("pokaz.scr"), untitled = m_data.filePath("bez.scr");
    WriteFile(titled, "<?xml version=\"1.0\"?><Scenario><Title>Rejs</Title></Scenario>");
    WriteFile(untitled, "<?xml version=\"1.0\"?><Scenario/>");
    // The key is created and committed before the window is, so its values are there when the
    // recent list is read.
    m_backend->OpenKey(kRecentKey);
    m_backend->WriteString(kRecentKey, "MRU1", titled);
    // Never written to disk: it has to stay in the list but must not get a button.
    m_backend->WriteString(kRecentKey, "MRU2", m_data.filePath("gone.scr"));
    m_backend->WriteString(kRecentKey, "MRU3", untitled);
    m_backend->Commit();

    auto window = createWindow();
    showAndStart(*window);
    EXPECT_EQ(window->RecentFiles().Count(), 3);
    window->findChild<QAbstractButton*>("AdvShapeButton1")->click();
    for (int entry : {int(miOdtworz), int(miEdytujScenariusz)}) {
        const QList<QAbstractButton*> items = window->Menu()->RecentButtons(entry);
        // Three entries are remembered and two have a file. Play and edit show the same pair, in
        // the list's order.
        ASSERT_EQ(items.size(), 2);
        EXPECT_EQ(items[0]->text(), QStringLiteral("Rejs"));
        EXPECT_EQ(items[0]->toolTip(), titled);
        EXPECT_EQ(items[1]->text(), QStringLiteral("<bez tytułu>"));
    }
    EXPECT_NE(window->Menu()->findChild<QLabel*>("recentHeader"), nullptr);
    EXPECT_EQ(window->Menu()->findChild<QLabel*>("recentHeader")->text(),
              QStringLiteral("Ostatnio używane pliki"));

    // The list is written back when the window goes, the missing file kept.
    window->RecentFiles().Add(titled);
    // Destroying the window is what writes the list, so the backend is read after this.
    window.reset();
    // The committed copy holds value names in lower case, hence "mru1" for "MRU1".
    const TMemoryBackend::TKey stored = m_backend->Committed(kRecentKey);
    // Adding a file that is already first neither moves the others nor leaves a duplicate: all
    // three keep their places.
    EXPECT_EQ(stored.value("mru1").toString(), titled);
    EXPECT_EQ(stored.value("mru2").toString(), m_data.filePath("gone.scr"));
    EXPECT_EQ(stored.value("mru3").toString(), untitled);
}

TEST_F(MainWndTest, RecentPlayEntryOpensTheShowThroughTheProjection)
{
    // The scenario is read and remembered before the monitors are placed; the program runs
    // here on one monitor, so the default left monitor (1) is reported as missing.
    const QString scenario = m_data.filePath("pokaz.scr");
    WriteFile(scenario, "<?xml version=\"1.0\"?><Scenario><Title>Rejs</Title></Scenario>");
    m_backend->OpenKey(kRecentKey);
    m_backend->WriteString(kRecentKey, "MRU1", scenario);
    m_backend->Commit();
    auto window = createWindow();
    showAndStart(*window);
    // Pushes the scenario to second place, so finding it first again below proves that opening it
    // moved it up. The file does not exist, which is why the menu still shows one item.
    window->RecentFiles().Add(m_data.filePath("inny.scr"));

    window->findChild<QAbstractButton*>("AdvShapeButton1")->click();
    const QList<QAbstractButton*> items = window->Menu()->RecentButtons(miOdtworz);
    ASSERT_EQ(items.size(), 1);
    ASSERT_TRUE(items[0]->isEnabled());
    items[0]->click();

    EXPECT_EQ(m_presenter.notices,
              QStringList({"Błąd monitora lewego|Nie znaleziono monitora o numerze: 2"}));
    EXPECT_EQ(window->RecentFiles().Items().value(0), scenario);
    // A show that could not be placed must leave nothing half started: the engine is not playing
    // and the main window is not locked.
    EXPECT_FALSE(window->ArtNet()->IsPlaying());
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(MainWndTest, TheEditorEntriesAskFirstAndAMissingScenarioOpensNoEditor)
{
    auto window = createWindow();
    showAndStart(*window);
    EXPECT_TRUE(window->Action(miNowyScenariusz)->isEnabled());
    EXPECT_TRUE(window->Action(miEdytujScenariusz)->isEnabled());

    // "Nowy scenariusz" begins with the basic data; cancelled, no editor and no recent file.
    bool basicData = false;
    // Cancels the basic data from inside its modal loop. The flag is set from the dialog's name,
    // so another dialog appearing in its place fails the test.
    WhenModalShown([&](QWidget* dialog) {
        basicData = dialog->objectName() == QStringLiteral("wndDanePodstawowe");
        dialog->findChild<QAbstractButton*>("AdvGlowButton2")->click();
    });
    window->Action(miNowyScenariusz)->trigger();
    EXPECT_TRUE(basicData);

    // A recent scenario that is gone, and not in the data folder's "Demo" either.
    const QString gone = m_data.filePath("zniknal.scr");
    // The file has to exist while the menu is opened, or it would get no button. It is deleted
    // between opening and click to reach the check made when the scenario is opened.
    WriteFile(gone, "<Scenario/>");
    window->RecentFiles().Add(gone);
    window->findChild<QAbstractButton*>("AdvShapeButton1")->click();
    const QList<QAbstractButton*> items = window->Menu()->RecentButtons(miEdytujScenariusz);
    ASSERT_EQ(items.size(), 1);
    QFile::remove(gone);
    items[0]->click();
    EXPECT_EQ(m_presenter.messages, QStringList({"Błąd!|Nie znaleziono pliku:\r" + gone}));
    // The missing scenario is not struck from the list, and the cancelled new one left no entry.
    EXPECT_EQ(window->RecentFiles().Items(), QStringList({gone}));
}

// Output switched on but nothing goes out (here the port cannot be opened): the operator is
// told once, with the reason in Polish, and the player window says so for the whole show.
TEST_F(MainWndTest, OutputThatCannotSendIsToldOnceAndShownInThePlayerWindow)
{
    // Both this setting and keepEnabled are needed; without the latter the setup would switch the
    // output off and no send could fail.
    m_store->WriteBool("Enabled", true, "ArtNet");
    m_store->WriteInteger("Frequency", 10, "ArtNet");
    TMainWindowSetup setup =
        LoopbackWindowSetup(m_data.path(), m_program.path(), {.keepEnabled = true});
    // The loopback function is kept in a copy, because createEngine is replaced next and the new
    // function hands over to it.
    const auto loopback = setup.createEngine;
    setup.createEngine = [loopback](TArtNetOptions options) {
        options.SocketFactory = [](uint16_t, const QString&) -> std::unique_ptr<IArtNetSocket> {
            // The factory fails at each attempt, so no socket ever opens. The English text stands
            // for a system error and must not reach the operator, as the notice compared below
            // shows.
            throw std::runtime_error("bind 0.0.0.0:6454: Address already in use");
        };
        return loopback(std::move(options));
    };
    auto window = std::make_unique<TwndMain>(*m_store, std::move(setup));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_presenter.notices.isEmpty(); }, 5000));
    // 40 more cycles of 10 ms: the watch (every 250 ms) has looked again, and told nothing new
    const uint64_t failed = window->ArtNet()->FailedSends();
    // 40 cycles of 10 ms are about 400 ms, longer than the watch's 250 ms, so a repeated notice
    // would have had time to appear.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return window->ArtNet()->FailedSends() >= failed + 40; }, 5000));
    EXPECT_EQ(m_presenter.notices,
              QStringList{QString::fromUtf8("Brak sygnału DMX|Efekty nie dostają danych DMX: port "
                                            "UDP nie jest otwarty. Pokaz trwa bez efektów, dopóki "
                                            "wysyłanie się nie powiedzie.")});
    // No show was started: the player window already carries the label, ready for when one is.
    const auto* label = window->Projection()->PlayerWindow().findChild<QLabel*>("lblOutput");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString::fromUtf8("DMX nie jest wysyłany: port UDP nie jest otwarty"));
}

TEST(InitialOpenFolder, NewestRecentFolderThatExistsElseTheDataFolder)
{
    QTemporaryDir dir;
    const QString shows = dir.filePath("pokazy");
    ASSERT_TRUE(QDir().mkpath(shows));
    // Only the folder has to exist. b.scr was never written and its folder still wins, while the
    // newer entry is passed over because "gone" is missing.
    EXPECT_EQ(InitialOpenFolder({dir.filePath("gone/a.scr"), shows + "/b.scr"}, "/data/"), shows);
    EXPECT_EQ(InitialOpenFolder({dir.filePath("gone/a.scr")}, "/data/"), QStringLiteral("/data/"));
    // With no recent files the fallback is returned just as given, trailing slash included.
    EXPECT_EQ(InitialOpenFolder({}, "/data/"), QStringLiteral("/data/"));
    // A folder whose name is not UTF-8 is found by its bytes.
    const QByteArray raw = QFile::encodeName(dir.path()) + "/\xff-pokazy";
    // Made by its raw bytes. A folder that was looked up by a converted name would not be found,
    // and the result would be the fallback.
    ASSERT_EQ(::mkdir(raw.constData(), 0700), 0);
    EXPECT_EQ(EncodeFileName(InitialOpenFolder({DecodeFileName(raw + "/c.scr")}, "/data/")), raw);
    ::rmdir(raw.constData());
}

// One first start: the factory layout, the stored wish not to be asked, and whether the question
// is expected.
struct FirstRunCase
{
    const char* layout; // nullptr: no layout file at all
    bool hideQuestion;
    bool asked;
};

class FirstRunTest : public MainWndTest, public ::testing::WithParamInterface<FirstRunCase>
{
};

TEST_P(FirstRunTest, QuestionOnlyForAnEmptyLayout)
{
    // The factory file is changed before createWindow, which copies it into the data folder the
    // layout is loaded from.
    if (!GetParam().layout)
        QFile::remove(m_program.filePath("layout.xml"));
    else
        WriteFile(m_program.filePath("layout.xml"), GetParam().layout);
    m_store->WriteBool("HideQuestionEditor", GetParam().hideQuestion, "");
    // The presenter ticks "do not show again" if it is asked.
    m_presenter.checkBoxTick = true;
    auto window = createWindow();
    showAndStart(*window);
    if (!GetParam().asked) {
        EXPECT_TRUE(m_presenter.checkBoxQuestions.isEmpty());
        // The tick is set in the script but was never offered, so the stored value must be what it
        // was before.
        EXPECT_EQ(m_store->ReadBool("HideQuestionEditor", false, ""), GetParam().hideQuestion);
        return;
    }
    EXPECT_EQ(m_presenter.checkBoxQuestions,
              QStringList({"Pytanie|Edytor ekranu roboczego|Czy chcesz teraz skonfigurować swój "
                           "ekran roboczy?|Nie pokazuj więcej tej wiadomości"}));
    EXPECT_TRUE(m_store->ReadBool("HideQuestionEditor", false, "")); // the tick is stored
}

TEST_F(MainWndTest, YesOnTheFirstRunQuestionOpensTheScreenEditor)
{
    // The script's answer to the first-run question; it must be set before the start timer asks.
    m_presenter.checkBoxAnswer = drYes;
    auto window = createWindow();
    window->resize(1000, 600);
    showAndStart(*window);
    ASSERT_EQ(m_presenter.checkBoxQuestions.size(), 1);
    auto* editor = window->findChild<QWidget*>("pnlEditor");
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->isVisible());
    const QWidget* screen = window->findChild<QWidget*>("pnlScreen");
    // The panel opens 20 px from the right and top edges of the work screen. The width is read
    // from the screen itself, so the window's border does not matter.
    EXPECT_EQ(editor->pos(), QPoint(screen->width() - editor->width() - 20, 20));
    // The overlay being visible shows that editing is really on, not just that the panel appeared.
    EXPECT_TRUE(window->findChild<QWidget*>("SizeCtrl1")->isVisible());
}

// A missing file counts as an empty layout, and the stored wish silences the question. The last
// case has no button or text but does have a ClientWidth, which is enough for the layout not to
// count as empty.
INSTANTIATE_TEST_SUITE_P(
    Layouts, FirstRunTest,
    ::testing::Values(FirstRunCase{"<?xml version=\"1.0\"?><Screen/>", false, true},
                      FirstRunCase{nullptr, false, true},
                      FirstRunCase{"<?xml version=\"1.0\"?><Screen/>", true, false},
                      FirstRunCase{"<Screen><ClientWidth>800</ClientWidth></Screen>", false,
                                   false}));

} // namespace
