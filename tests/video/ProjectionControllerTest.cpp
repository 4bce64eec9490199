// The projection controller against a scripted player, a recording output and fixed
// monitors, on scenario files written into a temporary folder.

#include "show/ProjectionController.h"
#include "ScriptedPlayer.h"
#include "ShowFakes.h"

#include "scenario/DmxFrame.h"
#include "support/CoreApplication.h"
#include "support/FileWriting.h"
#include "support/LtcSignal.h"
#include "support/WaitFor.h"
#include "timecode/ArtNetTimecodeSource.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr int64_t kSecond = kPositionUnitsPerSecond;

// One track on channel 1 holding 100 from 0 to 5 s, one muted track on channel 2.
QString scenarioXml(bool firstMuted = false)
{
    const QString section = QStringLiteral(
        "<Section><StartPosition>%1</StartPosition><EndPosition>5000</EndPosition>"
        "<DmxChannel>%2</DmxChannel><OriginalLength>5000</OriginalLength><PointList>"
        "<Point><Position>0</Position><Value>100</Value></Point>"
        "<Point><Position>5000</Position><Value>100</Value></Point></PointList></Section>");
    return QStringLiteral("<?xml version=\"1.0\"?><Scenario><Title>Pokaz</Title>"
                          "<LeftFileName>film.mp4</LeftFileName>"
                          "<ForceCodecName>h264</ForceCodecName><TimeLinePanels>"
                          "<TimeLinePanel><Mute>%1</Mute><Sections>%2</Sections></TimeLinePanel>"
                          "<TimeLinePanel><Mute>1</Mute><Sections>%3</Sections></TimeLinePanel>"
                          "</TimeLinePanels></Scenario>")
        .arg(firstMuted ? 1 : 0)
        .arg(section.arg(0).arg(1), section.arg(0).arg(2));
}

class ProjectionControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(data.isValid());
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", data.path().toUtf8());
        monitors.sizes = {{1920, 1080}, {1280, 720}};
        settings = std::make_unique<TMemRegistry>(TMemRegistry::GetKeyPath(QString()),
                                                  std::make_shared<TEmptyBackend>());
        controller = std::make_unique<TProjectionController>(left, right, panel, output, monitors,
                                                             *settings);
        controller->OnAddRecentFile = [this](const QString& f) { recent << f; };
        controller->Recorder().Counts = [this] { return counts; };
        controller->Recorder().Append = [this](const TShowRecord& r) { journal.push_back(r); };
        panel.OnShow = [this] { ++shows; };
        panel.OnClose = [this] { ++closes; };
        scenario = writeScenario(folder.filePath(QStringLiteral("show.scr")), scenarioXml());
        writeScenario(folder.filePath(QStringLiteral("film.mp4")), QStringLiteral("film"));
    }

    static QString writeScenario(const QString& path, const QString& xml)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(xml.toUtf8());
        return path;
    }

    void setMonitors(int leftMonitor, int rightMonitor)
    {
        settings->WriteInteger(QStringLiteral("LeftScreenMonitor"), leftMonitor, QString());
        settings->WriteInteger(QStringLiteral("RightScreenMonitor"), rightMonitor, QString());
    }

    QTemporaryDir data;
    QTemporaryDir folder;
    TScriptedPlayer left;
    TScriptedPlayer right;
    TPlayerPanel panel;
    TRecordingOutput output;
    TFixedMonitors monitors;
    TRecordingPresenter presenter;
    std::unique_ptr<TMemRegistry> settings;
    std::unique_ptr<TProjectionController> controller;
    QStringList recent;
    TShowOutputCounts counts;
    std::vector<TShowRecord> journal;
    QString scenario;
    int shows = 0;
    int closes = 0;
};

TEST_F(ProjectionControllerTest, OpeningShowsTheWindowOpensTheFilmAndArmsOnceItHasOpened)
{
    controller->OpenProjection(scenario, false);

    EXPECT_EQ(recent, QStringList{scenario});
    EXPECT_TRUE(output.calls.isEmpty()) << "armed before the film is known to open";
    EXPECT_TRUE(controller->IsArmed());
    EXPECT_FALSE(controller->IsOutputArmed());
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(panel.Title(), QStringLiteral("Pokaz"));
    EXPECT_FALSE(panel.PlayEnabled());
    EXPECT_EQ(panel.StopCaption(), QStringLiteral("Przerwij"));

    EXPECT_EQ(left.calls, QStringList{QStringLiteral("open ") + folder.filePath("film.mp4")});
    EXPECT_FALSE(left.AutoStartPlayer);
    EXPECT_EQ(left.PlayerForcedCodec, QStringLiteral("h264"));
    EXPECT_EQ(left.SynchronizationRole, sr_Master);
    EXPECT_TRUE(left.Synchronized);
    EXPECT_TRUE(right.calls.isEmpty());
    EXPECT_TRUE(presenter.shown.isEmpty());

    left.FilmOpened(90 * kSecond, 2250);
    EXPECT_EQ(output.calls,
              (QStringList{"disarm", "reset", "sections 1", "play"})); // the muted track is out
    EXPECT_TRUE(controller->IsOutputArmed());

    // Before Start the output already carries the values at film time 0.
    TDmxFrame frame{};
    ComposeDmxFrame(output.sections, output.filmTime, frame);
    EXPECT_EQ(output.filmTime, 0);
    EXPECT_EQ(frame[0], 100);
    EXPECT_EQ(frame[1], 0);
}

TEST_F(ProjectionControllerTest, PlayerEventsDriveTheWindowAndTheFilmTime)
{
    controller->OpenProjection(scenario, false);
    left.FilmOpened(90 * kSecond, 2250);
    EXPECT_EQ(FormatLedTime(panel.TimeAll()), QStringLiteral("001:31")); // length + 1 s
    EXPECT_EQ(panel.ProgressMax(), 2250);
    EXPECT_TRUE(panel.PlayEnabled());

    controller->btPlayClick();
    left.Frame(30, 12'345'678);
    EXPECT_EQ(output.filmTime, 1234);
    EXPECT_EQ(panel.ProgressPosition(), 30);
    EXPECT_EQ(FormatLedTime(panel.TimeCurr()), QStringLiteral("000:01"));

    left.Frame(31, -12'345'678); // truncation goes towards zero
    EXPECT_EQ(output.filmTime, -1234);
}

// A film that cannot be opened (missing, unreadable, none named, no local file) never arms
// the output: the devices stay at rest, the show ends as an error and the window offers only
// "Zamknij", which closes it without a question. A late event of that film arms nothing.
TEST_F(ProjectionControllerTest, AFilmThatCannotBeOpenedNeverArmsTheOutput)
{
    struct TCase
    {
        const char* what;
        const char* leftFileName; // in the scenario
        const char* playerError;  // raised by the player after opening; nullptr: none
        const char* info;
        const char* reason;
    };
    const TCase cases[] = {
        {"missing or corrupt", "film.mp4", "no such file", "Nie można odtworzyć filmu: film.mp4",
         "no such file"},
        {"none named", "", nullptr, "Nie można odtworzyć filmu: nie podano pliku",
         "Nie można odtworzyć filmu: nie podano pliku"},
        {"not a local file", "http://127.0.0.1:9/x.mp4", nullptr,
         "Nie można odtworzyć filmu: http://127.0.0.1:9/x.mp4",
         "Nie można odtworzyć filmu: http://127.0.0.1:9/x.mp4"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        output.calls.clear();
        closes = 0;
        presenter.shown.clear();
        QString xml = scenarioXml();
        xml.replace(QStringLiteral("<LeftFileName>film.mp4</LeftFileName>"),
                    QStringLiteral("<LeftFileName>%1</LeftFileName>").arg(c.leftFileName));
        controller->OpenProjection(writeScenario(folder.filePath("failing.scr"), xml), true);
        if (c.playerError)
            left.Error(QString::fromUtf8(c.playerError));

        EXPECT_FALSE(output.calls.contains(QStringLiteral("play")))
            << output.calls.join(", ").toStdString();
        EXPECT_FALSE(output.playing);
        EXPECT_FALSE(controller->IsArmed());
        EXPECT_FALSE(panel.PlayEnabled());
        EXPECT_FALSE(panel.PauseEnabled());
        EXPECT_EQ(panel.Info(), QString::fromUtf8(c.info));
        EXPECT_EQ(panel.Title(), QStringLiteral("Pokaz"));
        EXPECT_EQ(panel.StopCaption(), QStringLiteral("Zamknij"));
        ASSERT_EQ(journal.size(), 1u);
        EXPECT_EQ(journal[0].Ending, TShowEnding::Error);
        EXPECT_EQ(journal[0].Reason, QString::fromUtf8(c.reason));

        left.FilmOpened(10 * kSecond, 250); // late: the show is over
        left.EndOfStream();
        EXPECT_FALSE(output.calls.contains(QStringLiteral("play")));
        EXPECT_EQ(journal.size(), 1u);
        EXPECT_EQ(panel.Info(), QString::fromUtf8(c.info));

        controller->btStopClick();
        EXPECT_TRUE(presenter.shown.isEmpty()) << "no question";
        EXPECT_EQ(closes, 1);
    }
}

// Only a local file reaches the player, by its absolute path: a name that reads as a protocol
// is told as typed and never handed over; one that a folder "http:" in the current folder
// makes local is played from there, never fetched.
TEST_F(ProjectionControllerTest, OnlyALocalFilmReachesThePlayer)
{
    const QString current = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("http:/127.0.0.1:9")));
    writeScenario(folder.filePath(QStringLiteral("http:/127.0.0.1:9/film.mp4")), "film");
    const QString names[] = {QStringLiteral("av://lavfi:testsrc"), QStringLiteral("memory://hello"),
                             QStringLiteral("ytdl://kinetra-test"),
                             QStringLiteral("https://www.youtube.com/watch?v=kinetra"),
                             QStringLiteral("http://127.0.0.1:9/film.mp4")};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        left.calls.clear();
        QString xml = scenarioXml();
        xml.replace(QStringLiteral("film.mp4"), name.toHtmlEscaped());
        controller->OpenProjection(writeScenario(folder.filePath("named.scr"), xml), false);
        if (name.startsWith(QStringLiteral("http://127"))) {
            EXPECT_EQ(left.calls, QStringList{QStringLiteral("open ") + folder.path() +
                                              QStringLiteral("/http:/127.0.0.1:9/film.mp4")});
        } else {
            EXPECT_TRUE(left.calls.filter(QStringLiteral("open")).isEmpty())
                << left.calls.join(", ").toStdString();
            EXPECT_EQ(panel.Info(), QStringLiteral("Nie można odtworzyć filmu: ") + name);
            EXPECT_FALSE(panel.PlayEnabled());
        }
        controller->StopProjection();
    }
    QDir::setCurrent(current);
}

TEST_F(ProjectionControllerTest, TheWindowFollowsThePlayerState)
{
    struct TCase
    {
        TPlayerState state;
        bool play;
        bool pause;
        const char* info;
    };
    const TCase cases[] = {
        {ps_Playing, false, true, "Trwa projekcja"},
        {ps_Paused, true, false, "Naciśnij START"},
        {ps_Stopped, true, false, "Naciśnij START"},
        {ps_Closed, false, false, "Zamknięto"},
    };
    controller->OpenProjection(scenario, false);
    for (const TCase& c : cases) {
        left.setState(c.state);
        EXPECT_EQ(panel.PlayEnabled(), c.play) << c.info;
        EXPECT_EQ(panel.PauseEnabled(), c.pause) << c.info;
        EXPECT_EQ(panel.Info(), QString::fromUtf8(c.info));
    }
    panel.SetInfo(QStringLiteral("x"));
    left.setState(static_cast<TPlayerState>(7)); // unknown states change nothing
    EXPECT_EQ(panel.Info(), QStringLiteral("x"));
}

TEST_F(ProjectionControllerTest, StartAtOnceRunsTheFilmWithoutTheOperator)
{
    controller->OpenProjection(scenario, true);
    EXPECT_EQ(left.calls.last(), QStringLiteral("run"));
}

TEST_F(ProjectionControllerTest, AllTracksMutedArmsWithAnEmptyList)
{
    const QString muted =
        writeScenario(folder.filePath(QStringLiteral("muted.scr")), scenarioXml(true));
    controller->OpenProjection(muted, false);
    left.FilmOpened(10 * kSecond, 250);
    EXPECT_EQ(output.calls, (QStringList{"disarm", "reset", "sections 0", "play"}));
}

TEST_F(ProjectionControllerTest, MonitorPlacement)
{
    struct TCase
    {
        int count, leftMonitor, rightMonitor;
        const char* notice; // empty: placed
        TDisplayLocation leftAt, rightAt;
        int leftOn;
    };
    const TCase cases[] = {
        {2, 1, 2, "", {0, 0, 1280, 720}, {}, 1},
        {2, 0, 0, "", {0, 0, 960, 1080}, {960, 0, 960, 1080}, 0},
        {1, 1, 2, "Błąd monitora lewego | Nie znaleziono monitora o numerze: 2", {}, {}, 0},
        {2, -1, 2, "Błąd monitora lewego | Nie znaleziono monitora o numerze: 0", {}, {}, 0},
        {1, 3, 3, "Błąd monitora | Nie znaleziono monitora o numerze: 4", {}, {}, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.notice);
        left.calls.clear();
        right.DisplayLocation = {};
        right.Display_Embedded = true;
        recent.clear();
        presenter.shown.clear();
        output.calls.clear();
        shows = 0;
        monitors.sizes.resize(static_cast<size_t>(c.count));
        setMonitors(c.leftMonitor, c.rightMonitor);
        controller->OpenProjection(scenario, false);
        EXPECT_EQ(recent, QStringList{scenario}); // listed before the monitors are looked at
        if (*c.notice) {
            EXPECT_EQ(presenter.shown, QStringList{QStringLiteral("notice ") + c.notice});
            EXPECT_TRUE(output.calls.isEmpty());
            EXPECT_EQ(shows, 0);
            EXPECT_TRUE(left.calls.isEmpty());
            continue;
        }
        EXPECT_FALSE(left.Display_Embedded);
        EXPECT_EQ(left.Display_Monitor, c.leftOn);
        EXPECT_EQ(left.DisplayLocation, c.leftAt);
        EXPECT_EQ(right.DisplayLocation, c.rightAt);
        EXPECT_EQ(right.Display_Embedded, c.rightAt.Width == 0);
    }
}

TEST_F(ProjectionControllerTest, AMissingScenarioIsLookedForInTheDemoFolder)
{
    const QString demo =
        writeScenario(data.filePath(QStringLiteral("Brevon/Kinetra/Demo/Demo.scr")), scenarioXml());
    controller->OpenProjection(QStringLiteral("/no/such/folder/Demo.scr"), false);
    EXPECT_EQ(recent, QStringList{demo});
    EXPECT_EQ(shows, 1);

    const QString missing = QStringLiteral("/no/such/folder/other.scr");
    controller->OpenProjection(missing, false);
    EXPECT_EQ(presenter.shown,
              QStringList{QStringLiteral("message Błąd! | Nie znaleziono pliku:\r") + missing});
    EXPECT_EQ(recent.size(), 1);

    // A name is shown as typed, never read as markup.
    presenter.shown.clear();
    controller->OpenProjection(QStringLiteral("/no/such/<b>x.scr"), false);
    EXPECT_EQ(presenter.shown, QStringList{QStringLiteral("message Błąd! | Nie znaleziono "
                                                          "pliku:\r/no/such/&lt;b&gt;x.scr")});
}

TEST_F(ProjectionControllerTest, AnUnreadableScenarioChangesNothing)
{
    const QString broken =
        writeScenario(folder.filePath(QStringLiteral("broken.scr")), QStringLiteral("<Scen"));
    controller->OpenProjection(broken, false);
    ASSERT_EQ(presenter.shown.size(), 1);
    EXPECT_TRUE(presenter.shown.first().startsWith(QStringLiteral("error Błąd odczytu pliku")));
    EXPECT_TRUE(recent.isEmpty());
    EXPECT_TRUE(output.calls.isEmpty());
    EXPECT_EQ(shows, 0);
}

TEST_F(ProjectionControllerTest, TheEndOfTheFilmDisarmsAndTurnsAbortIntoClose)
{
    controller->OpenProjection(scenario, false);
    left.FilmOpened(90 * kSecond, 2250);
    controller->btPlayClick();
    output.calls.clear();
    left.EndOfStream();

    EXPECT_EQ(left.calls.last(), QStringLiteral("close"));
    EXPECT_EQ(output.calls, (QStringList{"disarm", "reset"}));
    EXPECT_FALSE(controller->IsArmed());
    EXPECT_EQ(panel.StopCaption(), QStringLiteral("Zamknij"));
    EXPECT_EQ(panel.Info(), QStringLiteral("Projekcja zakończona"));
    EXPECT_EQ(panel.TimeCurr(), panel.TimeAll());

    controller->btStopClick(); // no question once the film has ended
    EXPECT_TRUE(presenter.shown.isEmpty());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(panel.StopCaption(), QStringLiteral("Przerwij"));

    controller->OpenProjection(scenario, true); // a trigger right after the end
    EXPECT_EQ(panel.StopCaption(), QStringLiteral("Przerwij"));
    EXPECT_EQ(FormatLedTime(panel.TimeCurr()), QStringLiteral("000:00"));
}

TEST_F(ProjectionControllerTest, AbortAsksFirstAndNoKeepsTheFilmRunning)
{
    controller->OpenProjection(scenario, true);
    presenter.answer = false;
    controller->btStopClick();
    EXPECT_EQ(presenter.shown,
              QStringList{"ask Potwierdź | Czy na pewno chcesz przerwać projekcję?"});
    EXPECT_EQ(left.PlayerState(), ps_Playing);
    EXPECT_TRUE(controller->IsArmed());
    EXPECT_EQ(closes, 0);

    presenter.answer = true;
    controller->btStopClick();
    EXPECT_EQ(left.PlayerState(), ps_Closed);
    EXPECT_FALSE(controller->IsArmed());
    EXPECT_FALSE(output.playing);
    EXPECT_EQ(closes, 1);
}

TEST_F(ProjectionControllerTest, AbortShowEndsWithoutAskingAndIsNothingWithoutAShow)
{
    controller->AbortShow();
    EXPECT_EQ(closes, 0);

    controller->OpenProjection(scenario, true);
    controller->AbortShow();
    EXPECT_TRUE(presenter.shown.isEmpty());
    EXPECT_EQ(left.PlayerState(), ps_Closed);
    EXPECT_FALSE(controller->IsArmed());
    EXPECT_FALSE(output.playing);
    EXPECT_EQ(closes, 1);
}

// The output is told of a pause (its "rest" channels go to rest), not of the stop before the
// first Start.
TEST_F(ProjectionControllerTest, PauseThenStartResumes)
{
    controller->OpenProjection(scenario, false);
    left.FilmOpened(10 * kSecond, 250);
    left.setState(ps_Paused); // a film not yet started may stand paused
    EXPECT_FALSE(output.paused);
    controller->btPlayClick();
    controller->btPauseClick();
    EXPECT_FALSE(panel.PauseEnabled());
    EXPECT_TRUE(panel.PlayEnabled());
    EXPECT_TRUE(output.paused);
    controller->btPlayClick();
    EXPECT_EQ(left.PlayerState(), ps_Playing);
    EXPECT_TRUE(panel.PauseEnabled());
    EXPECT_FALSE(output.paused);
    controller->btPauseClick();
    controller->StopProjection();
    EXPECT_FALSE(output.paused) << "the next show starts unpaused";
}

// The players are made for the first show that gets as far as the monitor: a missing or
// unreadable scenario, or a missing monitor, never makes them, and a second show reuses them.
TEST_F(ProjectionControllerTest, ThePlayersAreAskedForOnceByTheFirstShowThatPlacesThem)
{
    int asked = 0;
    TProjectionController lazy(
        [&] {
            ++asked;
            return TShowPlayers{left, right};
        },
        panel, output, monitors, *settings);
    const QString unreadable =
        writeScenario(folder.filePath(QStringLiteral("broken.scr")), QStringLiteral("<Scen"));

    lazy.OpenProjection(folder.filePath(QStringLiteral("none.scr")), false);
    lazy.OpenProjection(unreadable, false);
    setMonitors(5, 6);
    lazy.OpenProjection(scenario, false);
    lazy.btPlayClick(); // no show, no player: nothing to do
    lazy.StopProjection();
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(left.calls.isEmpty());

    setMonitors(1, 2);
    lazy.OpenProjection(scenario, false);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(left.calls, QStringList{QStringLiteral("open ") + folder.filePath("film.mp4")});
    left.FilmOpened(10 * kSecond, 250); // the events reach this controller
    EXPECT_TRUE(panel.PlayEnabled());
    lazy.StopProjection();
    lazy.OpenProjection(scenario, false);
    EXPECT_EQ(asked, 1);
}

// Each way a show ends gives one journal line: how it was started and ended, the film time
// reached, and what the output sent during this show only.
TEST_F(ProjectionControllerTest, EveryShowEndsWithOneJournalLine)
{
    struct TCase
    {
        const char* what;
        TShowOrigin origin;
        std::function<void()> end;
        TShowEnding ending;
        const char* reason;
    };
    const TCase cases[] = {
        {"the film's end", {}, [this] { left.EndOfStream(); }, TShowEnding::End, ""},
        {"abort",
         {TShowStart::Trigger, 2, 40},
         [this] {
             presenter.answer = true;
             controller->btStopClick();
         },
         TShowEnding::Abort,
         ""},
        {"emergency stop",
         {},
         [this] { controller->EmergencyStop(QStringLiteral("klawisz F12")); },
         TShowEnding::EmergencyStop,
         "klawisz F12"},
        {"signal",
         {TShowStart::CommandLine},
         [this] { controller->StopProjection(TShowEnding::Signal, "SIGTERM"); },
         TShowEnding::Signal,
         "SIGTERM"},
        {"quit",
         {},
         [this] { controller->StopProjection(TShowEnding::Abort, "zakończenie programu"); },
         TShowEnding::Abort,
         "zakończenie programu"},
        {"a player error mid-show",
         {},
         [this] { left.Error("decoder failed"); },
         TShowEnding::Error,
         "decoder failed"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        counts = {10, 1, {QStringLiteral("earlier")}};
        const QDateTime before = QDateTime::currentDateTime();
        controller->OpenProjection(scenario, false, c.origin);
        left.FilmOpened(90 * kSecond, 2250);
        controller->btPlayClick();
        left.Frame(30, 12'345'678);
        counts = {25, 3, {QStringLiteral("earlier"), QStringLiteral("Network is unreachable")}};
        EXPECT_TRUE(journal.empty()) << "written only at the end";
        c.end();
        c.end(); // a second ending adds nothing

        ASSERT_EQ(journal.size(), 1u);
        const TShowRecord& r = journal[0];
        EXPECT_EQ(r.Scenario, scenario);
        EXPECT_EQ(r.Title, QStringLiteral("Pokaz"));
        EXPECT_EQ(r.Film, folder.filePath(QStringLiteral("film.mp4")));
        EXPECT_EQ(r.StartedBy, c.origin.StartedBy);
        EXPECT_EQ(r.TriggerUniverse, c.origin.TriggerUniverse);
        EXPECT_EQ(r.TriggerChannel, c.origin.TriggerChannel);
        EXPECT_LE(before, r.Start);
        EXPECT_LE(r.Start, r.End);
        EXPECT_EQ(r.FilmTime, 1234);
        EXPECT_EQ(r.Ending, c.ending);
        EXPECT_EQ(r.Reason, QString::fromUtf8(c.reason));
        EXPECT_EQ(r.FramesSent, 15u);
        EXPECT_EQ(r.FramesFailed, 2u);
        EXPECT_EQ(r.OutputFailures, QStringList{QStringLiteral("Network is unreachable")});
        EXPECT_FALSE(output.playing);
        EXPECT_FALSE(controller->IsArmed());
        panel.CloseWindow();
    }
}

// The emergency stop asks nothing, closes the player window and leaves the output at rest;
// with no show open it still sends the output to rest (the editor's preview drives it too).
TEST_F(ProjectionControllerTest, EmergencyStopEndsTheShowAtOnce)
{
    controller->OpenProjection(scenario, true);
    left.FilmOpened(90 * kSecond, 2250);
    output.calls.clear();
    EXPECT_TRUE(controller->EmergencyStop(QStringLiteral("przycisk STOP")));
    EXPECT_TRUE(presenter.shown.isEmpty());
    EXPECT_EQ(left.PlayerState(), ps_Closed);
    EXPECT_EQ(output.calls, (QStringList{"disarm", "reset"}));
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(panel.Visible());

    output.calls.clear();
    EXPECT_FALSE(controller->EmergencyStop(QStringLiteral("klawisz F12")));
    EXPECT_EQ(output.calls, (QStringList{"disarm", "reset"}));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(journal.size(), 1u);
}

TEST(PlayerDisplayText, TimesAndPercentages)
{
    EXPECT_EQ(FormatLedTime(0), QStringLiteral("000:00"));
    EXPECT_EQ(FormatLedTime(DaysOfPosition(59'999'999)), QStringLiteral("000:05"));
    EXPECT_EQ(FormatLedTime(91.0 / 86'400), QStringLiteral("001:31"));
    EXPECT_EQ(FormatLedTime(7530.0 / 86'400), QStringLiteral("125:30")); // past an hour
    EXPECT_EQ(FormatProgress(0, 0), QStringLiteral("0%"));
    EXPECT_EQ(FormatProgress(1, 3), QStringLiteral("33%"));
    EXPECT_EQ(FormatProgress(2, 3), QStringLiteral("67%"));
    EXPECT_EQ(FormatProgress(75, 75), QStringLiteral("100%"));
}

// The chase chosen in "Opcje": the show rests until the LTC (from 10:00:01:00, the scenario's
// film time 0 being 10:00:00:00) runs, then seeks and plays; the window shows the chase.
TEST_F(ProjectionControllerTest, AChasingShowRestsThenFollowsTheTimecodeInTheWindow)
{
    EnsureCoreApplication();
    const QString ltc = folder.filePath("ltc.wav");
    WriteFile(ltc,
              WavBytes({}, InterleavedSamples(
                               {EncodeLtc({10, 0, 1, 0, TTimecodeType::Ebu}, 40, 48000).Samples})));
    settings->WriteString("Source", "ltc-file", "Chase");
    settings->WriteString("LtcFile", ltc, "Chase");
    writeScenario(scenario, scenarioXml().replace("<TimeLinePanels>",
                                                  "<TimecodeStart>36000000</TimecodeStart>"
                                                  "<TimeLinePanels>"));

    controller->OpenProjection(scenario, true);
    EXPECT_EQ(output.calls, QStringList{"disarm"}) << "armed before the film is known to open";
    ASSERT_TRUE(panel.Chase());
    EXPECT_EQ(panel.Chase()->Source, "LTC: ltc.wav");
    EXPECT_EQ(panel.Chase()->State, "Czeka na timecode");
    EXPECT_EQ(panel.Chase()->Offset, "-");

    left.FilmOpened(90 * kSecond, 2250);
    // Armed once the film opened, then at rest; the film is not started, not even by "start
    // at once".
    EXPECT_EQ(output.calls,
              (QStringList{"disarm", "disarm", "reset", "sections 1", "play", "disarm"}));
    EXPECT_FALSE(left.calls.contains("run"));
    ASSERT_TRUE(WaitFor([&] { return left.calls.contains("run"); }, 5000))
        << left.calls.join(", ").toStdString();
    const QStringList seeks = left.calls.filter("seek ");
    ASSERT_EQ(seeks.size(), 1);
    // A frame or two after 1 s of film, in player units.
    const int64_t sought = seeks[0].mid(5).toLongLong();
    EXPECT_GE(sought, 1000 * 10000);
    EXPECT_LE(sought, 1300 * 10000);
    EXPECT_EQ(output.calls.last(), "play");
    ASSERT_TRUE(WaitFor([&] { return panel.Chase()->State == "Zsynchronizowany"; }, 2000));
    EXPECT_TRUE(panel.Chase()->Timecode.startsWith("10:00:01:"));
    EXPECT_NE(panel.Chase()->Offset, "-");

    controller->StopProjection();
    EXPECT_FALSE(panel.Chase());
    EXPECT_TRUE(presenter.shown.isEmpty());
}

TEST_F(ProjectionControllerTest, AChaseSourceThatCannotOpenIsReportedAndTheShowRunsAlone)
{
    // No sound server answers at this address, and none is started for it.
    qputenv("PULSE_SERVER", ("unix:" + folder.filePath("brak-serwera")).toUtf8());
    WriteFile(folder.filePath("client.conf"), "autospawn = no\n");
    qputenv("PULSE_CLIENTCONFIG", folder.filePath("client.conf").toUtf8());
    const struct
    {
        const char* source;
        const char* notice;
    } cases[] = {
        {"ltc-file", "notice Timecode | Nie można odczytać pliku LTC"},
        {"ltc", "notice Timecode | Nie można otworzyć źródła dźwięku LTC: kino.monitor"},
    };
    for (const auto& c : cases) {
        presenter.shown.clear();
        left.calls.clear();
        settings->WriteString("Source", c.source, "Chase");
        settings->WriteString("LtcFile", folder.filePath("brak.wav"), "Chase");
        settings->WriteString("LtcDevice", "kino.monitor", "Chase");
        controller->OpenProjection(scenario, true);
        ASSERT_EQ(presenter.shown.size(), 1) << c.source;
        EXPECT_TRUE(presenter.shown[0].startsWith(c.notice)) << presenter.shown[0].toStdString();
        EXPECT_FALSE(panel.Chase());
        EXPECT_TRUE(left.calls.contains("run"));
        controller->StopProjection();
    }
    qunsetenv("PULSE_SERVER");
    qunsetenv("PULSE_CLIENTCONFIG");
}

// "artnet": ArtTimeCode as the engine's receiver hands it over.
TEST_F(ProjectionControllerTest, AShowChasingArtNetFollowsWhatTheReceiverHandsOver)
{
    EnsureCoreApplication();
    settings->WriteString("Source", "artnet", "Chase");
    controller->OpenProjection(scenario, false);
    ASSERT_EQ(presenter.shown.size(), 1) << "no receiver given";
    EXPECT_TRUE(presenter.shown[0].startsWith("notice Timecode | Timecode z Art-Net"));
    controller->StopProjection();

    TArtNetTimecodeSource timecode;
    controller->SetArtNetTimecode(&timecode);
    controller->OpenProjection(scenario, false);
    EXPECT_EQ(panel.Chase()->Source, "Art-Net");
    left.FilmOpened(90 * kSecond, 2250);
    // Five frames from 00:00:02:00, the last one arriving now.
    const auto now = std::chrono::steady_clock::now();
    for (int i = 0; i < 5; ++i)
        timecode.Datagram(BuildArtTimeCode({0, 0, 2, i, TTimecodeType::Ebu}), "127.0.0.5:6454",
                          now - std::chrono::milliseconds(40 * (4 - i)));
    ASSERT_TRUE(WaitFor([&] { return left.calls.contains("run"); }, 2000))
        << left.calls.join(", ").toStdString();
    EXPECT_EQ(left.calls.filter("seek ").size(), 1);
    controller->StopProjection();
}

} // namespace

namespace {

TEST_F(ProjectionControllerTest, TimecodeOutRunsWhileTheFilmPlaysAtItsRate)
{
    EnsureCoreApplication();
    int asked = 0;
    controller->SetTimecodeOutTarget([&]() -> std::optional<TTimecodeOutOptions> {
        ++asked;
        TTimecodeOutOptions target;
        target.Destinations = {"127.0.0.1"};
        target.Port = 9; // discard: nobody listens
        return target;
    });
    controller->OpenProjection(scenario, false);
    left.FilmOpened(90 * kSecond, 2700, 30);
    EXPECT_EQ(asked, 0) << "off by default";
    EXPECT_FALSE(controller->TimecodeOut());
    controller->StopProjection();

    settings->WriteBool("TimecodeOut", true, "Chase");
    controller->OpenProjection(scenario, false);
    ASSERT_TRUE(controller->TimecodeOut());
    EXPECT_FALSE(controller->TimecodeOut()->Sender()) << "made once the film's rate is known";
    left.FilmOpened(90 * kSecond, 2700, 30);
    const TTimecodeOut* sender = controller->TimecodeOut()->Sender();
    ASSERT_TRUE(sender);
    left.Frame(0, 0);
    RunEventsFor(100);
    EXPECT_EQ(sender->Sent(), 0u) << "nothing before the film plays";
    left.RunPlayer();
    uint32_t frame = 0;
    ASSERT_TRUE(WaitFor(
        [&] {
            ++frame;
            left.Frame(frame, frame * kSecond / 30);
            return sender->Sent() >= 3;
        },
        5000));
    controller->StopProjection();
    EXPECT_FALSE(controller->TimecodeOut()) << "stopped with the show";
    EXPECT_EQ(asked, 1);
}

} // namespace
