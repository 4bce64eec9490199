// The track's selection gestures, keys and accessible sections: clicks report their gesture
// (a plain click on a selected section only once it ends without a drag), the focused track
// reports its keys, Tab walks the sections in time order, selected sections are drawn as
// such, a band from the body spans the group's tracks, and every section shown is an
// accessible child with its name and actions. The lock and mute are toggles whose state the
// accessibility tree sees.

#include "PointerInput.h"
#include "screen/RecordingPresenter.h"
#include "support/AccessibleTree.h"
#include "support/QtTestApp.h"
#include "timeline/gui/TimeLineGroup.h"
#include "timeline/gui/TimeLinePanel.h"

#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

TTimeLineSection section(int64_t start, int64_t end, int channel, const char* name)
{
    TTimeLineSection s;
    s.StartPosition = start;
    s.EndPosition = end;
    s.OriginalLength = end - start;
    s.DmxChannel = channel;
    s.EfectName = QString::fromUtf8(name);
    return s;
}

void sendPointer(QWidget* w, QEvent::Type type, QPoint pos, Qt::KeyboardModifiers mods)
{
    QMouseEvent event(type, QPointF(pos), QPointF(w->mapToGlobal(pos)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, mods);
    QApplication::sendEvent(w, &event);
}

// A track 1000 px wide over 0 ... 10 000 ms: the second section in the list starts first.
struct SelectionFixture : ::testing::Test
{
    SelectionFixture()
    {
        TTimeLinePanelData data;
        data.Caption = QStringLiteral("Fotele");
        data.Height = TTimeLinePanel::kDefaultHeight;
        data.Sections = {section(5000, 6000, 7, "Wiatr"), section(2000, 3000, 1, "Fotel")};
        list = {data};
        track.resize(1000, TTimeLinePanel::kDefaultHeight);
        track.SetSource(&list, 0);
        track.SetRange(0, 10000);
        track.SetSelection(&selection);
        track.OnSectionClick = [this](TTimeLinePanel*, int index, TSelectGesture g) {
            clicks.push_back({index, g});
            selection.Click({0, index}, g, list);
        };
        track.OnKey = [this](TTimeLinePanel*, TTrackKey key) { keys.push_back(key); };
    }

    TTimeLinePanelDataList list;
    TTimeLinePanel track;
    TSectionSelection selection;
    std::vector<std::pair<int, TSelectGesture>> clicks;
    std::vector<TTrackKey> keys;
};

TEST_F(SelectionFixture, ClicksReportTheirGestureAndADragKeepsTheSelection)
{
    sendPointer(&track, QEvent::MouseButtonPress, {250, 50}, Qt::NoModifier);
    sendPointer(&track, QEvent::MouseButtonRelease, {250, 50}, Qt::NoModifier);
    sendPointer(&track, QEvent::MouseButtonPress, {550, 50}, Qt::ControlModifier);
    sendPointer(&track, QEvent::MouseButtonRelease, {550, 50}, Qt::ControlModifier);
    EXPECT_EQ(selection.Count(), 2);
    // A plain press on a selected one starts a drag without touching the selection...
    Drag(&track, {560, 50}, {600, 50});
    EXPECT_EQ(selection.Count(), 2);
    // ...and a plain click on it selects it alone.
    sendPointer(&track, QEvent::MouseButtonPress, {550, 50}, Qt::NoModifier);
    sendPointer(&track, QEvent::MouseButtonRelease, {550, 50}, Qt::NoModifier);
    EXPECT_EQ(selection.Refs(), (TSectionRefs{{0, 0}}));
    sendPointer(&track, QEvent::MouseButtonPress, {250, 50}, Qt::ShiftModifier);
    EXPECT_EQ(clicks.back(), (std::pair<int, TSelectGesture>{1, TSelectGesture::Extend}));
    EXPECT_TRUE(track.IsSectionSelected(0) && track.IsSectionSelected(1));

    // Drawn selected: the box's inner edge in the selection's colour.
    const QImage selected = track.grab().toImage();
    selection.Clear();
    const QImage plain = track.grab().toImage();
    const QPoint inside = track.SectionRect(1).topLeft() + QPoint(1, 12);
    EXPECT_NE(selected.pixel(inside), plain.pixel(inside));
}

TEST_F(SelectionFixture, TheFocusedTrackReportsItsKeysAndTabWalksTheSections)
{
    track.show();
    track.setFocus();
    struct Case
    {
        int key;
        Qt::KeyboardModifiers mods;
        TTrackKey expected;
    };
    const Case cases[] = {
        {Qt::Key_A, Qt::ControlModifier, TTrackKey::SelectAll},
        {Qt::Key_Escape, Qt::NoModifier, TTrackKey::ClearSelection},
        {Qt::Key_Delete, Qt::NoModifier, TTrackKey::Delete},
        {Qt::Key_Left, Qt::NoModifier, TTrackKey::NudgeBack},
        {Qt::Key_Right, Qt::NoModifier, TTrackKey::NudgeForward},
        {Qt::Key_Left, Qt::ShiftModifier, TTrackKey::NudgeBackFine},
        {Qt::Key_Right, Qt::ShiftModifier, TTrackKey::NudgeForwardFine},
    };
    for (const Case& c : cases) {
        keys.clear();
        QTest::keyClick(&track, Qt::Key(c.key), c.mods);
        EXPECT_EQ(keys, std::vector<TTrackKey>{c.expected}) << c.key;
    }
    keys.clear();
    QTest::keyClick(&track, Qt::Key_Return);
    EXPECT_TRUE(keys.empty()) << "Enter without a focused section";

    // Tab: the earliest first (list index 1), then the next in time; Shift+Tab back.
    QTest::keyClick(&track, Qt::Key_Tab);
    EXPECT_EQ(track.FocusedSection(), 1);
    QTest::keyClick(&track, Qt::Key_Tab);
    EXPECT_EQ(track.FocusedSection(), 0);
    EXPECT_EQ(selection.Refs(), (TSectionRefs{{0, 0}})) << "the focused one is selected";
    QTest::keyClick(&track, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(track.FocusedSection(), 1);
    QTest::keyClick(&track, Qt::Key_Return);
    EXPECT_EQ(keys, std::vector<TTrackKey>{TTrackKey::Edit});
}

TEST_F(SelectionFixture, SectionsAreAccessibleChildrenWithTheirActions)
{
    TRecordingPresenter messages;
    messages.yesNoAnswer = true;
    std::vector<int> edited, deleted;
    track.OnSectionEdit = [&](TTimeLinePanel*, int i, const TTimeLineSection&) {
        edited.push_back(i);
    };
    track.OnSectionDelete = [&](TTimeLinePanel*, int i) { deleted.push_back(i); };
    track.show();
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&track);
    ASSERT_NE(node, nullptr);
    QStringList names;
    QAccessibleInterface* fotel = nullptr;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child->role() == QAccessible::ListItem) {
            names << child->text(QAccessible::Name);
            EXPECT_EQ(node->indexOfChild(child), i);
            if (child->text(QAccessible::Name).startsWith(QStringLiteral("Fotel")))
                fotel = child;
        }
    }
    EXPECT_EQ(names, (QStringList{"Wiatr, DMX 7, początek 00:00:05.000, długość 1.000 s",
                                  "Fotel, DMX 1, początek 00:00:02.000, długość 1.000 s"}));
    ASSERT_NE(fotel, nullptr);
    QAccessibleActionInterface* actions = fotel->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->actionNames(), (QStringList{"Zaznacz", "Edytuj", "Usuń"}));
    actions->doAction(QStringLiteral("Zaznacz"));
    EXPECT_TRUE(fotel->state().selected);
    actions->doAction(QStringLiteral("Edytuj"));
    actions->doAction(QStringLiteral("Usuń"));
    EXPECT_EQ(edited, std::vector<int>{1});
    EXPECT_EQ(deleted, std::vector<int>{1});
    EXPECT_EQ(fotel->rect(), QRect(track.mapToGlobal(track.SectionRect(1).topLeft()),
                                   track.SectionRect(1).size()));

    // Lock and mute: toggles whose state is seen, worked by their accessible action.
    for (const char* name : {"btLock", "btMute"}) {
        auto* button = track.findChild<QToolButton*>(QLatin1String(name));
        QAccessibleInterface* b = QAccessible::queryAccessibleInterface(button);
        EXPECT_TRUE(b->state().checkable) << name;
        EXPECT_FALSE(b->state().checked) << name;
    }
    bool locked = false;
    track.OnLock = [&](TTimeLinePanel*, bool on) {
        locked = on;
        list[0].Lock = on;
        track.Reload();
    };
    auto* lock = track.findChild<QToolButton*>(QStringLiteral("btLock"));
    EXPECT_TRUE(DoAccessibleAction(lock, QAccessibleActionInterface::toggleAction()));
    EXPECT_TRUE(locked);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(lock)->state().checked);
}

TEST(TrackBand, ABandFromOneTrackReachesTheOthersAndItsTimeSpan)
{
    TTimeLinePanelDataList list(3);
    TTimeLineGroup group;
    group.resize(1030, 400);
    group.SetSource(&list);
    for (int i = 0; i < 3; ++i)
        group.AddTrack()->SetRange(0, 10000);
    group.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&group));
    std::vector<std::tuple<int, int, int64_t, int64_t, bool>> bands;
    group.OnBand = [&](TTimeLineGroup*, int first, int last, int64_t from, int64_t to, bool add) {
        bands.emplace_back(first, last, from, to, add);
    };
    TTimeLinePanel* top = group.Track(0);
    const QPoint second = top->mapFromGlobal(group.Track(1)->mapToGlobal(QPoint(600, 40)));
    sendPointer(top, QEvent::MouseButtonPress, {200, 40}, Qt::ControlModifier);
    sendPointer(top, QEvent::MouseMove, second, Qt::ControlModifier);
    EXPECT_TRUE(group.BandActive());
    sendPointer(top, QEvent::MouseButtonRelease, second, Qt::ControlModifier);
    EXPECT_FALSE(group.BandActive());
    ASSERT_FALSE(bands.empty());
    const int64_t msPerPixel = 10000 / top->width();
    EXPECT_EQ(std::get<0>(bands.back()), 0);
    EXPECT_EQ(std::get<1>(bands.back()), 1);
    EXPECT_NEAR(double(std::get<2>(bands.back())), 200.0 * 10000 / top->width(), msPerPixel + 1);
    EXPECT_NEAR(double(std::get<3>(bands.back())), 600.0 * 10000 / top->width(), msPerPixel + 1);
    EXPECT_TRUE(std::get<4>(bands.back())) << "Ctrl adds";
}

} // namespace
