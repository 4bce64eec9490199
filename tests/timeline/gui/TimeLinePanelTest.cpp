// The track's wiring: it shows an entry of a list it never writes, paints the sections itself,
// reports every edit, asks the track's rules what a gesture may start, shows values and moves
// the ruler during a drag.

#include "timeline/gui/TimeLinePanel.h"
#include "PointerInput.h"
#include "screen/RecordingPresenter.h"
#include "support/QtTestApp.h"
#include "timeline/gui/TimeLineGroup.h"
#include "timeline/gui/TimeLineTimer.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

TTimeLineSection section(int64_t start, int64_t end, int channel = 1)
{
    TTimeLineSection s;
    s.StartPosition = start;
    s.EndPosition = end;
    s.OriginalLength = end - start;
    s.DmxChannel = channel;
    s.EfectName = QStringLiteral("Efekt");
    s.PointList = {{0, 100}, {int32_t(end - start), 100}};
    return s;
}

// A track 1000 px wide showing 0 ... 10 000 ms (10 ms per pixel) of the first entry of a
// list. Applying() makes the fixture the list's owner: it takes every reported edit as the
// editor's document does and has the track show it.
struct TrackFixture : ::testing::Test
{
    TrackFixture()
    {
        TTimeLinePanelData data;
        data.Caption = QStringLiteral("Fotele");
        data.Height = TTimeLinePanel::kDefaultHeight;
        data.Sections = {section(2000, 3000), section(5000, 6000, 7)};
        list = {data};
        track.resize(1000, TTimeLinePanel::kDefaultHeight);
        track.SetSource(&list, 0);
        track.SetRange(0, 10000);
    }

    TTimeLinePanelData& data() { return list[0]; }
    void change(const std::function<void(TTimeLinePanelData&)>& edit)
    {
        edit(data());
        track.Reload();
    }
    void Applying()
    {
        track.OnSectionChange = [this](TTimeLinePanel*, int i, const TTimeLineSection& s) {
            change([&](TTimeLinePanelData& d) { d.Sections[size_t(i)] = s; });
        };
        track.OnLock = [this](TTimeLinePanel*, bool on) {
            change([&](TTimeLinePanelData& d) { d.Lock = on; });
        };
        track.OnCollapse = [this](TTimeLinePanel*, bool on) {
            change([&](TTimeLinePanelData& d) { d.Collapsed = on; });
        };
    }
    QMenu* menu(const char* name) { return track.findChild<QMenu*>(QLatin1String(name)); }
    QAction* action(const char* name) { return track.findChild<QAction*>(QLatin1String(name)); }
    QToolButton* button(const char* name)
    {
        return track.findChild<QToolButton*>(QLatin1String(name));
    }

    TTimeLinePanelDataList list;
    TTimeLinePanel track;
};

TEST_F(TrackFixture, SectionsArePaintedNotChildWidgets)
{
    const int children = int(track.findChildren<QWidget*>().size());
    change([](TTimeLinePanelData& d) {
        for (int i = 0; i < 1000; ++i)
            d.Sections.push_back(section(10000 + i * 10, 10000 + i * 10 + 5));
    });
    EXPECT_EQ(int(track.findChildren<QWidget*>().size()), children);
    EXPECT_EQ(track.SectionCount(), 1002);
    EXPECT_EQ(track.SectionRect(0), QRect(200, 20, 100, TTimeLinePanel::kDefaultHeight - 21));
    EXPECT_EQ(track.SectionAt(QPoint(250, 50)), 0);
    EXPECT_EQ(track.SectionAt(QPoint(350, 50)), -1);
}

TEST_F(TrackFixture, AMoveIsReportedAndShownOnceTheListHasIt)
{
    std::vector<TTimeLineSection> reported;
    track.OnSectionChange = [&](TTimeLinePanel*, int index, const TTimeLineSection& s) {
        EXPECT_EQ(index, 0);
        reported.push_back(s);
    };
    Drag(&track, QPoint(250, 50), QPoint(265, 50));
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].StartPosition, 2150);
    EXPECT_EQ(reported[0].EndPosition, 3150);
    EXPECT_EQ(track.GetSection(0).StartPosition, 2000) << "the list is unchanged";
    EXPECT_EQ(track.SectionRect(0).left(), 200);
    EXPECT_EQ(data().Sections[0].StartPosition, 2000) << "the track never writes the list";
    change([&](TTimeLinePanelData& d) { d.Sections[0] = reported[0]; });
    EXPECT_EQ(track.SectionRect(0).left(), 215);
}

TEST_F(TrackFixture, ClickAloneChangesNothingAndEdgesResize)
{
    Applying();
    std::vector<int> moved;
    const auto apply = track.OnSectionChange;
    track.OnSectionChange = [&](TTimeLinePanel* t, int i, const TTimeLineSection& s) {
        moved.push_back(i);
        apply(t, i, s);
    };
    SendPointer(&track, QEvent::MouseButtonPress, QPoint(250, 50));
    SendPointer(&track, QEvent::MouseButtonRelease, QPoint(250, 50));
    EXPECT_TRUE(moved.empty()) << "a click reports nothing";
    EXPECT_EQ(track.PressedSection(), 0);
    Drag(&track, QPoint(295, 50), QPoint(255, 50)); // the right edge, 40 px left
    EXPECT_EQ(data().Sections[0].StartPosition, 2000);
    EXPECT_EQ(data().Sections[0].EndPosition, 2600);
    Drag(&track, QPoint(203, 50), QPoint(700, 50));    // the left edge, onto the other section
    EXPECT_EQ(data().Sections[0].StartPosition, 2590); // one pixel stays
    EXPECT_EQ(data().Sections[0].EndPosition, 2600);
}

TEST_F(TrackFixture, DraggingMovesTheRulersTime)
{
    TTimeLineTimer ruler;
    ruler.resize(1000, TTimeLineTimer::kHeight);
    ruler.show();
    ruler.CreateCursor();
    track.SetRuler(&ruler);
    std::vector<int64_t> committed;
    ruler.OnTimeChange = [&](TTimeLineTimer*, int64_t t) { committed.push_back(t); };
    Drag(&track, QPoint(250, 50), QPoint(280, 50), 3);
    EXPECT_EQ(ruler.Time(), 2300);
    EXPECT_EQ(committed, (std::vector<int64_t>{2300}));
}

// The ruler maps 100 ms to a pixel here, so an edge within a ruler pixel of the marker snaps.
TEST_F(TrackFixture, DraggedEdgeSnapsToAnIndicatorAndTheMarkerColourReturns)
{
    Applying();
    TTimeLineTimer ruler;
    ruler.resize(1000, TTimeLineTimer::kHeight);
    ruler.show();
    ruler.CreateCursor();
    ruler.AddIndicator(QStringLiteral("Burza"), 4050);
    track.SetRuler(&ruler);
    SendPointer(&track, QEvent::MouseButtonPress, QPoint(295, 50));
    SendPointer(&track, QEvent::MouseMove, QPoint(395, 50)); // end 4000: 1 ruler px away
    EXPECT_EQ(ruler.Ruler().SnappedIndicator(), 0);
    EXPECT_EQ(ruler.Time(), 4050);
    SendPointer(&track, QEvent::MouseButtonRelease, QPoint(395, 50));
    EXPECT_EQ(data().Sections[0].EndPosition, 4050);
    EXPECT_EQ(ruler.Ruler().SnappedIndicator(), -1);
    ruler.SetSnapToIndicators(false);
    Drag(&track, QPoint(400, 50), QPoint(397, 50), 1); // the right edge, 3 px left, unsnapped
    EXPECT_EQ(data().Sections[0].StartPosition, 2000);
    EXPECT_EQ(data().Sections[0].EndPosition, 4020);
}

// The buttons report the operator's toggle and go on showing the track's state: pressed only
// once the list holds the new state.
TEST_F(TrackFixture, HeaderButtonsReportAndShowTheTracksState)
{
    QToolButton* mute = button("btMute");
    QToolButton* lock = button("btLock");
    QToolButton* collapse = button("btCollapse");
    ASSERT_TRUE(mute && lock && collapse);
    EXPECT_EQ(mute->accessibleName(), "Włącz/wyłącz sterowanie");
    EXPECT_EQ(lock->accessibleName(), "Włącz/wyłącz edycję");
    EXPECT_FALSE(collapse->accessibleName().isEmpty());

    std::vector<bool> muted;
    track.OnMute = [&](TTimeLinePanel*, bool m) { muted.push_back(m); };
    mute->toggle(); // what the accessible toggle action does
    EXPECT_EQ(muted, (std::vector<bool>{true}));
    EXPECT_FALSE(mute->isChecked()) << "the list still holds the track unmuted";
    change([](TTimeLinePanelData& d) { d.Mute = true; });
    EXPECT_TRUE(mute->isChecked());
    mute->click();
    EXPECT_EQ(muted, (std::vector<bool>{true, false}));

    Applying();
    collapse->click();
    EXPECT_EQ(track.height(), TTimeLinePanel::kHeaderHeight + 4);
    collapse->click();
    EXPECT_EQ(track.height(), TTimeLinePanel::kDefaultHeight);
    lock->click();
    EXPECT_TRUE(data().Lock);
    EXPECT_TRUE(lock->isChecked());
}

// A locked track selects and highlights a pressed section, but starts nothing on it: no drag,
// no section menu, no edit on a double-click. "Dodaj efekt" is still offered.
TEST_F(TrackFixture, ALockedTrackOffersOnlyNewSections)
{
    TRecordingPresenter messages;
    messages.yesNoAnswer = true;
    int reports = 0;
    track.OnSectionChange = [&](TTimeLinePanel*, int, const TTimeLineSection&) { ++reports; };
    track.OnSectionEdit = [&](TTimeLinePanel*, int, const TTimeLineSection&) { ++reports; };
    track.OnSectionDelete = [&](TTimeLinePanel*, int) { ++reports; };
    std::vector<int64_t> added;
    track.OnAddNew = [&](TTimeLinePanel*, int64_t t) { added.push_back(t); };
    change([](TTimeLinePanelData& d) { d.Lock = true; });
    track.show();

    Drag(&track, QPoint(250, 50), QPoint(265, 50));
    EXPECT_EQ(track.PressedSection(), 0);
    EXPECT_TRUE(track.Selected());
    SendPointer(&track, QEvent::MouseButtonDblClick, QPoint(250, 50));
    SendPointer(&track, QEvent::MouseButtonPress, QPoint(250, 50), Qt::RightButton);
    ASSERT_TRUE(menu("pmSection")->isVisible()) << "copying stays possible";
    for (const char* name :
         {"miSectionEdit", "miSectionDuplicate", "miSectionDelete", "miSectionCut"})
        EXPECT_FALSE(action(name)->isVisible()) << name;
    EXPECT_TRUE(action("miSectionCopy")->isVisible());
    menu("pmSection")->hide();
    EXPECT_EQ(reports, 0);

    SendPointer(&track, QEvent::MouseButtonPress, QPoint(400, 50), Qt::RightButton);
    ASSERT_TRUE(menu("pmBody")->isVisible());
    action("miAddEffect")->trigger();
    menu("pmBody")->hide();
    EXPECT_EQ(added, (std::vector<int64_t>{4000}));

    change([](TTimeLinePanelData& d) { d.Lock = false; });
    SendPointer(&track, QEvent::MouseButtonPress, QPoint(550, 50), Qt::RightButton);
    ASSERT_TRUE(menu("pmSection")->isVisible());
    EXPECT_TRUE(action("miSectionEdit")->isVisible());
    EXPECT_TRUE(action("miSectionDuplicate")->isVisible());
    action("miSectionDelete")->trigger();
    menu("pmSection")->hide();
    EXPECT_EQ(messages.questions, QStringList{"Sekcja|Potwierdź usunięcie sekcji"});
    EXPECT_EQ(reports, 1);
}

TEST_F(TrackFixture, TheHeadersTitleEntryAsksForATitle)
{
    QString title, instruction, label;
    WhenModalShown([&](QWidget* dialog) {
        title = dialog->windowTitle();
        instruction = dialog->findChild<QLabel*>(QStringLiteral("instruction"))->text();
        label = dialog->findChild<QLabel*>(QStringLiteral("lblText"))->text();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    track.show();
    SendPointer(&track, QEvent::MouseButtonPress, QPoint(300, 5), Qt::RightButton);
    // The header menu's first entry, chosen with the keyboard.
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_EQ(title, "Ścieżka efektów");
    EXPECT_EQ(instruction, "Zmiana tytułu");
    EXPECT_EQ(label, "Tytuł:");
}

TEST_F(TrackFixture, ValuesAndTheirLabel)
{
    std::vector<std::pair<int, int32_t>> changes;
    track.OnSectionValueChange = [&](TTimeLinePanel*, int i, const TTimeLineSection&, const QImage&,
                                     int32_t v) { changes.emplace_back(i, v); };
    track.SetTime(5500);
    EXPECT_EQ(track.ValueText(), "DMX 7 = 100");
    change([](TTimeLinePanelData& d) { d.Mute = true; });
    EXPECT_EQ(track.ValueText(), "DMX 7 = 0");
    change([](TTimeLinePanelData& d) { d.Caption = QStringLiteral("Fotele 2"); });
    using P = std::pair<int, int32_t>;
    EXPECT_EQ(changes, (std::vector<P>{{1, 100}, {1, 0}})) << "a new caption changes no value";
}

TEST_F(TrackFixture, ValuesWaitForTheEndOfADrag)
{
    Applying();
    TTimeLineTimer ruler;
    ruler.resize(1000, TTimeLineTimer::kHeight);
    ruler.CreateCursor();
    track.SetRuler(&ruler);
    ruler.OnTimeChangeOuter = [&](TTimeLineTimer*, int64_t t) { track.SetTime(t); };
    std::vector<std::pair<int, int32_t>> changes;
    track.OnSectionValueChange = [&](TTimeLinePanel*, int i, const TTimeLineSection&, const QImage&,
                                     int32_t v) { changes.emplace_back(i, v); };
    SendPointer(&track, QEvent::MouseButtonPress, QPoint(250, 50));
    SendPointer(&track, QEvent::MouseMove, QPoint(300, 50));
    SendPointer(&track, QEvent::MouseMove, QPoint(350, 50));
    EXPECT_EQ(track.Time(), 3000);
    EXPECT_TRUE(changes.empty());
    SendPointer(&track, QEvent::MouseButtonRelease, QPoint(350, 50));
    using P = std::pair<int, int32_t>;
    EXPECT_EQ(changes, (std::vector<P>{{0, 100}})); // at 3000, the moved section's start
}

// A section reaching past both ends of the range covers the whole width.
TEST_F(TrackFixture, SectionWiderThanTheRangeCoversTheTrack)
{
    track.SetRange(2500, 2700);
    const QRect r = track.SectionRect(0);
    EXPECT_LE(r.left(), 0);
    EXPECT_GE(r.right(), track.width() - 1);
}

TEST_F(TrackFixture, HeightDragStopsAtTheMinimumAndTheListKeepsTheHeight)
{
    std::vector<int> heights;
    track.OnHeightChange = [&](TTimeLinePanel*, int h) { heights.push_back(h); };
    const int bottom = track.height() - 2;
    SendPointer(&track, QEvent::MouseButtonPress, QPoint(100, bottom));
    SendPointer(&track, QEvent::MouseMove, QPoint(100, bottom + 30));
    EXPECT_EQ(track.height(), 114) << "the drag shows itself";
    SendPointer(&track, QEvent::MouseButtonRelease, QPoint(100, bottom + 30));
    EXPECT_EQ(track.height(), TTimeLinePanel::kDefaultHeight) << "the list's height";
    Drag(&track, QPoint(100, bottom), QPoint(100, bottom - 60), 60);
    EXPECT_EQ(heights, (std::vector<int>{114, TTimeLinePanel::kMinHeight}));
}

TEST(TimeLineGroup, StacksTracksAndKeepsOneSelected)
{
    TTimeLinePanelDataList list(3);
    list[0].Height = 84;
    list[1].Collapsed = true;
    list[2].Height = 120;
    TTimeLineGroup group;
    group.SetSource(&list);
    group.resize(800, 400);
    TTimeLinePanel* a = group.AddTrack();
    TTimeLinePanel* b = group.AddTrack();
    TTimeLinePanel* c = group.AddTrack();
    EXPECT_EQ(a->geometry(), QRect(4, 4, 770, 84));
    EXPECT_EQ(b->y(), 92);
    EXPECT_EQ(c->y(), 120);
    EXPECT_EQ(group.TrackWidth(), 770);
    EXPECT_EQ(group.SelectedIndex(), -1);
    SendPointer(c, QEvent::MouseButtonPress, QPoint(500, 50));
    SendPointer(c, QEvent::MouseButtonRelease, QPoint(500, 50));
    SendPointer(a, QEvent::MouseButtonPress, QPoint(500, 10));
    SendPointer(a, QEvent::MouseButtonRelease, QPoint(500, 10));
    EXPECT_EQ(group.SelectedIndex(), 0);
    EXPECT_FALSE(c->Selected());
    group.DeselectAll();
    EXPECT_EQ(group.SelectedIndex(), -1);
}

// Each track follows its entry when one is inserted or removed before it.
TEST(TimeLineGroup, TracksFollowTheirEntries)
{
    TTimeLinePanelDataList list(2);
    list[0].Caption = QStringLiteral("A");
    list[1].Caption = QStringLiteral("B");
    TTimeLineGroup group;
    group.SetSource(&list);
    TTimeLinePanel* a = group.AddTrack();
    TTimeLinePanel* b = group.AddTrack();
    TTimeLinePanelData first;
    first.Caption = QStringLiteral("Nowa");
    list.insert(list.begin(), first);
    TTimeLinePanel* added = group.AddTrack(0);
    EXPECT_EQ(added->Data().Caption, QStringLiteral("Nowa"));
    EXPECT_EQ(a->Data().Caption, QStringLiteral("A"));
    EXPECT_EQ(b->Data().Caption, QStringLiteral("B"));
    list.erase(list.begin() + 1);
    group.RemoveTrack(a);
    EXPECT_EQ(group.Count(), 2);
    EXPECT_EQ(group.Track(1), b);
    EXPECT_EQ(b->Data().Caption, QStringLiteral("B"));
    EXPECT_EQ(a->SectionCount(), 0) << "a removed track shows nothing";
}

} // namespace
