// The chase rules on a fake clock: EBU frames every 40 ms from a show whose film starts at
// 10:00:00:00 and lasts a minute; freewheel 2 s, jump threshold 1 s.

#include "timecode/TimecodeChase.h"
#include "TimecodePrint.h"

#include <gtest/gtest.h>

// Actions in test failures.
void PrintTo(const TChaseAction& a, std::ostream* out)
{
    *out << "{kind " << int(a.Kind) << ", " << a.FilmTime << " ms, reason " << int(a.Reason) << "}";
}

namespace {

using namespace std::chrono_literals;
using enum TChaseState;

constexpr int64_t kStart = 10 * 3600 * 1000;
constexpr int64_t kFrame = 40;

TChaseAction SeekTo(int64_t at, TChaseSeekReason reason)
{
    return {TChaseActionKind::Seek, at, reason};
}

const TChaseAction kPlay{TChaseActionKind::Play}, kPause{TChaseActionKind::Pause},
    kRest{TChaseActionKind::Rest};
using Actions = std::vector<TChaseAction>;

class ChaseTest : public ::testing::Test
{
protected:
    static TTimecodeChase::TTimePoint At(int64_t ms)
    {
        return TTimecodeChase::TTimePoint{} + 1h + std::chrono::milliseconds(ms);
    }

    TTimecodeArrival Frame(int64_t filmMs, const QString& source = "A") const
    {
        const int64_t day = TimecodeDayMs(TTimecodeType::Ebu);
        const int64_t ms = ((m_settings.TimecodeStartMs + filmMs) % day + day) % day;
        return {*TimecodeFromMilliseconds(ms, TTimecodeType::Ebu), source};
    }

    Actions Take(const TChaseStep& step)
    {
        m_log += step.Log;
        return step.Actions;
    }

    Actions Send(int64_t now, int64_t filmMs, std::optional<int64_t> film = {},
                 const QString& source = "A")
    {
        return Take(m_chase.Step(At(now), Frame(filmMs, source), film));
    }

    Actions Tick(int64_t now) { return Take(m_chase.Step(At(now), std::nullopt)); }

    // count frames from now on, the timecode running from filmMs; the film, when lag is
    // given, reported that far behind the timecode. Every action of the run.
    Actions Run(int64_t now, int64_t filmMs, int count, std::optional<int64_t> lag = {},
                const QString& source = "A")
    {
        Actions all;
        for (int i = 0; i < count; ++i) {
            const int64_t at = filmMs + i * kFrame;
            const std::optional<int64_t> film = lag ? std::optional(at - *lag) : std::nullopt;
            for (const TChaseAction& a : Send(now + i * kFrame, at, film, source))
                all.push_back(a);
        }
        return all;
    }

    TChaseSettings m_settings{kStart, 2000, 1000, 60000};
    TTimecodeChase m_chase{m_settings};
    QStringList m_log;
};

TEST_F(ChaseTest, LocksOnceTimecodeRunsInsideTheFilm)
{
    EXPECT_EQ(m_chase.State(), Waiting);
    EXPECT_EQ(Send(0, 5000), Actions{}); // one frame does not tell that timecode runs
    EXPECT_EQ(m_chase.State(), Waiting);
    EXPECT_EQ(Send(40, 5040), (Actions{SeekTo(5040, TChaseSeekReason::Lock), kPlay}));
    EXPECT_EQ(m_chase.State(), Locked);
    EXPECT_EQ(Run(80, 5080, 50, 0), Actions{});
    EXPECT_EQ(m_chase.Source(), "A");
    EXPECT_EQ(m_chase.TimecodeFilmTime(At(80 + 49 * kFrame + 10)), 5080 + 49 * kFrame + 10);
}

TEST_F(ChaseTest, RestsOutsideTheSpanAndLocksAtItsStart)
{
    // Pre-roll before the film, into it, and out past its end.
    EXPECT_EQ(Run(0, -400, 6), (Actions{kRest}));
    EXPECT_EQ(m_chase.State(), OutOfSpan);
    EXPECT_EQ(Send(240, -160), Actions{}); // still before: already at rest
    EXPECT_EQ(Run(280, -120, 4), (Actions{SeekTo(0, TChaseSeekReason::Lock), kPlay}));
    EXPECT_EQ(Send(440, 59960), (Actions{SeekTo(59960, TChaseSeekReason::Jump)}));
    EXPECT_EQ(Send(480, 60000), (Actions{kRest}));
    EXPECT_EQ(m_chase.State(), OutOfSpan);
}

TEST_F(ChaseTest, JumpsBeyondTheThresholdReseekAtOnce)
{
    Run(0, 5000, 3, 0);
    EXPECT_EQ(Send(120, 5120 + 1040), (Actions{SeekTo(6160, TChaseSeekReason::Jump)}));
    // Within the threshold it is no jump; the drift rule sees to it (below).
    EXPECT_EQ(Send(160, 6200 + 900), Actions{});
    EXPECT_EQ(m_chase.State(), Locked);
}

TEST_F(ChaseTest, DriftBeyondOneFrameOnTwoFramesReseeks)
{
    struct TCase
    {
        int64_t lag; // film behind timecode; negative: ahead
        bool reseek;
    };
    for (const TCase c : {TCase{0, false}, TCase{40, false}, TCase{-40, false}, TCase{41, true},
                          TCase{-41, true}, TCase{500, true}}) {
        m_chase = TTimecodeChase(m_settings);
        Run(0, 5000, 2, 0); // locked at 5040
        // Judged from half a second after the seek at 40 ms on.
        EXPECT_EQ(Run(80, 5080, 12, c.lag), Actions{}) << c.lag;
        EXPECT_EQ(Send(560, 5560, 5560 - c.lag), Actions{}) << c.lag; // the first frame off
        const Actions second = Send(600, 5600, 5600 - c.lag);
        EXPECT_EQ(second, c.reseek ? Actions{SeekTo(5600, TChaseSeekReason::Drift)} : Actions{})
            << c.lag;
    }
    // A single frame off (a late report) is forgiven.
    m_chase = TTimecodeChase(m_settings);
    Run(0, 5000, 15, 0);
    EXPECT_EQ(Send(600, 5600, 5500), Actions{});
    EXPECT_EQ(Run(640, 5640, 5, 0), Actions{});
}

TEST_F(ChaseTest, StoppedTimecodeFreewheelsThenPauses)
{
    Run(0, 5000, 10, 0); // last frame at 360 ms
    EXPECT_EQ(Tick(559), Actions{});
    EXPECT_EQ(m_chase.State(), Locked);
    EXPECT_EQ(Tick(560), Actions{}); // five frames without one
    EXPECT_EQ(m_chase.State(), Freewheel);
    EXPECT_EQ(Tick(2359), Actions{});
    EXPECT_EQ(Tick(2360), (Actions{kPause}));
    EXPECT_EQ(m_chase.State(), Paused);
    EXPECT_EQ(Tick(5000), Actions{});
    // Back where it stopped: the first frame repeats the last, the next one runs.
    EXPECT_EQ(Send(6000, 5360), Actions{});
    EXPECT_EQ(Send(6040, 5400), (Actions{SeekTo(5400, TChaseSeekReason::Lock), kPlay}));
}

TEST_F(ChaseTest, TimecodeBackWithinTheFreewheelGoesOnPlaying)
{
    Run(0, 5000, 10, 0);
    Tick(800);
    EXPECT_EQ(m_chase.State(), Freewheel);
    // The source went on counting while nothing came through.
    EXPECT_EQ(Run(1000, 6000, 3, 0), Actions{});
    EXPECT_EQ(m_chase.State(), Locked);
    // After a silence longer than the freewheel, a late step pauses before it locks again.
    EXPECT_EQ(Send(4000, 9000), (Actions{kPause}));
    EXPECT_EQ(Send(4040, 9040), (Actions{SeekTo(9040, TChaseSeekReason::Lock), kPlay}));
}

TEST_F(ChaseTest, ARepeatedFrameIsTimecodeThatStopped)
{
    Run(0, 5000, 5, 0);
    Actions all;
    for (int64_t now = 200; now <= 2200; now += kFrame)
        for (const TChaseAction& a : Send(now, 5160))
            all.push_back(a);
    EXPECT_EQ(all, (Actions{kPause}));
    EXPECT_EQ(m_chase.State(), Paused);
}

TEST_F(ChaseTest, AFrameBehindIsRefusedUnlessTheNextFollowsIt)
{
    Run(0, 5000, 5, 0);                    // up to 5160
    EXPECT_EQ(Send(200, 5080), Actions{}); // a late packet
    EXPECT_EQ(Run(240, 5240, 3, 0), Actions{});
    EXPECT_EQ(Send(360, 5200), Actions{}); // another one
    EXPECT_EQ(m_chase.Refused(TChaseRefusal::Backwards), 2);
    // The source really went back: the frame after confirms it.
    EXPECT_EQ(Send(400, 2000), Actions{});
    EXPECT_EQ(Send(440, 2040), (Actions{SeekTo(2040, TChaseSeekReason::Jump)}));
    EXPECT_EQ(m_chase.Refused(TChaseRefusal::Backwards), 3);
    EXPECT_EQ(m_log.filter("goes backwards").size(), 1) << m_log.join('\n').toStdString();
}

TEST_F(ChaseTest, TheFirstSourceWinsUntilSilentForTheFreewheelTime)
{
    Run(0, 5000, 10, 0, "A"); // A's last frame at 360 ms
    EXPECT_EQ(Run(400, 30000, 20, std::nullopt, "B"), Actions{});
    EXPECT_EQ(m_chase.Refused(TChaseRefusal::SecondSource), 20);
    EXPECT_EQ(m_log.filter("while A is followed").size(), 1);
    EXPECT_EQ(m_chase.Source(), "A");
    // A silent since 360 ms: at 2360 it has been for the freewheel time.
    EXPECT_EQ(Send(2320, 33000, {}, "B"), Actions{});
    EXPECT_EQ(Send(2360, 33040, {}, "B"), (Actions{kPause}));
    EXPECT_EQ(m_chase.Source(), "B");
    EXPECT_EQ(Send(2400, 33080, {}, "B"), (Actions{SeekTo(33080, TChaseSeekReason::Lock), kPlay}));
    EXPECT_EQ(m_log.filter("A silent, following B").size(), 1);
    EXPECT_EQ(Send(2440, 5000, {}, "A"), Actions{}); // now A is the second source
}

TEST_F(ChaseTest, ImpossibleTimecodeIsRefusedAndLoggedOnce)
{
    for (const TTimecode t :
         {TTimecode{10, 0, 1, 25, TTimecodeType::Ebu}, TTimecode{24, 0, 0, 0, TTimecodeType::Ebu},
          TTimecode{10, 1, 0, 0, TTimecodeType::DropFrame},
          TTimecode{10, 0, 0, 0, static_cast<TTimecodeType>(9)}}) {
        EXPECT_EQ(Take(m_chase.Step(At(0), TTimecodeArrival{t, "A"})), Actions{}) << Shown(t);
    }
    EXPECT_EQ(m_chase.Refused(TChaseRefusal::Impossible), 4);
    EXPECT_EQ(m_log.size(), 1);
    EXPECT_TRUE(m_chase.Source().isEmpty());
    EXPECT_EQ(m_chase.State(), Waiting);
}

TEST_F(ChaseTest, AFilmAcrossMidnightAndDropFrame)
{
    m_settings.TimecodeStartMs = TimecodeToMilliseconds({23, 59, 50, 0, TTimecodeType::Ebu});
    m_chase = TTimecodeChase(m_settings);
    Send(0, 11960);
    EXPECT_EQ(Send(40, 12000), (Actions{SeekTo(12000, TChaseSeekReason::Lock), kPlay}));
    EXPECT_EQ(m_chase.TimecodeFilmTime(At(40)), 12000); // 00:00:02:00, ten seconds on

    m_settings.TimecodeStartMs = TimecodeToMilliseconds({1, 0, 0, 0, TTimecodeType::DropFrame});
    m_settings.FilmLengthMs = 120000;
    m_chase = TTimecodeChase(m_settings);
    const auto df = [](int m, int s, int f) {
        return TTimecodeArrival{{1, m, s, f, TTimecodeType::DropFrame}, "A"};
    };
    m_chase.Step(At(0), df(0, 59, 29));
    // 01:01:00;02 follows 01:00:59;29: 1800 frames of 1001/30 ms after the start.
    EXPECT_EQ(m_chase.Step(At(33), df(1, 0, 2)).Actions,
              (Actions{SeekTo(60060, TChaseSeekReason::Lock), kPlay}));
}

} // namespace
