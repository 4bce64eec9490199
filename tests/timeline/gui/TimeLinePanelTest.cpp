// The track's wiring: sections painted by the track itself, edits reported to the host (or
// applied when nobody listens), values, the ruler following a drag.

#include "timeline/gui/TimeLinePanel.h"
#include "PointerInput.h"
#include "support/QtTestApp.h"
#include "timeline/gui/TimeLineGroup.h"
#include "timeline/gui/TimeLineTimer.h"

#include <QLabel>
#include <QTest>
#include <QTimer>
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

// A track 1000 px wide showing 0 ... 10 000 ms: 10 ms per pixel.
struct TrackFixture : ::testing::Test
{
    TrackFixture()
    {
        track.resize(1000, TTimeLinePanel::kDefaultHeight);
        TTimeLinePanelData data;
        data.Caption = QStringLiteral("Fotele");
        data.Height = TTimeLinePanel::kDefaultHeight;
        data.Sections = {section(2000, 3000), section(5000, 6000, 7)};
        track.LoadFromData(data);
        track.SetRange(0, 10000);
    }
    TTimeLinePanel track;
};

TEST_F(TrackFixture, SectionsArePaintedNotChildWidgets)
{
    const int children = int(track.findChildren<QWidget*>().size());
    TTimeLinePanelData data = track.GetData();
    for (int i = 0; i < 1000; ++i)
        data.Sections.push_back(section(10000 + i * 10, 10000 + i * 10 + 5));
    track.SetData(data);
    EXPECT_EQ(int(track.findChildren<QWidget*>().size()), children);
    EXPECT_EQ(track.SectionRect(0), QRect(200, 20, 100, TTimeLinePanel::kDefaultHeight - 21));
    EXPECT_EQ(track.SectionAt(QPoint(250, 50)), 0);
    EXPECT_EQ(track.SectionAt(QPoint(350, 50)), -1);
}

TEST_F(TrackFixture, MoveIsReportedAndNotAppliedWhenTheHostListens)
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
    EXPECT_EQ(track.GetSection(0).StartPosition, 2000);
    EXPECT_TRUE(track.Modified());
}

TEST_F(TrackFixture, ClickAloneChangesNothingAndEdgesResize)
{
    SendPointer(&track, QEvent::MouseButtonPress, QPoint(250, 50));
    SendPointer(&track, QEvent::MouseButtonRelease, QPoint(250, 50));
    EXPECT_EQ(track.GetSection(0), section(2000, 3000));
    EXPECT_EQ(track.PressedSection(), 0);
    Drag(&track, QPoint(295, 50), QPoint(255, 50)); // the right edge, 40 px left
    EXPECT_EQ(track.GetSection(0).StartPosition, 2000);
    EXPECT_EQ(track.GetSection(0).EndPosition, 2600);
    Drag(&track, QPoint(203, 50), QPoint(700, 50));     // the left edge, onto the other section
    EXPECT_EQ(track.GetSection(0).StartPosition, 2590); // one pixel stays
    EXPECT_EQ(track.GetSection(0).EndPosition, 2600);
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
    EXPECT_EQ(track.GetSection(0).EndPosition, 4050);
    EXPECT_EQ(ruler.Ruler().SnappedIndicator(), -1);
    ruler.SetSnapToIndicators(false);
    Drag(&track, QPoint(400, 50), QPoint(397, 50), 1); // the right edge, 3 px left, unsnapped
    EXPECT_EQ(track.GetSection(0).StartPosition, 2000);
    EXPECT_EQ(track.GetSection(0).EndPosition, 4020);
}

TEST_F(TrackFixture, HeaderButtonsReportOrApply)
{
    auto* mute = track.findChild<QToolButton*>(QStringLiteral("btMute"));
    auto* lock = track.findChild<QToolButton*>(QStringLiteral("btLock"));
    auto* collapse = track.findChild<QToolButton*>(QStringLiteral("btCollapse"));
    ASSERT_TRUE(mute && lock && collapse);
    EXPECT_EQ(mute->accessibleName(), "Włącz/wyłącz sterowanie");
    EXPECT_EQ(lock->accessibleName(), "Włącz/wyłącz edycję");
    EXPECT_FALSE(collapse->accessibleName().isEmpty());

    std::vector<bool> muted;
    track.OnMute = [&](TTimeLinePanel*, bool m) { muted.push_back(m); };
    mute->click();
    EXPECT_EQ(muted, (std::vector<bool>{true}));
    EXPECT_FALSE(track.Mute()); // the host feeds it back
    track.OnMute = nullptr;
    mute->click();
    EXPECT_TRUE(track.Mute());

    collapse->click();
    EXPECT_EQ(track.height(), TTimeLinePanel::kHeaderHeight + 4);
    collapse->click();
    EXPECT_EQ(track.height(), TTimeLinePanel::kDefaultHeight);

    lock->click();
    EXPECT_TRUE(track.Lock());
    Drag(&track, QPoint(250, 50), QPoint(265, 50));
    EXPECT_EQ(track.GetSection(0).StartPosition, 2000); // a locked track ignores drags
    track.ReplaceSection(0, section(0, 100));
    EXPECT_EQ(track.GetSection(0).StartPosition, 2000);
}

TEST_F(TrackFixture, TheHeadersTitleEntryAsksForATitle)
{
    // The header menu's first entry, chosen with the keyboard once the menu is up.
    std::function<void()> chooseFirst = [&] {
        QWidget* menu = QApplication::activePopupWidget();
        if (!menu) {
            QTimer::singleShot(0, chooseFirst);
            return;
        }
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    };
    QString title, instruction, label;
    WhenModalShown([&](QWidget* dialog) {
        title = dialog->windowTitle();
        instruction = dialog->findChild<QLabel*>(QStringLiteral("instruction"))->text();
        label = dialog->findChild<QLabel*>(QStringLiteral("lblText"))->text();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QTimer::singleShot(0, chooseFirst);
    track.show();
    SendPointer(&track, QEvent::MouseButtonPress, QPoint(300, 5), Qt::RightButton);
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
    track.SetMute(true);
    track.Refresh();
    EXPECT_EQ(track.ValueText(), "DMX 7 = 0");
    using P = std::pair<int, int32_t>;
    EXPECT_EQ(changes, (std::vector<P>{{1, 100}, {1, 0}}));
}

TEST_F(TrackFixture, ValuesWaitForTheEndOfADrag)
{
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

TEST_F(TrackFixture, HeightDragStopsAtTheMinimum)
{
    std::vector<int> heights;
    track.OnHeightChange = [&](TTimeLinePanel*, int h) { heights.push_back(h); };
    const int bottom = track.height() - 2;
    Drag(&track, QPoint(100, bottom), QPoint(100, bottom + 30));
    Drag(&track, QPoint(100, bottom), QPoint(100, bottom - 60), 60);
    EXPECT_EQ(heights, (std::vector<int>{114, TTimeLinePanel::kMinHeight}));
}

TEST(TimeLineGroup, StacksTracksAndKeepsOneSelected)
{
    TTimeLineGroup group;
    group.resize(800, 400);
    TTimeLinePanel* a = group.AddTrack();
    TTimeLinePanel* b = group.AddTrack();
    TTimeLinePanel* c = group.AddTrack();
    b->SetCollapsed(true);
    c->SetExpandedHeight(120);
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
    TTimeLinePanel* first = group.AddTrack(0);
    EXPECT_EQ(group.IndexOf(first), 0);
    group.RemoveTrack(a);
    EXPECT_EQ(group.Count(), 3);
    EXPECT_EQ(group.Track(1), b);
}

} // namespace
