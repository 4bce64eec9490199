// The state the remote control reads off the projection controller through a show's life,
// with a scripted player.
#include "remote/RemoteState.h"
#include "video/ScriptedPlayer.h"
#include "video/ShowFakes.h"

#include "core/MemRegistry.h"
#include "show/ProjectionController.h"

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

constexpr int64_t kSecond = kPositionUnitsPerSecond;

TEST(RemoteState, ThroughAShowsLife)
{
    QTemporaryDir folder;
    const QString scenario = folder.filePath(QStringLiteral("rejs.scr"));
    const QString film = folder.filePath(QStringLiteral("rejs.mp4"));
    QFile(film).open(QIODevice::WriteOnly); // the scripted player reads nothing of it
    QFile file(scenario);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\"?><Scenario><Title>Rejs</Title><LeftFileName>" +
               film.toUtf8() + "</LeftFileName><TimeLinePanels/></Scenario>");
    file.close();

    TScriptedPlayer left;
    TScriptedPlayer right;
    TPlayerPanel panel;
    TRecordingOutput output;
    TFixedMonitors monitors;
    monitors.sizes = {{1920, 1080}, {1280, 720}};
    TRecordingPresenter presenter;
    TMemRegistry settings(TMemRegistry::GetKeyPath(QString()), std::make_shared<TEmptyBackend>());
    TProjectionController controller(left, right, panel, output, monitors, settings);

    using S = TRemoteShowState;
    EXPECT_EQ(RemoteStateOf(controller), TRemoteState{});

    controller.OpenProjection(scenario, false);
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

    controller.AbortShow(); // "Zamknij"
    EXPECT_EQ(RemoteStateOf(controller).Show, S::Idle);
}

} // namespace
