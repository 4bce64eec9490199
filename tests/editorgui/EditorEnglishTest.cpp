// The editor's windows in English: the window with its options, the basic data and the
// section dialog hold no Polish letter in their accessibility tree (the scenario's own texts
// are English here, so only the interface could bring one).
#include "EditorGuiSupport.h"
#include "support/AccessibleTree.h"

#include "core/Language.h"
#include "editor/gui/BasicDataWnd.h"
#include "editor/gui/EditorWnd.h"
#include "editor/gui/SectionEditWnd.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

// NewSection takes start, end and channel, so the one track has a section from 1000 to 5000 on
// channel 1. With the indicator at 2000, the window has a track, a section and an indicator to
// describe.
TScenario englishScenario()
{
    TScenario scenario;
    scenario.Title = QStringLiteral("Trial");
    scenario.LeftFileName = QStringLiteral("/films/trial.mp4");
    TTimeLinePanelData seats;
    seats.Caption = QStringLiteral("Seats");
    TTimeLineSection section = NewSection(1000, 5000, 1);
    section.EfectName = QStringLiteral("Seat");
    seats.Sections = {section};
    scenario.TimeLinePanels = {seats};
    scenario.Indicators = {{2000, QStringLiteral("Start"), kDefaultIndicatorColor}};
    return scenario;
}

class EditorEnglishTest : public ::testing::Test
{
protected:
    // Declared first, so English is in place before a test body builds its first window, and it
    // goes only after the windows, which are locals of the test bodies.
    TTranslations translations{TLanguage::English, QStringLiteral(KINETRA_TRANSLATIONS_DIR)};
    TEditorTestMessages messages;
};

TEST_F(EditorEnglishTest, TheEditorWindowAndItsOptionsShowNoPolish)
{
    TRecordingShowOutput output;
    // ScriptedPreview keeps a reference to this pointer and fills it in when the preview is made,
    // so it must outlive the environment's callback and stays null until then.
    TScriptedPlayer* player = nullptr;
    TEditorEnvironment environment;
    environment.Output = &output;
    environment.CreatePreview = ScriptedPreview(player);
    TwndEditor editor(environment);
    editor.LoadScenario(WriteEditorScenario(englishScenario()));
    editor.show();
    player->FilmOpened(600'000'000, 1500);
    EXPECT_EQ(PolishTexts(&editor), QStringList());
    editor.btOptionsClick();
    EXPECT_EQ(PolishTexts(editor.OptionsPopup()), QStringList()) << "the options";
    // Set before the editor goes out of scope, so that a question asked while it closes is
    // answered with No.
    messages.messageBoxAnswer = drNo;
}

TEST_F(EditorEnglishTest, TheBasicDataAndSectionDialogsShowNoPolish)
{
    TwndDanePodstawowe basics(nullptr, {QStringLiteral("h264")});
    basics.show();
    EXPECT_EQ(PolishTexts(&basics), QStringList()) << "basic data";
    TTimeLineSection section = NewSection(1000, 5000, 1);
    section.EfectName = QStringLiteral("Seat");
    // A fresh dialog is built for either mode from the same section; the number printed on a
    // failure tells which mode showed the Polish text.
    for (TSectionEditMode mode : {TSectionEditMode::New, TSectionEditMode::Edit}) {
        TwndSectionEdit dialog(section, mode);
        dialog.show();
        EXPECT_EQ(PolishTexts(&dialog), QStringList()) << int(mode);
    }
}

} // namespace
