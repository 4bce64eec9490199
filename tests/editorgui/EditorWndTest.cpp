// The editor window offscreen, with a scripted preview film: what it shows of a loaded
// scenario, its keys, its transport buttons, undo, and the close question.

#include "EditorGuiSupport.h"
#include "support/AccessibleTree.h"

#include "core/MemRegistry.h"
#include "core/Paths.h"
#include "editor/gui/EditorWnd.h"
#include "timecode/ArtNetTimecodeSource.h"
#include "timeline/gui/TimeLineGroup.h"
#include "timeline/gui/TimeLinePanel.h"
#include "timeline/gui/TimeLineTimer.h"
#include "ui/MemoryBackend.h"
#include "widgets/FileDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class EditorWndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        environment.Output = &output;
        environment.CreatePreview = ScriptedPreview(player);
        editor = std::make_unique<TwndEditor>(environment);
        fileName = WriteEditorScenario(TwoTrackScenario());
        editor->LoadScenario(fileName);
        editor->show();
        editor->activateWindow();
        QApplication::setActiveWindow(editor.get());
    }

    void TearDown() override
    {
        messages.messageBoxAnswer = drNo;
        editor.reset();
    }

    QPushButton* button(const char* name) const
    {
        return editor->findChild<QPushButton*>(QLatin1String(name));
    }

    TEditorTestMessages messages;
    TRecordingShowOutput output;
    TScriptedPlayer* player = nullptr;
    TEditorEnvironment environment;
    std::unique_ptr<TwndEditor> editor;
    QString fileName;
};

TEST_F(EditorWndTest, ShowsTheLoadedScenario)
{
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Próba <") + fileName + '>');
    ASSERT_EQ(editor->TrackGroup()->Count(), 2);
    EXPECT_EQ(&editor->TrackGroup()->Track(0)->Data(), &editor->Session().Document().Track(0))
        << "the track reads the document's own track";
    EXPECT_EQ(editor->TrackGroup()->Track(0)->Data(), TwoTrackScenario().TimeLinePanels[0]);
    EXPECT_EQ(editor->Ruler()->Indicators(), TwoTrackScenario().Indicators);
    EXPECT_TRUE(button("btPlayerStart")->isVisible());
    EXPECT_FALSE(button("btPlayerStop")->isVisible());
}

TEST_F(EditorWndTest, EveryControlHasItsNameAndAnAccessibleName)
{
    for (const char* name :
         {"btPlayerGoToStart", "btPlayerPrev", "btPlayerStart", "btPlayerStop", "btPlayerNext",
          "btPlayerGoToEnd", "btAddTimeLine", "btOptions", "btZoomIn2", "btZoomOut2"}) {
        QPushButton* control = button(name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_FALSE(control->accessibleName().isEmpty()) << name;
    }
    for (QAbstractButton* control : editor->findChildren<QAbstractButton*>())
        EXPECT_FALSE(control->accessibleName().isEmpty() && control->text().isEmpty())
            << control->objectName().toStdString();
    for (const char* name : {"ToolBar1", "pnlVideo", "Panel1", "Panel3", "pnlTimer", "pnlScrollBox",
                             "pnlTicker", "AdvPanelGroup1", "AdvPanel3", "VideoSizeSplitter",
                             "lblTimer", "lblLeftTimeMax", "VideoGrabberL"})
        EXPECT_NE(editor->findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
}

TEST_F(EditorWndTest, TheFilmOpensAtZeroAndItsLengthIsShown)
{
    player->FilmOpened(600'000'000, 1500);
    EXPECT_EQ(editor->Ruler()->TimeMax(), 60000);
    EXPECT_EQ(editor->Ruler()->Time(), 0);
    EXPECT_EQ(editor->findChild<QLabel*>(QStringLiteral("lblLeftTimeMax"))->text(),
              QStringLiteral("00:01:00.000"));
    player->Frame(100, 40'000'000);
    EXPECT_EQ(editor->Ruler()->Time(), 4000);
    EXPECT_EQ(editor->findChild<QLabel*>(QStringLiteral("lblTimer"))->text(),
              QStringLiteral("00 : 00 : 04 . 000"));
    EXPECT_EQ(editor->TrackGroup()->Track(0)->Time(), 4000);
}

TEST_F(EditorWndTest, SpacePlaysAndPausesCtrlSpaceAddsAnIndicator)
{
    player->FilmOpened(600'000'000, 1500);
    QTest::keyClick(editor.get(), Qt::Key_Space);
    EXPECT_EQ(player->PlayerState(), ps_Playing);
    EXPECT_TRUE(button("btPlayerStop")->isVisible());
    EXPECT_FALSE(button("btPlayerStart")->isVisible());
    player->Frame(300, 120'000'000);
    QTest::keyClick(editor.get(), Qt::Key_Space);
    EXPECT_EQ(player->PlayerState(), ps_Paused);
    QTest::keyClick(editor.get(), Qt::Key_Space, Qt::ControlModifier);
    ASSERT_EQ(editor->Ruler()->IndicatorCount(), 4);
    EXPECT_EQ(editor->Ruler()->GetIndicator(3).Time, 12000);
    EXPECT_TRUE(editor->Session().Document().Modified());
    QTest::keyClick(editor.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor->Ruler()->IndicatorCount(), 3) << "undone";
    QTest::keyClick(editor.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(editor->Ruler()->IndicatorCount(), 4) << "redone";
}

TEST_F(EditorWndTest, LiveControlFromTheOptionsArmsTheOutput)
{
    player->FilmOpened(600'000'000, 1500);
    editor->btOptionsClick();
    auto* effectRun = editor->OptionsPopup()->findChild<QCheckBox*>(QStringLiteral("cbEffectRun"));
    ASSERT_NE(effectRun, nullptr);
    output.calls.clear();
    effectRun->click();
    EXPECT_EQ(output.calls, QStringList({"off", "reset", "sections 3", "time 0", "on"}));
}

TEST_F(EditorWndTest, SpaceInTheOptionsPlaysAndPausesAndLeavesTheFocusedBox)
{
    player->FilmOpened(600'000'000, 1500);
    editor->btOptionsClick();
    QWidget* popup = editor->OptionsPopup();
    auto* snap = popup->findChild<QCheckBox*>(QStringLiteral("cbSnapToIndicator"));
    QApplication::setActiveWindow(popup);
    snap->setFocus();
    const bool ticked = snap->isChecked();
    QTest::keyClick(snap, Qt::Key_Space);
    EXPECT_EQ(player->PlayerState(), ps_Playing);
    QTest::keyClick(snap, Qt::Key_Space);
    EXPECT_EQ(player->PlayerState(), ps_Paused);
    EXPECT_EQ(snap->isChecked(), ticked);
}

TEST_F(EditorWndTest, NoControlOfTheWindowOrItsOptionsIsUnnamed)
{
    editor->btOptionsClick();
    EXPECT_EQ(UnnamedControls(editor.get()), QStringList());
    EXPECT_EQ(UnnamedControls(editor->OptionsPopup()), QStringList());
}

// Each tick, button and menu entry worked through its accessible action, as a screen reader
// or desktop automation does it: a toggle emits no click, a menu entry ends no exec().
TEST_F(EditorWndTest, OptionsButtonsAndMenusWorkByTheirAccessibleAction)
{
    player->FilmOpened(600'000'000, 1500);
    editor->btOptionsClick();
    QWidget* popup = editor->OptionsPopup();
    const QString toggle = QAccessibleActionInterface::toggleAction();
    const QString press = QAccessibleActionInterface::pressAction();
    const bool snapping = editor->Ruler()->SnapToIndicators();
    auto menu = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
    struct TCase
    {
        QObject* control;
        QString action;
        std::function<bool()> effect;
    };
    const std::vector<TCase> cases = {
        {popup->findChild<QCheckBox*>("cbEffectRun"), toggle,
         [&] { return output.calls.contains("on") && output.calls.contains("sections 3"); }},
        {popup->findChild<QCheckBox*>("cbSnapToIndicator"), toggle,
         [&] { return editor->Ruler()->SnapToIndicators() != snapping; }},
        {popup->findChild<QAbstractButton*>("AdvSmoothPopup1Button1"), press,
         [&] { return !popup->isVisible(); }},
        {button("btPlayerStart"), press, [&] { return player->PlayerState() == ps_Playing; }},
        {button("btPlayerStop"), press, [&] { return player->PlayerState() == ps_Paused; }},
        {button("btAddTimeLine"), press, [&] { return menu() != nullptr; }},
    };
    for (const TCase& c : cases) {
        ASSERT_NE(c.control, nullptr);
        EXPECT_TRUE(DoAccessibleAction(c.control, c.action))
            << c.control->objectName().toStdString();
        EXPECT_TRUE(QTest::qWaitFor(c.effect, 2000)) << c.control->objectName().toStdString();
    }
    ASSERT_NE(menu(), nullptr);
    EXPECT_TRUE(DoAccessibleChildAction(menu(), QStringLiteral("Dodaj ścieżkę efektów"), press));
    EXPECT_EQ(editor->TrackGroup()->Count(), 3);
}

TEST_F(EditorWndTest, TheSaveDialogOfANewScenarioOpensInTheDataFolder)
{
    editor->LoadScenario(QString());
    const QString data = GetAppDataFolder(true);
    QString shown;
    WhenModalShown([&](QWidget* dialog) {
        shown = static_cast<TFileDialog*>(dialog)->Folder();
        static_cast<QDialog*>(dialog)->reject();
    });
    editor->btZapiszClick();
    EXPECT_EQ(QDir(shown), QDir(data)) << shown.toStdString();
}

TEST_F(EditorWndTest, AddingATrackFromTheMenuAndClosingWithTheQuestion)
{
    editor->Session().Edits().AddTrack();
    ASSERT_EQ(editor->TrackGroup()->Count(), 3);
    EXPECT_EQ(editor->TrackGroup()->Track(2)->Data().Caption, QStringLiteral("Efekty"));
    messages.messageBoxAnswer = drCancel;
    editor->close();
    EXPECT_TRUE(editor->isVisible()) << "Cancel keeps the editor open";
    EXPECT_EQ(messages.shown.filter(QStringLiteral("Czy chcesz zapisać zmiany?")).size(), 1);
    messages.messageBoxAnswer = drNo;
    output.calls.clear();
    editor->close();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(output.calls, QStringList({"off", "reset"})) << "disarmed and reset on close";
}

TEST_F(EditorWndTest, ATracksAddGestureGoesThroughTheSectionDialogAndCanBeUndone)
{
    TTimeLinePanel* track = editor->TrackGroup()->Track(1);
    WhenModalShown([](QWidget* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("edName"))->setText(QStringLiteral("Bryza"));
        dialog->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    });
    track->OnAddNew(track, 30000);
    ASSERT_EQ(editor->Session().Document().Track(1).Sections.size(), 2u);
    const TTimeLineSection added = editor->Session().Document().Track(1).Sections[1];
    EXPECT_EQ(added.EfectName, QStringLiteral("Bryza"));
    EXPECT_EQ(added.StartPosition, 30000);
    EXPECT_EQ(added.EndPosition, 40000);
    EXPECT_EQ(track->SectionCount(), 2) << "the track shows the document";

    WhenModalShown([](QWidget* dialog) {
        dialog->findChild<QPushButton*>(QStringLiteral("Button2"))->click();
    });
    track->OnSectionEdit(track, 1, added);
    EXPECT_EQ(editor->Session().Stack().Count(), 1u) << "a cancelled edit changes nothing";
    QApplication::setActiveWindow(editor.get());
    QTest::keyClick(editor.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(track->SectionCount(), 1);
}

// The lock button is an edit of the document like any other; while it holds, the track starts
// no drag, and the document would refuse the move all the same.
TEST_F(EditorWndTest, ALockedTrackRefusesMovesUntilTheLockIsUndone)
{
    TTimeLinePanel* track = editor->TrackGroup()->Track(0);
    const TEditorDocument& document = editor->Session().Document();
    const TSectionList before = document.Track(0).Sections;
    const auto dragFirstSection = [track] {
        const QPoint from = track->SectionRect(0).center();
        QTest::mousePress(track, Qt::LeftButton, {}, from);
        for (int dx = 5; dx <= 40; dx += 5)
            QTest::mouseMove(track, from + QPoint(dx, 0));
        QTest::mouseRelease(track, Qt::LeftButton, {}, from + QPoint(40, 0));
    };

    auto* lock = track->findChild<QToolButton*>(QStringLiteral("btLock"));
    ASSERT_NE(lock, nullptr);
    lock->click();
    EXPECT_TRUE(document.Track(0).Lock);
    EXPECT_TRUE(lock->isChecked());
    EXPECT_EQ(editor->Session().Stack().UndoText(), QStringLiteral("Wyłączenie edycji"));
    dragFirstSection();
    EXPECT_EQ(document.Track(0).Sections, before) << "a locked track moves nothing";
    EXPECT_FALSE(editor->Session().Edits().MoveSection(0, 0, 100, 4100));
    EXPECT_EQ(editor->Session().Stack().Count(), 1u);

    QTest::keyClick(editor.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(document.Track(0).Lock);
    EXPECT_FALSE(lock->isChecked());
    dragFirstSection();
    EXPECT_GT(document.Track(0).Sections[0].StartPosition, before[0].StartPosition);
    EXPECT_EQ(track->GetSection(0), document.Track(0).Sections[0]);
}

} // namespace

namespace {

// The keys of the focused track and the window's shortcuts act on the selection, each edit
// one undo step; copy and paste go through the clipboard (offscreen: Qt's own).
TEST_F(EditorWndTest, TheSelectionIsDeletedNudgedDuplicatedAndPastedByKeys)
{
    const TEditorDocument& document = editor->Session().Document();
    const TTimeLinePanelDataList before = document.Tracks();
    TTimeLinePanel* seats = editor->TrackGroup()->Track(0);
    seats->setFocus();
    const auto key = [&](Qt::Key k, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(QApplication::focusWidget(), k, mods);
    };
    const auto starts = [&](int track) {
        std::vector<int64_t> s;
        for (const TTimeLineSection& section : document.Track(track).Sections)
            s.push_back(section.StartPosition);
        return s;
    };

    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(editor->Session().Selection().Count(), 2);
    const int64_t step = editor->Ruler()->Ruler().Scale().TickInterval();
    key(Qt::Key_Right);
    EXPECT_EQ(starts(0), (std::vector<int64_t>{1000 + step, 20000 + step}));
    key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_LT(starts(0)[0], 1000 + step) << "one pixel's time back";
    EXPECT_GT(starts(0)[0], 1000);
    key(Qt::Key_Z, Qt::ControlModifier);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(document.Tracks(), before);

    key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(starts(0), (std::vector<int64_t>{1000, 20000, 25001, 44001}));
    EXPECT_EQ(editor->Session().Selection().Refs(), (TSectionRefs{{0, 2}, {0, 3}}));
    key(Qt::Key_Delete);
    EXPECT_EQ(document.Tracks(), before);
    EXPECT_TRUE(editor->Session().Selection().Empty());

    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_C, Qt::ControlModifier);
    key(Qt::Key_Escape);
    EXPECT_TRUE(editor->Session().Selection().Empty());
    EXPECT_TRUE(editor->isVisible()) << "Esc in a track clears, it does not close";
    editor->Ruler()->ChangeTime(50000);
    editor->TrackGroup()->Track(1)->SetSelected(true);
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(starts(1), (std::vector<int64_t>{2000, 50000, 69000}));
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(document.Tracks(), before);
}

} // namespace

namespace {

// The switch "Timecode" beside the transport: the preview follows the source the settings
// choose, and the label says how; without a source it stays off with a notice.
TEST_F(EditorWndTest, TheTimecodeSwitchFollowsTheChosenSourceOrSaysWhyNot)
{
    TMemRegistry store(QStringLiteral("Software\\Brevon\\Kinetra"),
                       std::make_shared<TMemoryBackend>());
    TArtNetTimecodeSource artNet;
    environment.Store = &store;
    environment.ArtNetTimecode = &artNet;
    editor = std::make_unique<TwndEditor>(environment);
    editor->LoadScenario(fileName);
    player->FilmOpened(600'000'000, 1500);
    auto* chase = editor->findChild<QCheckBox*>(QStringLiteral("cbChase"));
    auto* status = editor->findChild<QLabel*>(QStringLiteral("lblChase"));
    ASSERT_TRUE(chase && status);
    EXPECT_FALSE(chase->accessibleName().isEmpty());

    chase->toggle();
    EXPECT_FALSE(chase->isChecked());
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].startsWith("notice|Timecode|Wybierz źródło timecode"));

    store.WriteString("Source", "artnet", "Chase");
    chase->toggle();
    EXPECT_TRUE(chase->isChecked());
    EXPECT_TRUE(editor->Session().Chase().On());
    EXPECT_EQ(status->text(), QStringLiteral("Art-Net · Czeka na timecode · --:--:--:-- · -"));
    chase->toggle();
    EXPECT_FALSE(editor->Session().Chase().On());
    EXPECT_TRUE(status->text().isEmpty());
    EXPECT_EQ(messages.shown.size(), 1);
    messages.messageBoxAnswer = drNo;
    editor.reset(); // before the store it writes its layout to
}

} // namespace
