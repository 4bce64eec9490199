// The ruler's wiring: buttons, the cursor drag with its autoscroll timer, the ticker line,
// marker drags reported to the host.

#include "timeline/gui/TimeLineTimer.h"
#include "PointerInput.h"
#include "support/QtTestApp.h"
#include "support/WaitFor.h"

#include "screen/RecordingPresenter.h"
#include "support/AccessibleTree.h"

#include <QMenu>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// 1000 px at the initial scale: 100 ms per pixel.
struct RulerWidgetFixture : ::testing::Test
{
    RulerWidgetFixture()
    {
        host.resize(1100, 300);
        ruler = new TTimeLineTimer(&host);
        ruler->setGeometry(0, 0, 1000, TTimeLineTimer::kHeight);
        ticker = new QWidget(&host);
        ticker->setGeometry(0, 33, 1, 200);
        host.show();
        ruler->CreateCursor();
        ruler->SetTicker(ticker);
    }
    QWidget host;
    TTimeLineTimer* ruler = nullptr;
    QWidget* ticker = nullptr;
};

TEST_F(RulerWidgetFixture, ButtonsCarryNamesAndScroll)
{
    for (const char* name : {"btBack", "btForward", "btAddIndicator"}) {
        auto* b = ruler->findChild<QToolButton*>(QString::fromLatin1(name));
        ASSERT_TRUE(b) << name;
        EXPECT_FALSE(b->accessibleName().isEmpty()) << name;
    }
    ruler->findChild<QToolButton*>(QStringLiteral("btForward"))->click();
    EXPECT_EQ(ruler->TimeFrom(), 10000);
    ruler->findChild<QToolButton*>(QStringLiteral("btAddIndicator"))->click();
    EXPECT_EQ(ruler->IndicatorCount(), 1);
    EXPECT_TRUE(ruler->Modified());
}

TEST_F(RulerWidgetFixture, TickerFollowsTheCursor)
{
    ruler->SetTime(30000);
    EXPECT_EQ(ticker->x(), 300 - 7 + 13);
    ruler->SetTickerOffset(7);
    EXPECT_EQ(ticker->x(), 300);
}

TEST_F(RulerWidgetFixture, CursorDragCommitsOnReleaseAndAutoscrolls)
{
    std::vector<int64_t> changing, changed;
    ruler->OnTimeChanging = [&](TTimeLineTimer*, int64_t t) { changing.push_back(t); };
    ruler->OnTimeChange = [&](TTimeLineTimer*, int64_t t) { changed.push_back(t); };
    ruler->SetTime(30000); // cursor left 293
    SendPointer(ruler, QEvent::MouseButtonPress, QPoint(300, 20));
    EXPECT_TRUE(ticker->isHidden());
    SendPointer(ruler, QEvent::MouseMove, QPoint(500, 20)); // the middle
    SendPointer(ruler, QEvent::MouseMove, QPoint(990, 20)); // the right zone
    EXPECT_TRUE(WaitFor([&] { return ruler->TimeFrom() >= 500; }, 5000));
    EXPECT_EQ(ruler->Time(), 30000); // only a committed drag changes the time
    SendPointer(ruler, QEvent::MouseButtonRelease, QPoint(990, 20));
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0], ruler->XToTime(983 + 7));
    EXPECT_FALSE(changing.empty());
    EXPECT_FALSE(ticker->isHidden());
    const int64_t from = ruler->TimeFrom();
    RunEventsFor(50);
    EXPECT_EQ(ruler->TimeFrom(), from); // the timer stopped with the drag
}

TEST_F(RulerWidgetFixture, MarkerDragIsReportedToTheHost)
{
    ruler->AddIndicator(QStringLiteral("Burza"), 20000);
    std::vector<TIndicator> moved;
    ruler->OnIndicatorChange = [&](TTimeLineTimer*, int index, const TIndicator& i) {
        EXPECT_EQ(index, 0);
        moved.push_back(i);
    };
    Drag(ruler, QPoint(200, 36), QPoint(250, 36));
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].Time, 25000);
    EXPECT_EQ(moved[0].Desc, "Burza");
    EXPECT_EQ(ruler->GetIndicator(0).Time, 20000);
    EXPECT_EQ(ruler->Time(), 25000);
}

// The marker menu and the buttons act on triggered: their accessible "Press" works.
TEST_F(RulerWidgetFixture, MarkerMenuAndButtonsWorkByTheirAccessibleAction)
{
    TRecordingPresenter messages;
    messages.yesNoAnswer = true;
    ruler->AddIndicator(QStringLiteral("Burza"), 20000);
    SendPointer(ruler, QEvent::MouseButtonPress, QPoint(200, 36), Qt::RightButton);
    auto* menu = ruler->findChild<QMenu*>(QStringLiteral("pmIndicator"));
    ASSERT_TRUE(menu && menu->isVisible());
    auto* remove = menu->findChild<QAction*>(QStringLiteral("miIndicatorDelete"));
    ASSERT_NE(remove, nullptr);
    remove->trigger();
    menu->hide();
    EXPECT_EQ(ruler->IndicatorCount(), 0);
    EXPECT_TRUE(DoAccessibleAction(ruler->findChild<QToolButton*>(QStringLiteral("btForward")),
                                   QAccessibleActionInterface::pressAction()));
    EXPECT_EQ(ruler->TimeFrom(), 10000);
}

TEST_F(RulerWidgetFixture, TheWheelScrollsAndWithCtrlZoomsAroundThePointer)
{
    const auto wheel = [&](int delta, Qt::KeyboardModifiers mods, QPoint at) {
        QWheelEvent event(QPointF(at), QPointF(ruler->mapToGlobal(at)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, mods, Qt::NoScrollPhase, false);
        QApplication::sendEvent(ruler, &event);
    };
    wheel(-120, Qt::NoModifier, QPoint(300, 10));
    EXPECT_EQ(ruler->TimeFrom(), 10000);
    const int64_t under = ruler->XToTime(300);
    wheel(120, Qt::ControlModifier, QPoint(300, 10));
    EXPECT_NEAR(double(ruler->XToTime(300)), double(under), 100);
    EXPECT_LT(ruler->TimeTo() - ruler->TimeFrom(), 100000);
}

TEST_F(RulerWidgetFixture, DoubleClickOnTheScaleCommitsThatTime)
{
    std::vector<int64_t> changed;
    ruler->OnTimeChange = [&](TTimeLineTimer*, int64_t t) { changed.push_back(t); };
    SendPointer(ruler, QEvent::MouseButtonDblClick, QPoint(420, 10));
    EXPECT_EQ(changed, (std::vector<int64_t>{42000}));
}

} // namespace

namespace {

// The host sets the time before the window is shown: the ruler already knows its width.
TEST(RulerWidget, HiddenRulerMapsWithItsGivenWidth)
{
    TTimeLineTimer ruler;
    ruler.resize(1000, TTimeLineTimer::kHeight);
    ruler.CreateCursor();
    ruler.SetTime(30000);
    EXPECT_EQ(ruler.TimeFrom(), 0);
    EXPECT_EQ(ruler.TimeTo(), 100000);
}

} // namespace
