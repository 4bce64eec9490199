// The libmpv adapter against the real library, without picture, on a generated 3 s film
// (25 fps, 75 frames).

#include "media/MpvPlayer.h"
#include "core/FileName.h"
#include "support/CoreApplication.h"
#include "support/WaitFor.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <clocale>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int64_t kFrame = kPositionUnitsPerSecond / 25;

struct TFrame
{
    uint32_t number;
    int64_t time;
};

class MpvPlayerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { EnsureCoreApplication(); }

    void SetUp() override { makePlayer({}); }

    void makePlayer(const TMpvPlayerOptions& options)
    {
        player = std::make_unique<TMpvPlayer>(options, [this](const QString& l) { logLines << l; });
        ASSERT_TRUE(player->IsValid());
        player->OnPlayerOpened = [this](TVideoPlayer&) { ++opened; };
        player->OnPlayerStateChanged = [this](TVideoPlayer&, TPlayerState, TPlayerState s) {
            states.push_back(s);
        };
        player->OnFrameProgress = [this](TVideoPlayer&, uint32_t n, int64_t t, int64_t) {
            frames.push_back({n, t});
        };
        player->OnPlayerEndOfStream = [this](TVideoPlayer&) { ++ended; };
        player->OnPlayerError = [this](TVideoPlayer&, const QString&) { ++errors; };
    }

    void openFilm(const QString& file = QStringLiteral(KINETRA_TEST_FILM))
    {
        player->AutoStartPlayer = false;
        player->PlayerFileName = file;
        ASSERT_TRUE(player->OpenPlayer());
        ASSERT_TRUE(WaitFor([this] { return opened > 0; }, 5000));
    }

    void playUntil(int64_t time)
    {
        player->RunPlayer();
        ASSERT_TRUE(WaitFor([&] { return !frames.empty() && frames.back().time >= time; }, 5000));
    }

    std::unique_ptr<TMpvPlayer> player;
    QStringList logLines;
    int opened = 0;
    int ended = 0;
    int errors = 0;
    std::vector<TPlayerState> states;
    std::vector<TFrame> frames;
};

TEST_F(MpvPlayerTest, OpeningWithoutAutoStartKeepsTheFirstFrame)
{
    openFilm();
    EXPECT_EQ(player->PlayerState(), ps_Stopped);
    EXPECT_NEAR(player->Duration(), 3 * kPositionUnitsPerSecond, kFrame);
    EXPECT_EQ(player->FrameCount(), 75);
    RunEventsFor(300);
    for (const TFrame& f : frames)
        EXPECT_EQ(f.time, 0) << "the film moved without being run";
    EXPECT_EQ(states, std::vector<TPlayerState>{ps_Stopped});
}

// Each report is a frame the film passed, once and in order, its number the frame at its time.
// On a busy machine one may be left out: libmpv tells the position it stands at when the main
// thread comes to read it, not every position it passed.
TEST_F(MpvPlayerTest, RunReportsTheFramesItPassesOnceInOrder)
{
    openFilm();
    frames.clear();
    playUntil(kPositionUnitsPerSecond);
    ASSERT_GE(frames.size(), 2u);
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_NEAR(frames[i].time, frames[i].number * kFrame, kFrame / 100) << "at " << i;
        if (i > 0) {
            EXPECT_GT(frames[i].number, frames[i - 1].number) << "at " << i;
        }
    }
    EXPECT_EQ(player->PlayerState(), ps_Playing);
}

TEST_F(MpvPlayerTest, PauseFreezesAndRunResumes)
{
    openFilm();
    playUntil(kPositionUnitsPerSecond / 2);
    player->PausePlayer();
    EXPECT_EQ(player->PlayerState(), ps_Paused);
    RunEventsFor(100); // a frame already on its way may still arrive
    const size_t reported = frames.size();
    RunEventsFor(300);
    EXPECT_EQ(frames.size(), reported);

    const int64_t pausedAt = frames.back().time;
    playUntil(pausedAt + 5 * kFrame);
    EXPECT_EQ(states, (std::vector<TPlayerState>{ps_Stopped, ps_Playing, ps_Paused, ps_Playing}));
}

// One report per seek, of the frame it lands on: the first at or after the position (the
// picture libmpv shows then; what it says of the position before that frame is decoded is
// not a frame). Seeks in turn, where the film stands, and before one has landed.
TEST_F(MpvPlayerTest, ExactSeekReportsTheFrameItLandsOnOnce)
{
    openFilm();
    struct TCase
    {
        int64_t target;
        uint32_t frame;
    };
    const TCase cases[] = {
        {38 * kFrame, 38},
        {12 * kFrame + kFrame / 2, 13}, // between two frames
        {12 * kFrame + kFrame / 2, 13}, // where it stands
        {1 * kFrame - 1, 1},
        {0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.target);
        frames.clear();
        player->SeekPlayer(c.target);
        ASSERT_TRUE(WaitFor([&] { return !frames.empty(); }, 3000));
        RunEventsFor(100); // a second report would come at once
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0].time, c.frame * kFrame);
        EXPECT_EQ(frames[0].number, c.frame);
    }
    // A seek asked for while another is on its way: only where the last one lands is seen.
    frames.clear();
    player->SeekPlayer(50 * kFrame);
    player->SeekPlayer(20 * kFrame);
    player->SeekPlayer(60 * kFrame + kFrame / 2);
    ASSERT_TRUE(WaitFor([&] { return !frames.empty(); }, 3000));
    RunEventsFor(100);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].number, 61u);
    EXPECT_EQ(player->PlayerState(), ps_Stopped);
}

// The editor's preview decodes with a few threads: libmpv takes the option and the film
// still lands on the frame asked for.
TEST_F(MpvPlayerTest, AFewDecoderThreadsAreTakenAndSeekExactly)
{
    TMpvPlayerOptions options;
    options.DecoderThreads = 2;
    makePlayer(options);
    openFilm();
    player->SeekPlayer(38 * kFrame);
    // The opening's first frame may still be on its way: the seek's is the one after it.
    EXPECT_TRUE(WaitFor([&] { return !frames.empty() && frames.back().number == 38; }, 3000));
    EXPECT_EQ(frames.back().time, 38 * kFrame);
    EXPECT_TRUE(logLines.filter(QStringLiteral("odrzucił")).isEmpty())
        << logLines.join('\n').toStdString();
}

// The library gets the name's own bytes: a film in a folder and under a name that are not
// UTF-8 plays like any other.
TEST_F(MpvPlayerTest, AFilmWhoseNameIsNotUtf8Opens)
{
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path()) + "/\xff\xfe-dir";
    const QByteArray film = folder + "/\xe9t\xe9.mp4";
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    ASSERT_EQ(::symlink(KINETRA_TEST_FILM, film.constData()), 0);
    openFilm(DecodeFileName(film));
    EXPECT_EQ(player->FrameCount(), 75);
    EXPECT_EQ(errors, 0);
    std::filesystem::remove_all(folder.toStdString()); // beyond what QTemporaryDir can name
}

TEST_F(MpvPlayerTest, EndOfStreamIsReportedOnceAndStopsPlayback)
{
    openFilm();
    player->SeekPlayer(2 * kPositionUnitsPerSecond + kPositionUnitsPerSecond / 2);
    player->RunPlayer();
    ASSERT_TRUE(WaitFor([this] { return ended > 0; }, 5000));
    RunEventsFor(200);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(player->PlayerState(), ps_Stopped);
    EXPECT_GE(frames.back().time, 3 * kPositionUnitsPerSecond - 2 * kFrame);

    player->StopComponent();
    EXPECT_EQ(player->PlayerState(), ps_Closed);
    EXPECT_EQ(player->Duration(), 0);
}

TEST_F(MpvPlayerTest, FilmsThatCannotBePlayedAreReportedNotOpened)
{
    QTemporaryDir dir;
    QFile garbage(dir.filePath(QStringLiteral("garbage.mp4")));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(4096, 'x'));
    garbage.close();

    for (const QString& file : {dir.filePath(QStringLiteral("missing.mp4")), garbage.fileName()}) {
        SCOPED_TRACE(file.toStdString());
        errors = 0;
        logLines.clear();
        player->PlayerFileName = file;
        player->OpenPlayer();
        ASSERT_TRUE(WaitFor([this] { return errors > 0; }, 5000));
        RunEventsFor(100);
        EXPECT_EQ(opened, 0);
        EXPECT_EQ(errors, 1);
        EXPECT_EQ(player->PlayerState(), ps_Closed);
        EXPECT_TRUE(logLines.join('\n').contains(file));
    }
    player->PlayerFileName.clear();
    EXPECT_FALSE(player->OpenPlayer());
}

TEST_F(MpvPlayerTest, AForcedDecoderThatIsNotUsedIsLogged)
{
    player->PlayerForcedCodec = QStringLiteral("no-such-decoder");
    openFilm();
    EXPECT_TRUE(logLines.join('\n').contains(QStringLiteral("no-such-decoder")));
    EXPECT_TRUE(logLines.join('\n').contains(QStringLiteral("h264"), Qt::CaseInsensitive));

    logLines.clear();
    player->PlayerForcedCodec = QStringLiteral("lavc:h264");
    opened = 0;
    openFilm();
    EXPECT_FALSE(logLines.join('\n').contains(QStringLiteral("zamiast")));
}

// The film reported open is the one that replaced another still opening, wherever in its
// opening the first one was: what libmpv still says of that one is not taken for it.
TEST_F(MpvPlayerTest, AFilmReplacingOneStillOpeningIsTheOneReported)
{
    for (int delay : {0, 1, 3, 6, 10, 20, 40}) {
        SCOPED_TRACE(delay);
        logLines.clear();
        errors = 0;
        player->AutoStartPlayer = false;
        player->PlayerFileName = QStringLiteral(KINETRA_TEST_FILM);
        ASSERT_TRUE(player->OpenPlayer());
        RunEventsFor(delay); // not a wait: the second film comes at some point of the first's
        player->PlayerFileName = QStringLiteral(KINETRA_SHORT_FILM);
        ASSERT_TRUE(player->OpenPlayer());
        opened = 0;
        ASSERT_TRUE(WaitFor([this] { return opened > 0; }, 5000));
        EXPECT_EQ(player->FrameCount(), 50);
        EXPECT_NEAR(player->Duration(), 2 * kPositionUnitsPerSecond, kFrame);

        frames.clear();
        player->SeekPlayer(kPositionUnitsPerSecond);
        ASSERT_TRUE(WaitFor([&] { return !frames.empty(); }, 3000));
        EXPECT_EQ(frames.back().time, kPositionUnitsPerSecond);
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(errors, 0);
        EXPECT_FALSE(logLines.join('\n').contains(QStringLiteral("odrzucił")))
            << logLines.join('\n').toStdString();
    }
}

TEST_F(MpvPlayerTest, ReopeningClosesThePreviousFilm)
{
    openFilm();
    playUntil(kPositionUnitsPerSecond / 2);
    opened = 0;
    states.clear();
    openFilm();
    EXPECT_EQ(states.front(), ps_Closed);
    EXPECT_EQ(player->PlayerState(), ps_Stopped);
}

} // namespace

namespace {

// libmpv refuses to start under a numeric locale with a decimal comma; the player restores
// "C" itself, whatever the process set before.
TEST_F(MpvPlayerTest, WorksWhenTheProcessUsesADecimalComma)
{
    qputenv("LOCPATH", KINETRA_TEST_LOCALES);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no de_DE locale could be built here";
    player.reset();
    SetUp();
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    openFilm();
    frames.clear(); // the first frame's may come after the opening
    player->SeekPlayer(38 * kFrame);
    ASSERT_TRUE(WaitFor([&] { return !frames.empty(); }, 3000));
    EXPECT_EQ(frames.back().time, 38 * kFrame) << "the position went as text";
}

} // namespace

namespace {

TEST_F(MpvPlayerTest, RunBeforeTheFilmIsReadyStartsItWhenItOpens)
{
    player->AutoStartPlayer = false;
    player->PlayerFileName = QStringLiteral(KINETRA_TEST_FILM);
    ASSERT_TRUE(player->OpenPlayer());
    player->RunPlayer();
    ASSERT_TRUE(WaitFor([&] { return !frames.empty() && frames.back().time >= 4 * kFrame; }, 5000));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(states, std::vector<TPlayerState>{ps_Playing});
}

} // namespace

namespace {

// Without any display the picture output cannot open: the film settles (opened without
// picture, or reported), it is never left waiting.
TEST_F(MpvPlayerTest, WithoutADisplayTheFilmStillSettles)
{
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    player = std::make_unique<TMpvPlayer>(TMpvPlayerOptions{TVideoOutput::OwnWindow, 0, false},
                                          [this](const QString& l) { logLines << l; });
    player->OnPlayerOpened = [this](TVideoPlayer&) { ++opened; };
    player->OnPlayerError = [this](TVideoPlayer&, const QString&) { ++errors; };
    player->PlayerFileName = QStringLiteral(KINETRA_TEST_FILM);
    player->OpenPlayer();
    const bool settled =
        WaitFor([this] { return opened > 0 || errors > 0; }, TMpvPlayer::kOpenTimeoutMs + 3000);
    if (!display.isEmpty())
        qputenv("DISPLAY", display);
    if (!wayland.isEmpty())
        qputenv("WAYLAND_DISPLAY", wayland);
    ASSERT_TRUE(settled);
    if (errors > 0) {
        EXPECT_EQ(player->PlayerState(), ps_Closed);
    }
}

} // namespace
