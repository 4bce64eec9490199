// The editor's preview following timecode: the transport seeks and plays as the chase says,
// the live output armed by the start as the operator's would, and off again at the switch,
// at a new film and at closing.

#include "editor/EditorTestSupport.h"
#include "video/ScriptedPlayer.h"

#include "editor/EditorSession.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

namespace {

using TClock = std::chrono::steady_clock;

// Stands in for the network: the test pushes frames into the queue and the chase takes them out
// when it polls.
class TQueuedSource final : public ITimecodeSource
{
public:
    std::vector<TTimedTimecode> TakeTimecode() override { return queue.TakeAll(); }
    uint64_t TakeLost() override { return queue.TakeLost(); }
    QString Description() const override { return QStringLiteral("artnet"); }

    // Frames from 10:00:10:00 on, the last arriving now, 40 ms apart before it.
    void Frames(int from, int count)
    {
        const TClock::time_point now = TClock::now();
        for (int i = 0; i < count; ++i) {
            // The frame number is not carried over into seconds, so from + count must stay within
            // 25, the frames of an EBU second.
            const TTimecode timecode{10, 0, 10, from + i, TTimecodeType::Ebu};
            // With three frames the arrivals lie 80, 40 and 0 ms back, the steady pace of a
            // running timecode.
            queue.Push({{timecode, "127.0.0.9:6454 stream 0"},
                        now - std::chrono::milliseconds(40 * (count - 1 - i))});
        }
    }

    TTimecodeQueue queue;
};

class PreviewChaseTest : public ::testing::Test
{
protected:
    void openWithFilm()
    {
        TScenario scenario = TwoTrackScenario();
        scenario.LeftFileName = QStringLiteral("/f/film.mp4");
        scenario.TimecodeStart = 36'000'000; // 10:00:00:00
        // The file check here knows only the names in this set and never looks at the disk, so the
        // scenario file is added as well.
        existing << scenario.LeftFileName;
        const QString file = WriteEditorScenario(scenario);
        existing << file;
        session.LoadScenario(file);
        player.FilmOpened(600'000'000, 1500);
        player.calls.clear();
        output.calls.clear();
    }

    TChaseSettings settings()
    {
        TChaseSettings chase;
        // Read from the document at the call, so it fits the scenario loaded at that moment.
        chase.TimecodeStartMs = session.Document().Scenario().TimecodeStart;
        return chase;
    }

    TEditorTestMessages messages;
    TScriptedPlayer player;
    TRecordingShowOutput output;
    QSet<QString> existing;
    TEditorSession session{player, &output,
                           TEditorDialogs{[] { return QString(); }, [] { return TSaveAnswer::No; }},
                           [this](const QString& name) { return existing.contains(name); }};
    TQueuedSource source;
};

TEST_F(PreviewChaseTest, TheTransportFollowsTheTimecodeWithTheLiveOutput)
{
    TPreviewChase& chase = session.Chase();
    EXPECT_FALSE(chase.Start(settings(), source)) << "no film open";
    EXPECT_FALSE(chase.On());

    openWithFilm();
    session.SetEffectRun(true);
    output.calls.clear();
    int statuses = 0;
    chase.OnStatus = [&] { ++statuses; };
    ASSERT_TRUE(chase.Start(settings(), source));
    EXPECT_TRUE(chase.On());
    EXPECT_EQ(chase.Status()->State, TChaseState::Waiting);
    // Switched on, the chase waits: the film does not run until timecode arrives.
    EXPECT_FALSE(player.calls.contains("run"));

    source.Frames(0, 3);
    chase.Poll();
    ASSERT_EQ(player.calls.filter("seek ").size(), 1) << player.calls.join(", ").toStdString();
    // 10 s of film, a frame on or two, in player units.
    const int64_t sought = player.calls.filter("seek ")[0].mid(5).toLongLong() / 10000;
    // The last frame, 10:00:10:02, lies 10,000 + 2 × 40 = 10,080 ms after the scenario's start.
    // The range leaves room for the time that passes before the poll.
    EXPECT_GE(sought, 10'040);
    EXPECT_LE(sought, 10'200);
    EXPECT_EQ(player.calls.last(), "run");
    EXPECT_EQ(output.calls.last(), "on") << "armed as the operator's start arms";
    EXPECT_EQ(chase.Status()->State, TChaseState::Locked);

    chase.Stop();
    EXPECT_FALSE(chase.On());
    EXPECT_FALSE(chase.Status());
    EXPECT_EQ(player.calls.last(), "pause");
    EXPECT_EQ(output.calls.last(), "off");
    // Counted from before the chase was started, so neither the start nor the poll has added a
    // call.
    EXPECT_EQ(statuses, 1) << "told once it went off";
}

TEST_F(PreviewChaseTest, ANewFilmAnEmergencyStopAndClosingEndTheChase)
{
    openWithFilm();
    TPreviewChase& chase = session.Chase();
    ASSERT_TRUE(chase.Start(settings(), source));
    // Loading the scenario again opens its film anew, and the chase ends even though the name is
    // the same.
    openWithFilm();
    EXPECT_FALSE(chase.On()) << "it followed the film closed";

    ASSERT_TRUE(chase.Start(settings(), source));
    session.EmergencyStop();
    EXPECT_FALSE(chase.On()) << "no timecode starts the film after an emergency stop";

    // The emergency stop ends the chase but does not bar it: switched on again by hand, it starts.
    ASSERT_TRUE(chase.Start(settings(), source));
    // The query alone ends the chase, before Close is called.
    EXPECT_TRUE(session.CloseQuery());
    EXPECT_FALSE(chase.On());
}

} // namespace
