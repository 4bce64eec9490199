// The desktop program started in English (KINETRA_LANG=en, no stored choice): its windows and
// dialogs as a screen reader reads them hold no Polish letter.
#include "LoopbackWindowSetup.h"
#include "MemoryBackend.h"
#include "ScriptedPresenter.h"
#include "support/AccessibleTree.h"
#include "support/FileWriting.h"
#include "support/QtTestApp.h"

#include "app/AppMenu.h"
#include "app/MainScreen.h"
#include "app/MainWnd.h"
#include "app/PasswordDialog.h"
#include "app/RemoteSettingsPage.h"
#include "core/Language.h"
#include "core/MemRegistry.h"
#include "screen/gui/ScreenDesigner.h"
#include "screen/gui/SettingsWnd.h"
#include "widgets/FileDialog.h"
#include "widgets/StandardDialogs.h"
#include "widgets/TextInputDialog.h"

#include <QAbstractButton>
#include <QAccessibleActionInterface>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Gives each test a program folder with the factory files, an empty data folder and settings held
// in memory, then loads the translations. The language is worked out from the store and the
// environment, so both must be ready before StartLanguage is called.
class EnglishTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("XDG_DATA_HOME", m_data.path().toLocal8Bit());
        qputenv("KINETRA_LANG", "en");
        WriteFile(m_program.filePath("effects.xml"), "<Effects/>");
        WriteFile(m_program.filePath("layout.xml"), "<?xml version=\"1.0\"?><Screen/>");
        WriteFile(m_program.filePath("Demo/Demo.scr"), "<Scenario/>");
        m_store =
            std::make_unique<TMemRegistry>(QStringLiteral("Software\\Brevon\\Kinetra"), m_backend);
        m_translations = std::make_unique<TTranslations>(StartLanguage(*m_store),
                                                         QStringLiteral(KINETRA_TRANSLATIONS_DIR));
    }
    void TearDown() override
    {
        // The translations go first, so that later tests in the same process read the Polish texts
        // again. The data path returns to the test run's own folder instead of being unset, which
        // would lead to the user's real one.
        m_translations.reset();
        qunsetenv("KINETRA_LANG");
        qputenv("XDG_DATA_HOME", (TestRoot() + "/data").toLocal8Bit());
    }

    QTemporaryDir m_program;
    QTemporaryDir m_data;
    // Shared with the store, which writes its values here and leaves the machine's settings alone.
    std::shared_ptr<TMemoryBackend> m_backend = std::make_shared<TMemoryBackend>();
    std::unique_ptr<TMemRegistry> m_store;
    // Held by pointer because it can be made only after the environment is set and must end in
    // TearDown.
    std::unique_ptr<TTranslations> m_translations;
    TScriptedPresenter m_presenter;
};

TEST_F(EnglishTest, TheChosenLanguageLoadsEveryLibrarysTranslation)
{
    EXPECT_EQ(RunningLanguage(), TLanguage::English);
    // The right language alone is not enough: with no translation file found, the windows would
    // still show their Polish source texts.
    EXPECT_GT(m_translations->Loaded(), 0);
}

TEST_F(EnglishTest, TheMainWindowItsMenuAndTheScreenEditorShowNoPolish)
{
    TwndMain window(*m_store, LoopbackWindowSetup(m_data.path(), m_program.path(), {}));
    // Passwords are answered by the scripted presenter, so no modal prompt can stop the test.
    window.SetPasswordPrompt(&m_presenter);
    window.show();
    auto* timer = window.findChild<QTimer*>("tmrStart");
    // Waits for the start timer to stop, so the window is not read halfway through its start.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !timer->isActive(); }, 5000));
    EXPECT_EQ(PolishTexts(&window), QStringList());
    const QString press = QAccessibleActionInterface::pressAction();

    ASSERT_TRUE(DoAccessibleAction(window.findChild<QAbstractButton*>("AdvShapeButton1"), press));
    // Menu() may be null until the button's press has been handled, hence both conditions.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Menu() && window.Menu()->isVisible(); }, 2000));
    EXPECT_EQ(PolishTexts(window.Menu()), QStringList()) << "the menu";
    EXPECT_TRUE(DoAccessibleAction(window.Menu()->EntryButton(miEdytorEkranu), press));
    // The editor's panel appears only after the entry has run, and the window is then read a
    // second time with it inside.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.findChild<QWidget*>("pnlEditor"); }, 2000));
    EXPECT_EQ(PolishTexts(&window), QStringList()) << "with the screen editor";

    for (TScreenElementKind kind : {TScreenElementKind::Button, TScreenElementKind::Image,
                                    TScreenElementKind::Text, TScreenElementKind::Clock}) {
        QStringList polish;
        // Set up anew for each kind, since each call opens a dialog of its own. The texts are
        // collected while it is open, and Cancel then lets EditProperties return.
        WhenModalShown([&](QWidget* dialog) {
            polish = PolishTexts(dialog);
            DoAccessibleAction(dialog->findChild<QAbstractButton*>("btCancel"), press);
        });
        TScreenElement element = NewScreenElement(kind);
        element.Caption.clear(); // the sample's caption is the operator's text
        window.Screen().Designer().EditProperties(element);
        EXPECT_EQ(polish, QStringList()) << ScreenElementKindName(kind);
    }
}

TEST_F(EnglishTest, TheOptionsWindowShowsNoPolishOnAnyPage)
{
    // Declared before the window, which is given a pointer to it, so the window is destroyed
    // first.
    TRemoteSettingsPage remote(*m_store); // the page the program adds
    TwndSettings window(nullptr, *m_store, m_data.filePath("effects.xml"), {}, {},
                        m_data.filePath("channels.xml"), {&remote});
    window.show();
    for (QAbstractButton* tab : window.findChildren<QAbstractButton*>()) {
        // The window holds many other buttons; the property marks the ones that switch pages.
        if (!tab->property("settingsTab").toBool())
            continue;
        // Each page is brought up before reading.
        tab->setChecked(true);
        EXPECT_EQ(PolishTexts(&window), QStringList()) << tab->objectName().toStdString();
    }
}

TEST_F(EnglishTest, TheProgramsDialogsShowNoPolish)
{
    std::vector<std::unique_ptr<QDialog>> dialogs;
    // The texts passed in are English, so any Polish letter found must come from the dialog's own
    // captions.
    dialogs.push_back(CreateMessageDialog(nullptr, QStringLiteral("Notice"), QStringLiteral("x")));
    dialogs.push_back(CreateYesNoDialog(nullptr, QStringLiteral("Question"), QStringLiteral("x")));
    dialogs.push_back(CreateErrorDialog(nullptr, QStringLiteral("Error"), QStringLiteral("x"),
                                        QStringLiteral("details")));
    dialogs.push_back(std::make_unique<TTextInputDialog>(nullptr, QStringLiteral("Title"),
                                                         QStringLiteral("Change"),
                                                         QStringLiteral("Text:"), QString()));
    dialogs.push_back(std::make_unique<TPasswordDialog>(nullptr));
    dialogs.push_back(std::make_unique<TFileDialog>(nullptr, QString(), TFileDialogMode::Save));
    for (const auto& dialog : dialogs) {
        dialog->show();
        EXPECT_EQ(PolishTexts(dialog.get()), QStringList()) << dialog->objectName().toStdString();
        dialog->close();
    }
}

} // namespace
