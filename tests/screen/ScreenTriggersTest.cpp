// Which element a trigger presses, what pressing does, and that a trigger's press is posted
// to the event loop instead of running inside the engine's hand-over.
#include "screen/RecordingPresenter.h"

#include "screen/ElementAction.h"
#include "screen/ScreenTriggers.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The posted presses need an event loop; nothing else in this executable does.
void ensureEventLoop()
{
    static int argc = 1;
    static char name[] = "test_screen";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

TScreenElement bound(TScreenElementKind kind, int universe, int channel, const char* file)
{
    TScreenElement e = NewScreenElement(kind);
    e.ArtnetUniverse = universe;
    e.ArtnetChannel = channel;
    e.FileName = QString::fromUtf8(file);
    return e;
}

struct MatchCase
{
    int universe, channel, expected;
};

class FirstMatch : public ::testing::TestWithParam<MatchCase>
{
};

TEST_P(FirstMatch, OnlyButtonsAndImagesBoundToExactlyThePairInCreationOrder)
{
    const std::vector<TScreenElement> screen = {
        bound(TScreenElementKind::Text, 0, 5, "a"), // texts never have a trigger
        bound(TScreenElementKind::Button, 0, -1, "b"),
        bound(TScreenElementKind::Button, -1, 5, "c"),
        bound(TScreenElementKind::Button, 0, 5, "d"),
        bound(TScreenElementKind::Image, 0, 5, "e"),
        bound(TScreenElementKind::Image, 3, 12, "f"),
        bound(TScreenElementKind::Button, 0, 0, "g"),
    };
    const MatchCase c = GetParam();
    EXPECT_EQ(FindTriggeredElement(screen, c.universe, c.channel), c.expected)
        << c.universe << " / " << c.channel;
}

INSTANTIATE_TEST_SUITE_P(Table, FirstMatch,
                         ::testing::Values(MatchCase{0, 5, 3}, MatchCase{3, 12, 5},
                                           MatchCase{1, 5, -1}, MatchCase{3, 5, -1},
                                           MatchCase{-1, 5, -1}, MatchCase{0, -1, -1},
                                           MatchCase{-1, -1, -1}, MatchCase{0, 0, 6}));

// What RunElementAction called, as text.
struct TActionLog
{
    QStringList calls;
    TElementActionHooks hooks(bool withEditor)
    {
        TElementActionHooks h;
        h.OpenProjection = [this](const QString& f, bool now) {
            calls << "open " + f + (now ? " now" : " wait");
        };
        if (withEditor)
            h.EditScenarioFile = [this](const QString& f) {
                calls << "edit " + f;
                return QStringLiteral("/saved/as.scr");
            };
        h.AddRecentFile = [this](const QString& f) { calls << "recent " + f; };
        return h;
    }
};

TEST(RunElementAction, ActionsFilesAndTheMissingFileNotice)
{
    TRecordingPresenter presenter;
    TActionLog log;
    auto run = [&](TScreenElementKind kind, int action, const char* file, bool now,
                   bool editor = true) {
        TScreenElement e = bound(kind, 0, 5, file);
        e.Action = action;
        RunElementAction(e, now, log.hooks(editor));
    };
    run(TScreenElementKind::Button, 0, "  /p/rejs.scr ", false);
    run(TScreenElementKind::Image, 0, "/p/las.scr", true);
    run(TScreenElementKind::Button, 1, "/p/rejs.scr", false);
    run(TScreenElementKind::Button, 1, "/p/rejs.scr", false, false); // no editor yet
    run(TScreenElementKind::Image, 2, "/p/las.scr", false);          // unknown action
    run(TScreenElementKind::Text, 0, "/p/las.scr", false);           // no action at all
    EXPECT_EQ(log.calls, QStringList({"open /p/rejs.scr wait", "open /p/las.scr now",
                                      "edit /p/rejs.scr", "recent /saved/as.scr"}));
    EXPECT_TRUE(presenter.calls.isEmpty());

    run(TScreenElementKind::Image, 0, "   ", true); // an image without a file: nothing
    EXPECT_TRUE(presenter.calls.isEmpty());
    run(TScreenElementKind::Button, 0, " ", true);
    EXPECT_EQ(presenter.calls,
              QStringList({"notice|Przypisz plik|Nie przypisałeś pliku do tego przycisku."}));
    EXPECT_EQ(log.calls.size(), 4);
}

TEST(RunElementAction, WhileTheScreenIsEditedNothingRunsAndNothingIsAsked)
{
    TRecordingPresenter presenter;
    TActionLog log;
    bool editing = true;
    TElementActionHooks hooks = log.hooks(true);
    hooks.IsScreenEditing = [&] { return editing; };
    TScreenElement withFile = bound(TScreenElementKind::Button, 0, 5, "/p/rejs.scr");
    TScreenElement withoutFile = bound(TScreenElementKind::Button, 0, 5, "");
    for (bool now : {false, true}) {
        RunElementAction(withFile, now, hooks);
        RunElementAction(withoutFile, now, hooks);
    }
    EXPECT_TRUE(log.calls.isEmpty());
    EXPECT_TRUE(presenter.calls.isEmpty());
    editing = false;
    RunElementAction(withFile, true, hooks);
    EXPECT_EQ(log.calls, QStringList({"open /p/rejs.scr now"}));
}

class ScreenTriggersTest : public ::testing::Test
{
protected:
    ScreenTriggersTest()
        : m_triggers({[this](const QString& line) { lines << line; },
                      [this] {
                          if (failBusy)
                              throw std::runtime_error("busy check failed");
                          return busy;
                      },
                      [this] { return elements; },
                      [this](const TScreenElement& e) {
                          pressed << e.FileName;
                          if (e.FileName == "throws")
                              throw std::runtime_error("cannot open");
                      }})
    {
    }
    static void drain() { QCoreApplication::processEvents(); }
    static void SetUpTestSuite() { ensureEventLoop(); }

    std::vector<TScreenElement> elements = {
        bound(TScreenElementKind::Button, 0, 5, "first"),
        bound(TScreenElementKind::Image, 0, 5, "second"),
        bound(TScreenElementKind::Button, 1, 5, "other universe"),
        bound(TScreenElementKind::Button, 2, 9, "throws"),
    };
    bool busy = false;
    bool failBusy = false;
    QStringList lines;
    QStringList pressed;
    TScreenTriggers m_triggers;
};

TEST_F(ScreenTriggersTest, EveryTriggerIsLoggedAndThePressIsPostedNotRunInPlace)
{
    m_triggers.OnArtNetCommand(0, 5);
    EXPECT_EQ(lines, QStringList({"OnArtNetCommand 0 / 5"}));
    EXPECT_TRUE(pressed.isEmpty()); // the hand-over returns before anything opens
    drain();
    EXPECT_EQ(pressed, QStringList({"first"}));

    m_triggers.OnArtNetCommand(7, 5); // matches nothing: only the line
    drain();
    EXPECT_EQ(lines.last(), QStringLiteral("OnArtNetCommand 7 / 5"));
    EXPECT_EQ(pressed.size(), 1);
}

TEST_F(ScreenTriggersTest, WhileBusyATriggerIsOnlyLoggedAlsoWhenItsPressComesDue)
{
    busy = true;
    m_triggers.OnArtNetCommand(0, 5);
    drain();
    EXPECT_TRUE(pressed.isEmpty());

    // Two triggers of one frame: the first one's show is open by the time the second runs.
    busy = false;
    m_triggers.OnArtNetCommand(0, 5);
    m_triggers.OnArtNetCommand(1, 5);
    busy = true;
    drain();
    EXPECT_TRUE(pressed.isEmpty());
    EXPECT_EQ(lines.size(), 3);
}

TEST_F(ScreenTriggersTest, FailuresAreLoggedAsExcept)
{
    m_triggers.OnArtNetCommand(2, 9);
    drain();
    EXPECT_EQ(pressed, QStringList({"throws"}));
    EXPECT_EQ(lines, QStringList({"OnArtNetCommand 2 / 9", "Except: cannot open"}));

    failBusy = true;
    m_triggers.OnArtNetCommand(0, 5);
    EXPECT_EQ(lines.last(), QStringLiteral("Except: busy check failed"));
}

TEST(ScreenTriggers, APressQueuedWhenTheScreenGoesIsDropped)
{
    ensureEventLoop();
    QStringList pressed;
    {
        TScreenTriggers triggers({[](const QString&) {}, [] { return false; },
                                  [] {
                                      return std::vector<TScreenElement>{
                                          bound(TScreenElementKind::Button, 0, 5, "x")};
                                  },
                                  [&](const TScreenElement& e) { pressed << e.FileName; }});
        triggers.OnArtNetCommand(0, 5);
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(pressed.isEmpty());
}

} // namespace
