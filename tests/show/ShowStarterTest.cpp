// The show starter's busy rules, one table per caller, and what it does with a trigger: its
// opening posted to the event loop, checked again there, its failures logged.
#include "screen/RecordingPresenter.h"

#include "show/ShowStarter.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>

namespace {

using A = TShowStartAnswer;

// The posted openings need an event loop; nothing else in this executable does.
void ensureEventLoop()
{
    static int argc = 1;
    static char name[] = "test_show";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

// What the starter opened, as text, in order.
class TRecordingProjection final : public IShowProjection
{
public:
    explicit TRecordingProjection(QStringList& calls) : m_calls(calls) {}
    void OpenProjection(const QString& fileName, bool startAtOnce,
                        const TShowOrigin& origin) override
    {
        m_calls << "open " + fileName + (startAtOnce ? " now" : " wait");
        lastOrigin = origin;
        if (fileName == QStringLiteral("throws"))
            throw std::runtime_error("cannot open");
    }

    TShowOrigin lastOrigin;

private:
    QStringList& m_calls;
};

class ShowStarterTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ensureEventLoop(); }

    TShowStarter::TSurroundings surroundings()
    {
        TShowStarter::TSurroundings s;
        s.BusyFacts = [this] {
            if (failFacts)
                throw std::runtime_error("busy check failed");
            return facts;
        };
        s.EditScenarioFile = [this](const QString& file) {
            calls << "edit " + file;
            return QStringLiteral("/saved/as.scr");
        };
        s.AddRecentFile = [this](const QString& file) { calls << "recent " + file; };
        s.Log = [this](const QString& line) { lines << line; };
        return s;
    }
    // Everything the starter did, its notices included.
    QString done() const { return (calls + presenter.calls).join(QLatin1Char('|')); }
    static void drain() { QCoreApplication::processEvents(); }

    TShowBusyFacts facts;
    bool failFacts = false;
    QStringList calls;
    QStringList lines;
    TRecordingPresenter presenter;
    TRecordingProjection projection{calls};
    TShowStarter starter{projection, surroundings()};
};

const TShowBusyFacts kIdle{};
const TShowBusyFacts kArmed{.OutputArmed = true};
const TShowBusyFacts kModal{.ModalWindowOpen = true};
const TShowBusyFacts kDisabled{.MainWindowDisabled = true};
// The film has ended; its player window, still up, disables the main window.
const TShowBusyFacts kEnded{.ShowEnded = true, .MainWindowDisabled = true};
const TShowBusyFacts kEndedUnderModal{
    .ShowEnded = true, .ModalWindowOpen = true, .MainWindowDisabled = true};
const TShowBusyFacts kEditing{.ScreenEditing = true};
const TShowBusyFacts kEmergency{.EmergencyStopped = true};
const TShowBusyFacts kAll{.OutputArmed = true,
                          .ShowEnded = true,
                          .ModalWindowOpen = true,
                          .MainWindowDisabled = true,
                          .ScreenEditing = true};

constexpr char kAsked[] = "notice|Przypisz plik|Nie przypisałeś pliku do tego przycisku.";

struct BusyCase
{
    const char* state;
    TShowCaller caller;
    TShowOpening opening;
    TShowBusyFacts facts;
    const char* file;
    A answer;
    const char* done; // after the event loop ran
};

void PrintTo(const BusyCase& c, std::ostream* out)
{
    *out << c.state << " (" << c.file << ")";
}

class CallerRules : public ShowStarterTest, public ::testing::WithParamInterface<BusyCase>
{
};

TEST_P(CallerRules, AnswerAndWhatOpened)
{
    const BusyCase c = GetParam();
    facts = c.facts;
    EXPECT_EQ(starter.Start({c.caller, c.opening, QString::fromUtf8(c.file)}), c.answer) << c.state;
    if (c.answer == A::Posted) {
        EXPECT_EQ(done(), QString()) << c.state << ": ran inside the hand-over";
    }
    drain();
    EXPECT_EQ(done(), QString::fromUtf8(c.done)) << c.state;
    EXPECT_TRUE(lines.isEmpty()) << c.state;
}

constexpr TShowOpening kRun = TShowOpening::Projection;
constexpr TShowOpening kEdit = TShowOpening::Editing;
constexpr char kFile[] = "/p/rejs.scr";

// A click waits for the operator's Start; a button without a file asks for one.
INSTANTIATE_TEST_SUITE_P(
    Click, CallerRules,
    ::testing::Values(
        BusyCase{"idle", TShowCaller::Click, kRun, kIdle, kFile, A::Started,
                 "open /p/rejs.scr wait"},
        BusyCase{"armed", TShowCaller::Click, kRun, kArmed, kFile, A::OutputArmed, ""},
        BusyCase{"modal", TShowCaller::Click, kRun, kModal, kFile, A::ModalWindowOpen, ""},
        BusyCase{"disabled", TShowCaller::Click, kRun, kDisabled, kFile, A::MainWindowDisabled, ""},
        BusyCase{"ended", TShowCaller::Click, kRun, kEnded, kFile, A::MainWindowDisabled, ""},
        BusyCase{"editing", TShowCaller::Click, kRun, kEditing, kFile, A::ScreenEditing, ""},
        BusyCase{"emergency stopped", TShowCaller::Click, kRun, kEmergency, kFile, A::Started,
                 "open /p/rejs.scr wait"},
        BusyCase{"all", TShowCaller::Click, kRun, kAll, kFile, A::OutputArmed, ""},
        BusyCase{"no file", TShowCaller::Click, kRun, kIdle, "", A::NoFile, kAsked},
        BusyCase{"no file, editing", TShowCaller::Click, kRun, kEditing, "", A::ScreenEditing,
                 ""}));

// A trigger starts the film at once, from the event loop; an ended show's player window
// does not hold it back.
INSTANTIATE_TEST_SUITE_P(
    Trigger, CallerRules,
    ::testing::Values(
        BusyCase{"idle", TShowCaller::Trigger, kRun, kIdle, kFile, A::Posted,
                 "open /p/rejs.scr now"},
        BusyCase{"armed", TShowCaller::Trigger, kRun, kArmed, kFile, A::OutputArmed, ""},
        BusyCase{"modal", TShowCaller::Trigger, kRun, kModal, kFile, A::ModalWindowOpen, ""},
        BusyCase{"disabled", TShowCaller::Trigger, kRun, kDisabled, kFile, A::MainWindowDisabled,
                 ""},
        BusyCase{"ended", TShowCaller::Trigger, kRun, kEnded, kFile, A::Posted,
                 "open /p/rejs.scr now"},
        BusyCase{"ended under a modal window", TShowCaller::Trigger, kRun, kEndedUnderModal, kFile,
                 A::ModalWindowOpen, ""},
        BusyCase{"editing", TShowCaller::Trigger, kRun, kEditing, kFile, A::ScreenEditing, ""},
        BusyCase{"emergency stopped", TShowCaller::Trigger, kRun, kEmergency, kFile,
                 A::EmergencyStopped, ""},
        BusyCase{"no file", TShowCaller::Trigger, kRun, kIdle, "", A::Posted, kAsked},
        BusyCase{"no file, armed", TShowCaller::Trigger, kRun, kArmed, "", A::OutputArmed, ""}));

// "Odtwórz" and its recent files: only a show (or the editor's preview) holds them back.
INSTANTIATE_TEST_SUITE_P(
    Menu, CallerRules,
    ::testing::Values(BusyCase{"idle", TShowCaller::Menu, kRun, kIdle, kFile, A::Started,
                               "open /p/rejs.scr wait"},
                      BusyCase{"armed", TShowCaller::Menu, kRun, kArmed, kFile, A::OutputArmed, ""},
                      BusyCase{"modal", TShowCaller::Menu, kRun, kModal, kFile, A::Started,
                               "open /p/rejs.scr wait"},
                      BusyCase{"disabled", TShowCaller::Menu, kRun, kDisabled, kFile, A::Started,
                               "open /p/rejs.scr wait"},
                      BusyCase{"editing", TShowCaller::Menu, kRun, kEditing, kFile, A::Started,
                               "open /p/rejs.scr wait"},
                      BusyCase{"emergency stopped", TShowCaller::Menu, kRun, kEmergency, kFile,
                               A::Started, "open /p/rejs.scr wait"},
                      BusyCase{"no file", TShowCaller::Menu, kRun, kIdle, "", A::NoFile, ""}));

// Action 1 and "Edytuj scenariusz": the editor under each caller's rules, the file it returns
// on the recent list.
INSTANTIATE_TEST_SUITE_P(
    Editing, CallerRules,
    ::testing::Values(
        BusyCase{"click", TShowCaller::Click, kEdit, kIdle, kFile, A::Started,
                 "edit /p/rejs.scr|recent /saved/as.scr"},
        BusyCase{"click, editing", TShowCaller::Click, kEdit, kEditing, kFile, A::ScreenEditing,
                 ""},
        BusyCase{"click, no file", TShowCaller::Click, kEdit, kIdle, "", A::NoFile, kAsked},
        BusyCase{"trigger", TShowCaller::Trigger, kEdit, kIdle, kFile, A::Posted,
                 "edit /p/rejs.scr|recent /saved/as.scr"},
        BusyCase{"trigger, modal", TShowCaller::Trigger, kEdit, kModal, kFile, A::ModalWindowOpen,
                 ""},
        BusyCase{"trigger, armed", TShowCaller::Trigger, kEdit, kArmed, kFile, A::OutputArmed, ""},
        BusyCase{"menu", TShowCaller::Menu, kEdit, kIdle, kFile, A::Started,
                 "edit /p/rejs.scr|recent /saved/as.scr"},
        BusyCase{"menu, editing", TShowCaller::Menu, kEdit, kEditing, kFile, A::Started,
                 "edit /p/rejs.scr|recent /saved/as.scr"},
        BusyCase{"menu, armed", TShowCaller::Menu, kEdit, kArmed, kFile, A::OutputArmed, ""}));

// The scenario named on the command line: as "Odtwórz".
INSTANTIATE_TEST_SUITE_P(StartUpFile, CallerRules,
                         ::testing::Values(BusyCase{"idle", TShowCaller::StartUpFile, kRun, kIdle,
                                                    kFile, A::Started, "open /p/rejs.scr wait"},
                                           BusyCase{"armed", TShowCaller::StartUpFile, kRun, kArmed,
                                                    kFile, A::OutputArmed, ""},
                                           BusyCase{"modal", TShowCaller::StartUpFile, kRun, kModal,
                                                    kFile, A::Started, "open /p/rejs.scr wait"},
                                           BusyCase{"editing", TShowCaller::StartUpFile, kRun,
                                                    kEditing, kFile, A::Started,
                                                    "open /p/rejs.scr wait"}));

// The web panel, the HTTP API and OSC: a click's busy rules, the film at once, from the event
// loop; a button without a file is only answered, with nobody at the booth's screen to ask.
INSTANTIATE_TEST_SUITE_P(
    Remote, CallerRules,
    ::testing::Values(
        BusyCase{"idle", TShowCaller::Remote, kRun, kIdle, kFile, A::Posted,
                 "open /p/rejs.scr now"},
        BusyCase{"armed", TShowCaller::Remote, kRun, kArmed, kFile, A::OutputArmed, ""},
        BusyCase{"modal", TShowCaller::Remote, kRun, kModal, kFile, A::ModalWindowOpen, ""},
        BusyCase{"disabled", TShowCaller::Remote, kRun, kDisabled, kFile, A::MainWindowDisabled,
                 ""},
        BusyCase{"ended", TShowCaller::Remote, kRun, kEnded, kFile, A::MainWindowDisabled, ""},
        BusyCase{"editing", TShowCaller::Remote, kRun, kEditing, kFile, A::ScreenEditing, ""},
        BusyCase{"no file", TShowCaller::Remote, kRun, kIdle, "", A::Posted, ""}));

TEST_F(ShowStarterTest, ATriggerBusyByTheTimeItsOpeningRunsOpensNothing)
{
    // Two triggers of one frame: the first one's show is open by the time the second runs.
    EXPECT_EQ(starter.Start({TShowCaller::Trigger, kRun, "/p/a.scr"}), A::Posted);
    EXPECT_EQ(starter.Start({TShowCaller::Trigger, kRun, "/p/b.scr"}), A::Posted);
    facts.OutputArmed = true;
    drain();
    EXPECT_EQ(done(), QString());

    // Its own show's player window came up meanwhile: a modal window, too, holds it back.
    facts = kIdle;
    EXPECT_EQ(starter.Start({TShowCaller::Trigger, kRun, ""}), A::Posted);
    facts = kModal;
    drain();
    EXPECT_EQ(done(), QString()) << "no notice over the modal window";
}

TEST_F(ShowStarterTest, WhatFailsOnATriggersWayIsLoggedAsExcept)
{
    EXPECT_EQ(starter.Start({TShowCaller::Trigger, kRun, "throws"}), A::Posted);
    drain();
    EXPECT_EQ(done(), QStringLiteral("open throws now"));
    EXPECT_EQ(lines, QStringList({"Except: cannot open"}));

    failFacts = true;
    EXPECT_EQ(starter.Start({TShowCaller::Trigger, kRun, kFile}), A::Failed);
    EXPECT_EQ(lines.last(), QStringLiteral("Except: busy check failed"));

    // Posted while the check held, failing when it runs.
    failFacts = false;
    EXPECT_EQ(starter.Start({TShowCaller::Trigger, kRun, kFile}), A::Posted);
    failFacts = true;
    drain();
    EXPECT_EQ(lines, QStringList({"Except: cannot open", "Except: busy check failed",
                                  "Except: busy check failed"}));
    EXPECT_EQ(calls.size(), 1);
}

// Each caller's show goes into the journal as started by the button, the trigger (with its
// universe and channel) or the command line.
TEST_F(ShowStarterTest, TheOpeningTellsHowTheShowWasStarted)
{
    struct TCase
    {
        TShowCaller caller;
        TShowStart startedBy;
        int universe, channel;
    };
    const TCase cases[] = {
        {TShowCaller::Click, TShowStart::Button, -1, -1},
        {TShowCaller::Menu, TShowStart::Button, -1, -1},
        {TShowCaller::Trigger, TShowStart::Trigger, 3, 17},
        {TShowCaller::StartUpFile, TShowStart::CommandLine, -1, -1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(ShowStartText(c.startedBy).toStdString());
        projection.lastOrigin = {};
        TShowRequest request{c.caller, kRun, kFile};
        request.TriggerUniverse = c.caller == TShowCaller::Trigger ? 3 : 9;
        request.TriggerChannel = c.caller == TShowCaller::Trigger ? 17 : 9;
        starter.Start(request);
        drain();
        EXPECT_EQ(projection.lastOrigin.StartedBy, c.startedBy);
        EXPECT_EQ(projection.lastOrigin.TriggerUniverse, c.universe);
        EXPECT_EQ(projection.lastOrigin.TriggerChannel, c.channel);
    }
}

TEST_F(ShowStarterTest, AnOpeningPostedWhenTheStarterGoesIsDropped)
{
    {
        TShowStarter shortLived(projection, surroundings());
        EXPECT_EQ(shortLived.Start({TShowCaller::Trigger, kRun, kFile}), A::Posted);
    }
    drain();
    EXPECT_EQ(done(), QString());
}

} // namespace
