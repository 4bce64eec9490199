// The state the remote control reads off the projection controller through a show's life,
// with a scripted player.
#include "remote/RemoteState.h"
#include "remote/ShowRemoteControl.h"
#include "video/ScriptedPlayer.h"
#include "video/ShowFakes.h"

#include "core/MemRegistry.h"
#include "show/ProjectionController.h"
#include "show/ShowStarter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

// Found by GoogleTest beside the type.
void PrintTo(const TRemoteState& state, std::ostream* out)
{
    *out << RemoteStateName(state.Show).toStdString() << " \"" << state.Scenario.toStdString()
         << "\" \"" << state.Film.toStdString() << "\" " << state.FilmTime << "/"
         << state.FilmLength << (state.OutputArmed ? " armed" : "");
}

namespace {

// Film positions and lengths go into the scripted player in these units and come back from
// RemoteStateOf in seconds, so a film opened with 60 * kSecond reads as FilmLength 60.
constexpr int64_t kSecond = kPositionUnitsPerSecond;

// A scenario of a film, and the projection controller over scripted players.
class RemoteStateTest : public ::testing::Test
{
protected:
    // Runs after the members are built, so the paths and the controller already exist here; what
    // is left is to put the two files on disk and describe the monitors before a test opens a
    // show.
    void SetUp() override
    {
        QFile(film).open(QIODevice::WriteOnly); // the scripted player reads nothing of it
        QFile file(scenario);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\"?><Scenario><Title>Rejs</Title><LeftFileName>" +
                   film.toUtf8() + "</LeftFileName><TimeLinePanels/></Scenario>");
        monitors.sizes = {{1920, 1080}, {1280, 720}};
    }

    // Declaration order matters: scenario and film are built from folder, and controller comes
    // last because it is constructed from the players, panel, output, monitors and settings above
    // it. Destruction runs in reverse, so the controller goes first.
    QTemporaryDir folder;
    const QString scenario = folder.filePath(QStringLiteral("rejs.scr"));
    const QString film = folder.filePath(QStringLiteral("rejs.mp4"));
    TScriptedPlayer left;
    TScriptedPlayer right;
    TPlayerPanel panel;
    TRecordingOutput output;
    TFixedMonitors monitors;
    TRecordingPresenter presenter;
    TMemRegistry settings{TMemRegistry::GetKeyPath(QString()), std::make_shared<TEmptyBackend>()};
    TProjectionController controller{left, right, panel, output, monitors, settings};
};

TEST_F(RemoteStateTest, ThroughAShowsLife)
{
    using S = TRemoteShowState;
    EXPECT_EQ(RemoteStateOf(controller), TRemoteState{});

    controller.OpenProjection(scenario, false);
    // The test itself plays the part of the player reporting an opened film. The length given here
    // becomes the 60 in the state below, while "Rejs" comes from the scenario's Title and
    // "rejs.mp4" is the film's path without its folder.
    left.FilmOpened(60 * kSecond, 1500);
    TRemoteState state = RemoteStateOf(controller);
    EXPECT_EQ(state, (TRemoteState{S::Loaded, "Rejs", "rejs.mp4", 0, 60, true, QString()}));

    controller.btPlayClick();
    left.Frame(300, 12 * kSecond);
    state = RemoteStateOf(controller);
    EXPECT_EQ(state.Show, S::Playing);
    EXPECT_NEAR(state.FilmTime, 12.0, 1e-6);

    controller.btPauseClick();
    EXPECT_EQ(RemoteStateOf(controller).Show, S::Paused);

    controller.btPlayClick();
    left.EndOfStream();
    state = RemoteStateOf(controller);
    EXPECT_EQ(state.Show, S::Ended);
    EXPECT_FALSE(state.OutputArmed);

    // Reaching the end of the film disarms the output but keeps the show in Ended; it takes this
    // call to return to Idle.
    controller.AbortShow(); // "Zamknij"
    EXPECT_EQ(RemoteStateOf(controller).Show, S::Idle);
}

class TNoProjection final : public IShowProjection
{
public:
    void OpenProjection(const QString&, bool, const TShowOrigin&) override {}
};

// The program's emergency stop is the main window's; while it holds, an idle program says so.
TEST_F(RemoteStateTest, AfterAnEmergencyStopTheIdleProgramSaysSo)
{
    TNoProjection projection;
    TShowStarter starter(projection, {});
    // Declared before control because its callbacks capture both variables by reference. The stop
    // callback sets the flag and the last callback reads it back, which is how State learns that a
    // stop holds.
    bool stopped = false;
    QStringList causes;
    TShowRemoteControl control(
        controller, starter, [] { return QList<TRemoteShowEntry>(); },
        [&](const QString& cause) {
            causes << cause;
            stopped = true;
        },
        [&] { return stopped; });
    EXPECT_EQ(control.State().Show, TRemoteShowState::Idle);
    control.EmergencyStop(QStringLiteral("zdalne sterowanie OSC 10.0.0.5"));
    EXPECT_EQ(causes, QStringList{"zdalne sterowanie OSC 10.0.0.5"});
    EXPECT_EQ(control.State().Show, TRemoteShowState::EmergencyStopped);
    EXPECT_EQ(RemoteStateName(control.State().Show), QStringLiteral("emergencyStop"));

    // A show the operator opens again is that show's state.
    controller.OpenProjection(scenario, false);
    // The flag is still true here, yet the state is Loaded: the emergency stop shows through only
    // while the controller has no show of its own to report.
    left.FilmOpened(60 * kPositionUnitsPerSecond, 1500);
    EXPECT_EQ(control.State().Show, TRemoteShowState::Loaded);
}

} // namespace
