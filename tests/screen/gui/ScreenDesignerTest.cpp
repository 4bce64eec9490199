// The screen editor on a panel, offscreen: opening and registering, dropping each sample
// (the property dialog only after the drop), moving and sizing with the mouse on the grid,
// the context menu's commands, closing, and the samples' drags.
#include "screen/RecordingPresenter.h"

#include "screen/gui/SampleDrag.h"
#include "screen/gui/ScreenDesigner.h"
#include "screen/gui/ScreenEditorPanel.h"
#include "screen/gui/ScreenText.h"
#include "screen/gui/SizeCtrl.h"
#include "screen/gui/WorkScreen.h"

#include <QAbstractButton>
#include <QAction>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Adds a yes/no answer that the test sets to the recording presenter. AskYesNo logs the question
// as "question|title|text" in the inherited calls before it answers, so the wording can be checked
// whichever way the answer goes.
class TAnsweringPresenter : public TRecordingPresenter
{
public:
    bool yes = false;
    bool AskYesNo(const QString& title, const QString& text) override
    {
        calls << "question|" + title + '|' + text;
        return yes;
    }
};

// Starts from NewScreenElement's values for the kind and overwrites place, size and caption; other
// fields stay as a new element has them. The caption is decoded as UTF-8, which keeps Polish
// letters in the literals intact.
TScreenElement placed(TScreenElementKind kind, QRect where, const char* caption = "")
{
    TScreenElement e = NewScreenElement(kind);
    e.Left = where.x(), e.Top = where.y(), e.Width = where.width(), e.Height = where.height();
    e.Caption = QString::fromUtf8(caption);
    return e;
}

// Each test starts with a shown 1000 x 700 panel, a button and a text on the work screen, and the
// editor already open. Mouse points come from element geometry in panel coordinates and go to the
// overlay unchanged, which works as long as the overlay and the elements share one origin.
class ScreenDesignerTest : public ::testing::Test
{
protected:
    ScreenDesignerTest()
    {
        m_panel.resize(1000, 700);
        m_close = new QLabel(&m_panel);
        SetControlTag(m_close, 1);
        m_close->setGeometry(920, 620, 64, 64);
        m_screen = new TWorkScreen(&m_panel);
        m_designer = new TScreenDesigner(*m_screen);
        m_screen->SetElements({placed(TScreenElementKind::Button, {100, 100, 120, 40}, "Start"),
                               placed(TScreenElementKind::Text, {100, 300, 200, 50}, "Witamy")});
        m_designer->OnEditorClosed = [this] { ++m_closed; };
        // Qt calls a child visible only while its ancestors are shown, so without this the
        // isVisible checks in the tests would fail.
        m_panel.show();
        m_designer->OpenScreenEditor();
    }
    TSizeCtrl& overlay() { return *m_designer->SizeCtrl(); }
    QWidget* widget(int index) { return m_screen->ElementWidget(index); }
    QPoint centreOf(QWidget* w) { return w->geometry().center(); }
    // Presses, moves in four steps and releases on the overlay. Multiplying before dividing keeps
    // rounding small: 37 px to the right passes 9, 19 and 28 and ends on 37, the very point of the
    // release.
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mousePress(&overlay(), Qt::LeftButton, modifiers, from);
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(&overlay(), from + (to - from) * step / 4);
        QTest::mouseRelease(&overlay(), Qt::LeftButton, modifiers, to);
    }
    // Plays the enter and the drop of a drag on the panel. sendEvent returns after the handlers
    // have run, so m_inDrop is true just while the drop is handled; a dialog run later from a
    // posted event sees it false. The events borrow data, and the caller still owns it.
    void dropOnPanel(QMimeData* data, QPoint at)
    {
        QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(&m_panel, &enter);
        QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, {});
        m_inDrop = true;
        QApplication::sendEvent(&m_panel, &drop);
        m_inDrop = false;
        EXPECT_TRUE(drop.isAccepted());
    }

    // Declared before the panel, so it is constructed first and destroyed after the panel and its
    // children. It is not passed to the designer, yet the delete question lands in its calls.
    TAnsweringPresenter m_presenter;
    QWidget m_panel;
    QLabel* m_close;
    TWorkScreen* m_screen;
    TScreenDesigner* m_designer;
    int m_closed = 0;
    bool m_inDrop = false;
};

TEST_F(ScreenDesignerTest, OpeningPlacesThePanelAndRegistersEachElementOnce)
{
    TScreenEditorPanel* editor = m_designer->EditorPanel();
    EXPECT_EQ(editor->objectName(), "pnlEditor");
    // The editor sits 20 px from the right and top edges: 1000 - 265 - 20 puts its left side at x
    // = 715.
    EXPECT_EQ(editor->geometry(), QRect(1000 - 265 - 20, 20, 265, 427));
    EXPECT_EQ(editor->minimumHeight(), 427);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(overlay().IsOn());
    m_designer->OpenScreenEditor();
    EXPECT_EQ(overlay().RegisteredControls(), std::vector<QWidget*>({widget(0), widget(1)}));
    // In front of the elements, behind the editor panel and the close picture.
    EXPECT_EQ(m_panel.childAt(centreOf(widget(0))), &overlay());
    EXPECT_NE(m_panel.childAt(editor->geometry().center()), &overlay());
    EXPECT_EQ(m_panel.childAt(950, 650), m_close);

    const std::vector<std::tuple<TScreenElementKind, const char*, const char*, QSize>> samples = {
        {TScreenElementKind::Button, "newAdvGlowButton", "Przycisk", {129, 33}},
        {TScreenElementKind::Text, "newLabel", "Tekst", {111, 55}},
        {TScreenElementKind::Clock, "newDateLabel", "Data i godzina", {129, 25}},
        {TScreenElementKind::Image, "newImage", "Grafika", {128, 104}}};
    for (const auto& [kind, name, accessible, size] : samples) {
        QWidget* sample = editor->Sample(kind);
        EXPECT_EQ(sample->objectName(), name);
        EXPECT_TRUE(sample->accessibleName().startsWith(accessible)) << name;
        EXPECT_EQ(sample->size(), size);
        EXPECT_FALSE(overlay().IsRegistered(sample));
    }
    auto* clock = static_cast<QLabel*>(editor->Sample(TScreenElementKind::Clock));
    // The text follows the time of day, so its form is checked and not its value; the accessible
    // name must carry the same text after its fixed part.
    EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d$").match(clock->text()).hasMatch())
        << clock->text().toStdString();
    EXPECT_EQ(clock->accessibleName(), "Data i godzina: " + clock->text());
    for (const char* name : {"btMinimize", "btCloseEditor", "AdvGlassButton1"}) {
        auto* button = editor->findChild<QAbstractButton*>(name);
        ASSERT_TRUE(button) << name;
        EXPECT_FALSE(button->accessibleName().isEmpty()) << name;
    }
    EXPECT_EQ(editor->findChild<QAbstractButton*>("btMinimize")->accessibleName(), "Minimalizuj");
    EXPECT_EQ(editor->findChild<QAbstractButton*>("btCloseEditor")->accessibleName(), "Zamknij");
}

TEST_F(ScreenDesignerTest, ADroppedSampleBecomesAnElementAndItsDialogRunsAfterTheDrop)
{
    struct TDropCase
    {
        TScreenElementKind kind;
        QSize size;
        bool changed; // what the property dialog answers
    };
    // The clock lands with the size of the text sample, 111 x 55, and not with the 129 x 25 of its
    // own sample.
    const TDropCase cases[] = {{TScreenElementKind::Button, {129, 33}, false},
                               {TScreenElementKind::Image, {128, 104}, true},
                               {TScreenElementKind::Text, {111, 55}, true},
                               {TScreenElementKind::Clock, {111, 55}, false}};
    QStringList dialogs;
    bool answer = false;
    // Plays the property dialog: notes the kind, marks a call made while the drop is still being
    // sent, and widens the element even when it answers false, which shows whether a refused
    // change is thrown away.
    m_designer->EditProperties = [&](TScreenElement& element) {
        dialogs << QString::fromLatin1(ScreenElementKindName(element.Kind)) +
                       (m_inDrop ? " inside the drop" : "");
        element.Width = 200; // applied only when the dialog says it changed something
        return answer;
    };
    int count = m_screen->Count();
    for (const TDropCase& c : cases) {
        answer = c.changed;
        dialogs.clear();
        std::unique_ptr<QMimeData> data(ScreenSampleMimeData(c.kind));
        dropOnPanel(data.get(), {400, 200});
        ASSERT_EQ(m_screen->Count(), ++count);
        EXPECT_TRUE(dialogs.isEmpty()); // posted, not run inside the drop
        // Runs the event loop until the posted dialog has been called, for at most 2 s; the posted
        // call gets its turn here.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialogs.isEmpty(); }, 2000));
        EXPECT_EQ(dialogs, QStringList({ScreenElementKindName(c.kind)}));

        const TScreenElement e = m_screen->Element(count - 1);
        EXPECT_EQ(e.Kind, c.kind);
        EXPECT_EQ(QPoint(e.Left, e.Top), QPoint(400, 200));
        // With an accepted change the width becomes 200 and the height stays, so the image goes
        // from 128 x 104 to 200 x 104; the refused button keeps 129 x 33.
        EXPECT_EQ(QSize(e.Width, e.Height), c.changed ? QSize(200, c.size.height()) : c.size);
        // Looked up after the dialog, since an accepted change can give the element a new widget;
        // the overlay must have the current one registered and selected.
        QWidget* w = widget(count - 1);
        EXPECT_EQ(w->geometry().size(), QSize(e.Width, e.Height));
        EXPECT_TRUE(overlay().IsRegistered(w));
        EXPECT_EQ(overlay().Selected(), std::vector<QWidget*>({w}));
    }
    // Dropped on the editor panel: refused, nothing created. The drag is taken on entering
    // there all the same (a sample's drag enters over the panel; refused, the screen would
    // get no moves at all).
    std::unique_ptr<QMimeData> sample(ScreenSampleMimeData(TScreenElementKind::Button));
    const QPoint overEditor = m_designer->EditorPanel()->geometry().center();
    QDragEnterEvent enter(overEditor, Qt::CopyAction, sample.get(), Qt::LeftButton, {});
    QApplication::sendEvent(&m_panel, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent onEditor(overEditor, Qt::CopyAction, sample.get(), Qt::LeftButton, {});
    QApplication::sendEvent(&m_panel, &onEditor);
    EXPECT_FALSE(onEditor.isAccepted());
    EXPECT_EQ(m_screen->Count(), count);
    // Other data is accepted over the screen but creates nothing.
    QMimeData text;
    text.setText("Przycisk");
    dropOnPanel(&text, {400, 200});
    EXPECT_EQ(m_screen->Count(), count);
}

TEST_F(ScreenDesignerTest, MovesAndSizesLandOnTheGridAndReachTheElements)
{
    // The button at (100, 100): a drag of 37 px to the right lands at 140.
    drag(centreOf(widget(0)), centreOf(widget(0)) + QPoint(37, 0));
    // The left edge goes to the nearest ten: 100 + 37 = 137 gives 140.
    EXPECT_EQ(widget(0)->geometry(), QRect(140, 100, 120, 40));
    EXPECT_EQ(m_screen->Element(0).Left, 140);

    // Shift adds the text; the button's bottom-right handle sizes both by the same offset.
    QTest::mouseClick(&overlay(), Qt::LeftButton, Qt::ShiftModifier, centreOf(widget(1)));
    ASSERT_EQ(overlay().Selected().size(), 2u);
    const QPoint corner = widget(0)->geometry().bottomRight();
    drag(corner, corner + QPoint(23, 16));
    // The dragged edges go to the grid first: right 260 + 23 = 283 to 280, bottom 140 + 16 = 156
    // to 160. That makes an offset of 20 by 20, and the text grows by the same, from 200 x 50 to
    // 220 x 70.
    EXPECT_EQ(widget(0)->geometry(), QRect(140, 100, 140, 60));
    EXPECT_EQ(widget(1)->geometry(), QRect(100, 300, 220, 70));
    const std::vector<TScreenElement> elements = m_screen->Elements();
    EXPECT_EQ(QRect(elements[1].Left, elements[1].Top, elements[1].Width, elements[1].Height),
              QRect(100, 300, 220, 70));
    // None of the values is negative, so the sum of the four remainders is zero only if all four
    // edges lie on the 10 px grid.
    for (const TScreenElement& e : elements)
        EXPECT_EQ(e.Left % 10 + e.Top % 10 + (e.Left + e.Width) % 10 + (e.Top + e.Height) % 10, 0);

    // Sixteen handles, named for screen readers.
    const QList<QWidget*> handles = overlay().findChildren<QWidget*>("SizeHandle");
    EXPECT_EQ(handles.size(), 16);
    for (QWidget* handle : handles)
        EXPECT_TRUE(handle->accessibleName().startsWith("Uchwyt: "));

    // The arrow keys move the selection by a grid step; a click on empty screen clears it.
    overlay().setFocus();
    QTest::keyClick(&overlay(), Qt::Key_Up);
    EXPECT_EQ(widget(1)->geometry().topLeft(), QPoint(100, 290));
    QTest::mouseClick(&overlay(), Qt::LeftButton, {}, QPoint(600, 600));
    EXPECT_TRUE(overlay().Selected().empty());
    EXPECT_TRUE(overlay().findChildren<QWidget*>("SizeHandle").isEmpty());

    // An anchored element keeps its new place when the panel is resized.
    m_panel.resize(1200, 700);
    EXPECT_EQ(widget(1)->geometry().topLeft(), QPoint(100, 290));
}

TEST_F(ScreenDesignerTest, TheContextMenuActsOnTheSelectedElementUnderItsPosition)
{
    QStringList edited;
    m_designer->EditProperties = [&](TScreenElement& element) {
        edited << element.Caption;
        element.Caption = "Seans";
        return true;
    };
    const QPoint onButton = centreOf(widget(0));
    QTest::mouseClick(&overlay(), Qt::RightButton, {}, onButton);
    ASSERT_TRUE(overlay().PopupMenu()->isVisible());
    EXPECT_EQ(overlay().MenuPosition(), overlay().mapToGlobal(onButton));
    QStringList texts;
    for (QAction* action : overlay().PopupMenu()->actions())
        texts << (action->isSeparator() ? "-" : action->text());
    EXPECT_EQ(texts, QStringList({"Właściwości", "-", "Usuń"}));
    overlay().PopupMenu()->hide();

    overlay().PropertiesAction()->trigger();
    EXPECT_EQ(edited, QStringList({"Start"}));
    EXPECT_EQ(m_screen->Element(0).Caption, "Seans");
    EXPECT_EQ(static_cast<QAbstractButton*>(widget(0))->text(), "Seans"); // rebuilt
    EXPECT_EQ(overlay().Selected(), std::vector<QWidget*>({widget(0)}));

    // "Usuń": "no" keeps it, "yes" removes it.
    const QString question = "question|Pytanie|Czy na pewno usunąć zaznaczony element ekranu?";
    overlay().DeleteAction()->trigger();
    EXPECT_EQ(m_presenter.calls, QStringList({question}));
    EXPECT_EQ(m_screen->Count(), 2);
    m_presenter.yes = true;
    QWidget* doomed = widget(0);
    overlay().DeleteAction()->trigger();
    EXPECT_EQ(m_screen->Count(), 1);
    EXPECT_EQ(m_screen->Element(0).Caption, "Witamy");
    EXPECT_FALSE(overlay().IsRegistered(doomed));
    EXPECT_TRUE(overlay().Selected().empty());

    // With no selected element under the recorded position, both commands do nothing.
    m_presenter.calls.clear();
    edited.clear();
    // After the deletion index 0 is the text, and nothing is selected. ShowPopupMenu called
    // directly records a position over the text without selecting it, so the commands find an
    // element there but no selected one.
    overlay().ShowPopupMenu(overlay().mapToGlobal(centreOf(widget(0))));
    overlay().PopupMenu()->hide();
    overlay().DeleteAction()->trigger();
    overlay().PropertiesAction()->trigger();
    EXPECT_TRUE(m_presenter.calls.isEmpty());
    EXPECT_TRUE(edited.isEmpty());
    // A right click on empty screen opens no menu.
    QTest::mouseClick(&overlay(), Qt::RightButton, {}, QPoint(600, 600));
    EXPECT_FALSE(overlay().PopupMenu()->isVisible());
}

TEST_F(ScreenDesignerTest, BothCloseButtonsSwitchEditingOffAndReportTheClose)
{
    TScreenEditorPanel* editor = m_designer->EditorPanel();
    // The second pass needs the reopening, as the first leaves the editor closed. The editor
    // pointer is fetched once, so the panel must survive closing and opening.
    for (const char* name : {"AdvGlassButton1", "btCloseEditor"}) {
        m_designer->OpenScreenEditor();
        EXPECT_TRUE(m_designer->IsEditing());
        editor->findChild<QAbstractButton*>(name)->click();
        EXPECT_FALSE(m_designer->IsEditing()) << name;
        EXPECT_FALSE(overlay().IsOn());
        EXPECT_FALSE(overlay().isVisible());
    }
    EXPECT_EQ(m_closed, 2);
    // Off, a click reaches the element again.
    EXPECT_EQ(m_panel.childAt(centreOf(widget(0))), widget(0));
}

TEST_F(ScreenDesignerTest, AClickThatTremblesSelectsWithoutMovingAnOffGridElement)
{
    QWidget* offGrid = m_screen->AddElement(placed(TScreenElementKind::Text, {23, 547, 80, 30}));
    overlay().RegisterControl(offGrid);
    const QPoint at = centreOf(offGrid);
    // One pixel each way counts as a click. Taken as a move, it would snap the element from (23,
    // 547) to (20, 550).
    drag(at, at + QPoint(1, 1));
    EXPECT_EQ(overlay().Selected(), std::vector<QWidget*>({offGrid}));
    EXPECT_EQ(offGrid->geometry(), QRect(23, 547, 80, 30));
    drag(at, at + QPoint(4, 0)); // beyond the tremble: onto the grid
    // Both coordinates snap although only x was dragged: 23 + 4 = 27 goes to 30, and 547 to 550.
    // The size is kept.
    EXPECT_EQ(offGrid->geometry(), QRect(30, 550, 80, 30));
}

TEST_F(ScreenDesignerTest, HandlesAreNavyAndGreyWhileTheOverlayIsDisabled)
{
    overlay().Select(widget(0));
    const QList<QWidget*> handles = overlay().findChildren<QWidget*>("SizeHandle");
    ASSERT_EQ(handles.size(), 8);
    // grab paints the handle in its state at the moment of the call, so reading it before and
    // after disabling shows the change. Disabling the overlay disables its child widgets too,
    // which is how the handles get their grey.
    auto colourOf = [](QWidget* handle) { return QColor(handle->grab().toImage().pixel(3, 3)); };
    EXPECT_EQ(colourOf(handles[0]), QColor(0, 0, 0x80));
    overlay().setEnabled(false);
    EXPECT_EQ(colourOf(handles[0]), QColor(0x80, 0x80, 0x80));
    // Disabled, the overlay takes no press: the selection stays.
    QTest::mouseClick(&overlay(), Qt::LeftButton, {}, QPoint(600, 600));
    EXPECT_EQ(overlay().Selected(), std::vector<QWidget*>({widget(0)}));
}

TEST_F(ScreenDesignerTest, TheCaptionMovesThePanelWhichStaysOnTheScreen)
{
    TScreenEditorPanel* editor = m_designer->EditorPanel();
    QWidget* caption = editor->findChild<QWidget*>("pnlEditorCaption");
    ASSERT_TRUE(caption);
    const QPoint start = editor->pos();
    QTest::mousePress(caption, Qt::LeftButton, {}, QPoint(40, 10));
    // Mouse points are local to the caption, which travels with the panel. One move carries the
    // whole offset, and the release at the same local point must not add it a second time.
    QTest::mouseMove(caption, QPoint(40 - 300, 10 + 100));
    QTest::mouseRelease(caption, Qt::LeftButton, {}, QPoint(40 - 300, 10 + 100));
    EXPECT_EQ(editor->pos(), start + QPoint(-300, 100));
    QTest::mousePress(caption, Qt::LeftButton, {}, QPoint(40, 10));
    QTest::mouseMove(caption, QPoint(40 + 2000, 10 + 2000));
    QTest::mouseRelease(caption, Qt::LeftButton, {}, QPoint(40 + 2000, 10 + 2000));
    EXPECT_EQ(editor->geometry().bottomRight(), m_panel.rect().bottomRight());
}

TEST_F(ScreenDesignerTest, MinimisingKeepsTheCaptionAndRestoresTheSize)
{
    TScreenEditorPanel* editor = m_designer->EditorPanel();
    auto* minimise = editor->findChild<QAbstractButton*>("btMinimize");
    minimise->click();
    EXPECT_TRUE(editor->IsMinimised());
    // Opening set a minimum height of 427, and Qt does not resize a widget below its minimum, so
    // minimising has to lower it and restoring has to bring back the full size.
    EXPECT_LT(editor->height(), 100);
    EXPECT_EQ(minimise->accessibleName(), "Przywróć");
    minimise->click();
    EXPECT_EQ(editor->size(), QSize(265, 427));
    EXPECT_EQ(minimise->accessibleName(), "Minimalizuj");
}

TEST_F(ScreenDesignerTest, EverySamplePressStartsADragAndLeavesTheSampleUnpressed)
{
    TScreenEditorPanel* editor = m_designer->EditorPanel();
    for (TScreenElementKind kind : {TScreenElementKind::Button, TScreenElementKind::Image}) {
        QWidget* sample = editor->Sample(kind);
        for (int press = 1; press <= 2; ++press) {
            QTest::mousePress(sample, Qt::LeftButton, {}, QPoint(5, 5));
            QTest::mouseRelease(sample, Qt::LeftButton, {}, QPoint(5, 5));
            EXPECT_EQ(editor->SampleDrag(kind)->DragsStarted(), press);
        }
        // In Qt a drag takes over the mouse, and the widget it began on can miss the release; a
        // button must not stay down because of that. A sample that is no button skips the check.
        if (auto* button = qobject_cast<QAbstractButton*>(sample)) {
            EXPECT_FALSE(button->isDown());
        }
    }
}

} // namespace
