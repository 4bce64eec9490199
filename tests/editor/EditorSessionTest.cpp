// One opening of the editor without widgets: the preview transport, the live output's
// arming, and the rules of loading, saving and closing.

#include "editor/EditorTestSupport.h"
#include "video/ScriptedPlayer.h"

#include "core/FileName.h"
#include "core/FileSystem.h"
#include "editor/EditorChannelFrames.h"
#include "editor/EditorSession.h"
#include "scenario/ScenarioFile.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

class EditorSessionTest : public ::testing::Test
{
protected:
    EditorSessionTest()
    {
        session.Transport().OnFollowTime = [this](int64_t t) { follow.push_back(t); };
        session.Transport().OnDuration = [this](int64_t d) { durations.push_back(d); };
    }

    // The scenario loaded with its film open, the output's record cleared.
    void openWithFilm()
    {
        TScenario scenario = TwoTrackScenario();
        scenario.LeftFileName = QStringLiteral("/f/film.mp4");
        existing << scenario.LeftFileName;
        fileName = WriteEditorScenario(scenario);
        existing << fileName;
        session.LoadScenario(fileName);
        player.FilmOpened(600'000'000, 1500);
        output.calls.clear();
        player.calls.clear();
    }

    TEditorTestMessages messages;
    TScriptedPlayer player;
    TRecordingShowOutput output;
    QSet<QString> existing;
    QStringList savePicks; // what the save dialog answers, in turn; empty: cancelled
    int saveDialogs = 0;
    TSaveAnswer closeAnswer = TSaveAnswer::Cancel;
    int closeQuestions = 0;
    TEditorSession session{
        player, &output,
        TEditorDialogs{[this] {
                           ++saveDialogs;
                           return savePicks.isEmpty() ? QString() : savePicks.takeFirst();
                       },
                       [this] {
                           ++closeQuestions;
                           return closeAnswer;
                       }},
        [this](const QString& name) { return existing.contains(name) || QFile::exists(name); }};
    QString fileName;
    std::vector<int64_t> follow;
    std::vector<int64_t> durations;
};

TEST_F(EditorSessionTest, ANewScenarioClosedAtOnceAsksNothingAndHasNoName)
{
    session.NewScenario(QString(), QString(), QString(), QString());
    EXPECT_EQ(session.Caption(), QStringLiteral("<nowy scenariusz>"));
    ASSERT_EQ(session.Document().TrackCount(), 1);
    EXPECT_EQ(session.Document().Track(0), TEditorEdits::NewTrack());
    EXPECT_TRUE(session.CloseQuery());
    EXPECT_EQ(closeQuestions, 0);
    EXPECT_TRUE(session.Document().FileName().isEmpty());
}

TEST_F(EditorSessionTest, OpeningTheFilmLeavesItAndTheRulerAtZero)
{
    openWithFilm();
    EXPECT_EQ(durations.back(), 60000);
    EXPECT_EQ(follow.back(), 0) << "not the film's end over frame 0";
    player.calls.clear();
    session.LoadScenario(fileName);
    EXPECT_EQ(player.calls, QStringList({"close", "open /f/film.mp4"}));
    player.FilmOpened(600'000'000, 1500);
    EXPECT_EQ(player.calls.last(), QStringLiteral("seek 0"));
    EXPECT_EQ(player.PlayerForcedCodec, QString());
    EXPECT_FALSE(player.AutoStartPlayer);
}

// The preview goes to the player as an absolute path: a name that reads as an address is the
// local file it names in the current folder (a folder "http:"), and one that is no file
// opens nothing.
TEST_F(EditorSessionTest, ThePreviewIsALocalFileByItsAbsolutePath)
{
    QTemporaryDir folder;
    const QString current = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("http:/127.0.0.1:9")));
    QFile(QStringLiteral("http:/127.0.0.1:9/film.mp4")).open(QIODevice::WriteOnly);
    for (const QString& name :
         {QStringLiteral("http://127.0.0.1:9/film.mp4"), QStringLiteral("av://lavfi:testsrc"),
          QStringLiteral("memory://hello"), QStringLiteral("ytdl://kinetra-test")}) {
        SCOPED_TRACE(name.toStdString());
        TScenario scenario = TwoTrackScenario();
        scenario.LeftFileName = name;
        scenario.PreviewFileName = name;
        fileName = WriteEditorScenario(scenario);
        existing << fileName;
        player.calls.clear();
        session.LoadScenario(fileName);
        if (name.startsWith(QStringLiteral("http")))
            EXPECT_EQ(player.calls, QStringList({"close", "open " + folder.path() +
                                                              "/http:/127.0.0.1:9/film.mp4"}));
        else
            EXPECT_EQ(player.calls, QStringList({"close"}));
    }
    QDir::setCurrent(current);
}

TEST_F(EditorSessionTest, FramesMoveTheRulerRoundedAndTheOutputTruncated)
{
    openWithFilm();
    player.Frame(10, 123'456'789);
    EXPECT_EQ(follow.back(), 12346);
    EXPECT_EQ(output.filmTime, 12345);
    EXPECT_EQ(session.Transport().FilmTime(), 12345);
}

TEST_F(EditorSessionTest, StartArmsAtTheFilmTimeBeforeSwitchingOn)
{
    openWithFilm();
    session.Output().SetEffectRun(true);
    player.Frame(300, 120'000'000);
    output.calls.clear();
    session.Transport().Start();
    EXPECT_EQ(output.calls, QStringList({"off", "reset", "sections 3", "time 12000", "on"}));
    EXPECT_FALSE(session.Transport().StartVisible());
    EXPECT_EQ(player.calls.last(), QStringLiteral("run"));
}

TEST_F(EditorSessionTest, StartRightAfterASeekArmsWhereTheFilmWillStand)
{
    openWithFilm();
    session.Output().SetEffectRun(true);
    player.Frame(300, 120'000'000);
    session.Transport().Seek(60000 / 10); // the landing frame has not come yet
    output.calls.clear();
    session.Transport().Start();
    EXPECT_EQ(output.calls, QStringList({"off", "reset", "sections 3", "time 6000", "on"}));
    EXPECT_TRUE(player.calls.contains(QStringLiteral("seek 60000000")));
}

TEST_F(EditorSessionTest, WithoutLiveControlStartOnlyDisarms)
{
    openWithFilm();
    session.Transport().Start();
    EXPECT_EQ(output.calls, QStringList({"off", "reset"}));
    EXPECT_TRUE(player.PlayerState() == ps_Playing);
}

TEST_F(EditorSessionTest, LeavingPlayBackSwitchesTheOutputOffAndShowsStart)
{
    openWithFilm();
    session.Output().SetEffectRun(true);
    session.Transport().TogglePlay();
    output.calls.clear();
    session.Transport().TogglePlay();
    EXPECT_EQ(player.calls.last(), QStringLiteral("pause"));
    EXPECT_EQ(output.calls, QStringList({"off"}));
    EXPECT_TRUE(session.Transport().StartVisible());
    session.Transport().Stop();
    EXPECT_EQ(player.calls.last(), QStringLiteral("pause")) << "stop only while playing";
    EXPECT_EQ(player.calls.count(QStringLiteral("pause")), 1);
}

// The live channel view's frames: the engine's while the preview output is armed, else the
// tracks under the map's rules at the preview's time, the edits of the document included.
TEST_F(EditorSessionTest, TheChannelViewSeesTheLiveOutputElseTheTracksAtThePreviewsTime)
{
    openWithFilm();
    const auto rules = std::make_shared<const TChannelFrameRules>(
        TChannelMap{{5, QStringLiteral("Wiatr"), 40, 255, 0, TPauseRule::Hold},
                    {9, QString(), 7, 255, 0, TPauseRule::Hold}});
    TDmxFrameView live;
    live.Channels[0] = 77;
    live.Sent = live.Armed = true;
    int liveFrames = 0;
    TEditorChannelFrames frames(
        session.Document(), session.Output(), [this] { return session.Transport().FilmTime(); },
        rules,
        [&] {
            ++liveFrames;
            return live;
        });
    const auto evaluated = [&](int64_t t) {
        TDmxFrame frame;
        ComposeDmxFrame(BuildOutputList(session.Document().Tracks()), t, frame, *rules);
        return frame;
    };

    session.Transport().Seek(3000);
    EXPECT_EQ(frames.Frame().Channels, evaluated(3000));
    EXPECT_EQ(frames.Frame().Channels[8], 7) << "an unused channel at its rest value";
    EXPECT_FALSE(frames.Frame().Sent);

    session.Output().SetEffectRun(true);
    session.Transport().Start();
    EXPECT_EQ(frames.Frame().Channels[0], 77);
    EXPECT_EQ(liveFrames, 1);

    player.Frame(100, 40'000'000);
    session.Transport().Stop(); // paused: evaluated again, where the film stopped
    EXPECT_EQ(frames.Frame().Channels, evaluated(4000));
    EXPECT_EQ(liveFrames, 1);

    ASSERT_NE(frames.Frame().Channels[4], 40);
    session.Edits().DeleteTrack(1); // "Wiatr" on channel 5
    frames.DocumentChanged();
    EXPECT_EQ(frames.Frame().Channels[4], 40);
}

// After an emergency stop nothing but the operator's start arms the preview's output again:
// not live control ticked anew, not a mute change, not a re-arm of any kind.
TEST_F(EditorSessionTest, AfterAnEmergencyStopOnlyStartArmsTheOutputAgain)
{
    openWithFilm();
    session.Output().SetEffectRun(true);
    session.Transport().Start();
    ASSERT_TRUE(output.playing);
    player.Frame(100, 40'000'000);
    output.calls.clear();
    player.calls.clear();

    session.EmergencyStop();
    EXPECT_EQ(player.calls, QStringList({"pause"}));
    EXPECT_FALSE(output.playing);
    EXPECT_TRUE(session.Transport().StartVisible());
    EXPECT_TRUE(session.Transport().EmergencyStopped());

    const struct
    {
        const char* what;
        std::function<void()> step;
    } rearms[] = {
        {"live control ticked anew", [&] { session.SetEffectRun(true); }},
        {"a mute change", [&] { session.Edits().SetTrackMute(0, true); }},
        {"its undo", [&] { session.Stack().Undo(); }},
        {"a re-arm", [&] { session.Transport().Rearm(); }},
    };
    for (const auto& r : rearms) {
        r.step();
        EXPECT_FALSE(output.playing) << r.what;
        EXPECT_FALSE(output.calls.contains(QStringLiteral("on"))) << r.what;
    }
    session.EmergencyStop(); // again, with the film already paused: nothing more to pause
    EXPECT_EQ(player.calls.count(QStringLiteral("pause")), 1);

    session.Transport().Start();
    EXPECT_TRUE(output.playing);
    EXPECT_FALSE(session.Transport().EmergencyStopped());
    EXPECT_EQ(output.calls.last(), QStringLiteral("on"));
}

TEST_F(EditorSessionTest, StartWithoutAFilmPlaysNothingAndKeepsStart)
{
    session.NewScenario(QStringLiteral("T"), QString(), QString(), QString());
    session.Output().SetEffectRun(true);
    session.Transport().Start();
    EXPECT_TRUE(session.Transport().StartVisible());
    EXPECT_FALSE(output.playing);
}

TEST_F(EditorSessionTest, AMuteChangeWhilePlayingTakesTheTrackOutAtOnce)
{
    openWithFilm();
    session.Output().SetEffectRun(true);
    session.Edits().SetTrackMute(0, true);
    EXPECT_TRUE(output.calls.isEmpty()) << "paused: at the next start";
    session.Transport().Start();
    EXPECT_EQ(output.sections.size(), 1u);
    player.Frame(400, 160'000'000);
    output.calls.clear();
    session.Stack().Undo(); // the mute, undone while playing
    EXPECT_EQ(output.calls, QStringList({"off", "reset", "sections 3", "time 16000", "on"}));
    output.calls.clear();
    session.Edits().RenameTrack(0, QStringLiteral("Inna"));
    EXPECT_TRUE(output.calls.isEmpty()) << "other header changes leave the output";
}

TEST_F(EditorSessionTest, LiveControlClickedArmsWhateverThePlayerDoes)
{
    openWithFilm();
    session.SetEffectRun(true);
    EXPECT_EQ(output.calls, QStringList({"off", "reset", "sections 3", "time 0", "on"}));
    output.calls.clear();
    session.SetEffectRun(false);
    EXPECT_EQ(output.calls, QStringList({"off", "reset"}));
}

TEST_F(EditorSessionTest, ClosingStopsTheFilmAndLeavesTheOutputDisarmedAndReset)
{
    openWithFilm();
    session.SetEffectRun(true);
    session.Transport().Start();
    EXPECT_TRUE(session.CloseQuery());
    EXPECT_EQ(player.calls.last(), QStringLiteral("stop"));
    output.calls.clear();
    session.Close();
    EXPECT_EQ(output.calls, QStringList({"off", "reset"}));
    EXPECT_FALSE(output.playing);
}

TEST_F(EditorSessionTest, TheCloseQuestionAndItsAnswers)
{
    struct Case
    {
        TSaveAnswer answer;
        bool named;     // the scenario has a file name
        bool pickAName; // the save dialog is answered
        bool mayClose;
        bool written;
    };
    const Case cases[] = {
        {TSaveAnswer::Yes, true, false, true, true},
        {TSaveAnswer::Yes, false, true, true, true},
        {TSaveAnswer::Yes, false, false, false, false},
        {TSaveAnswer::No, true, false, true, false},
        {TSaveAnswer::Cancel, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(&c - cases));
        const QString target = WriteEditorScenario(TwoTrackScenario());
        if (c.named)
            session.LoadScenario(target);
        else
            session.NewScenario(QStringLiteral("T"), QString(), QString(), QString());
        savePicks = c.pickAName ? QStringList{target} : QStringList{};
        session.Edits().AddTrack();
        closeAnswer = c.answer;
        closeQuestions = 0;
        messages.shown.clear();
        EXPECT_EQ(session.QuerySaveChanges(), c.mayClose);
        EXPECT_EQ(closeQuestions, 1);
        EXPECT_EQ(messages.shown.contains(
                      QStringLiteral("notice|Informacja|Scenariusz został zapisany.")),
                  c.written);
        EXPECT_EQ(session.Document().Modified(), !c.written);
    }
}

TEST_F(EditorSessionTest, ADamagedFileLosesItsNameSoSavingAsksForANewOne)
{
    const QString damaged = TemporaryFolder() + QStringLiteral("/uszkodzony.scr");
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\"?><Scenario><Title>Zepsuty</Title><TimeLinePanels>");
    }
    session.LoadScenario(damaged);
    EXPECT_TRUE(messages.shown.first().startsWith(QStringLiteral("error|Błąd odczytu pliku")));
    EXPECT_TRUE(session.Document().FileName().isEmpty());
    EXPECT_FALSE(session.Document().Modified());
    EXPECT_FALSE(session.SaveScenario()) << "the save dialog was cancelled";
    EXPECT_EQ(saveDialogs, 1);
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().endsWith("<TimeLinePanels>")) << "the damaged file is untouched";
}

TEST_F(EditorSessionTest, TheFirstSaveNamesAnUntitledScenarioAfterItsFile)
{
    session.NewScenario(QString(), QString(), QString(), QString());
    const QString target = TemporaryFolder() + QStringLiteral("/Rejs po jeziorze.scr");
    savePicks = {target};
    ASSERT_TRUE(session.SaveScenario());
    EXPECT_EQ(session.Document().Scenario().Title, QStringLiteral("Rejs po jeziorze"));
    EXPECT_EQ(ReadScenarioTitle(target, QString()), QStringLiteral("Rejs po jeziorze"));
    EXPECT_EQ(session.Document().FileName(), target);
    EXPECT_TRUE(session.SaveScenario());
    EXPECT_EQ(saveDialogs, 1) << "a named scenario is saved under its name";
}

// A name that is not UTF-8 is saved under its own bytes; the title taken from it shows those
// bytes as U+FFFD, since a title is text.
TEST_F(EditorSessionTest, SavingUnderANameThatIsNotUtf8WritesThatVeryFile)
{
    session.NewScenario(QString(), QString(), QString(), QString());
    const QByteArray bytes = QFile::encodeName(TemporaryFolder()) + "/\xff\xfe-rejs.scr";
    const QString target = DecodeFileName(bytes);
    savePicks = {target};
    ASSERT_TRUE(session.SaveScenario());
    EXPECT_EQ(::access(bytes.constData(), F_OK), 0);
    EXPECT_FALSE(
        QFile::exists(TemporaryFolder() + QString::fromUtf8("/\xef\xbf\xbd\xef\xbf\xbd-rejs.scr")));
    EXPECT_EQ(session.Document().Scenario().Title,
              QString::fromUtf8("\xef\xbf\xbd\xef\xbf\xbd-rejs"));
    EXPECT_EQ(ReadScenarioTitle(target, QString()), session.Document().Scenario().Title);
    EXPECT_TRUE(RemoveFile(target));
}

TEST_F(EditorSessionTest, ABasicDataChangeDerivesThePreviewAnewAndRetitles)
{
    openWithFilm();
    QStringList captions;
    session.OnCaption = [&](const QString& caption) { captions << caption; };
    existing << QStringLiteral("/g/nowy.mkv") << QStringLiteral("/g/nowy_prev.avi");
    session.Edits().ChangeBasicData(QStringLiteral("Nowy"), QStringLiteral("/g/nowy.mkv"),
                                    QString(), QString());
    EXPECT_EQ(session.Document().Scenario().PreviewFileName, QStringLiteral("/g/nowy_prev.avi"));
    EXPECT_EQ(player.calls.last(), QStringLiteral("open /g/nowy_prev.avi"));
    EXPECT_EQ(captions, QStringList({QStringLiteral("Nowy <") + fileName + '>'}));
    session.Stack().Undo();
    EXPECT_EQ(session.Document().Scenario().PreviewFileName, QStringLiteral("/f/film.mp4"));
    EXPECT_TRUE(session.Document().Modified());
}

} // namespace
