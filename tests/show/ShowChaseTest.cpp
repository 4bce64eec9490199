// A show chasing timecode on a fake clock: a simulated film that plays from where it was
// sought, reporting a frame every m_filmFrameMs, and EBU timecode every 40 ms from a show whose
// film starts at 10:00:00:00 and lasts a minute; freewheel 2 s, jump threshold 1 s.

#include "show/ShowChase.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

constexpr int64_t kStart = 10 * 3600 * 1000;
constexpr int64_t kLength = 60'000;
constexpr int64_t kTick = 10;

class TFakeSource final : public ITimecodeSource
{
public:
    std::vector<TTimedTimecode> TakeTimecode() override { return std::exchange(values, {}); }
    uint64_t TakeLost() override { return std::exchange(lost, 0); }
    QString Description() const override { return QStringLiteral("fake"); }

    std::vector<TTimedTimecode> values;
    uint64_t lost = 0;
};

// Records the calls and plays a film on the fake clock.
class TFakeShow final : public IChasedShow
{
public:
    void ChaseSeek(int64_t filmTime) override
    {
        calls << QStringLiteral("seek %1").arg(filmTime);
        position = filmTime;
    }
    void ChasePlay() override
    {
        calls << QStringLiteral("play");
        playing = true;
    }
    void ChasePause() override
    {
        calls << QStringLiteral("pause");
        playing = false;
    }
    void ChaseRest() override
    {
        calls << QStringLiteral("rest");
        playing = false;
    }

    QStringList calls;
    int64_t position = 0;
    bool playing = false;
};

// Calls as expected, a seek landing within a frame of where it was expected. The show takes
// a frame 60-80 ms after it began and seeks to where the timecode has moved on to: a frame
// and a half past the frame's own time.
testing::AssertionResult SameCalls(const QStringList& calls, const QStringList& expected)
{
    bool same = calls.size() == expected.size();
    for (qsizetype i = 0; same && i < calls.size(); ++i) {
        const bool seeks = calls[i].startsWith("seek ") && expected[i].startsWith("seek ");
        same = seeks
                   ? std::abs(calls[i].mid(5).toLongLong() - expected[i].mid(5).toLongLong()) <= 40
                   : calls[i] == expected[i];
    }
    if (same)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "calls " << calls.join(", ").toStdString()
                                       << ", expected " << expected.join(", ").toStdString();
}

struct TChaseRig
{
    TChaseRig()
    {
        m_chase.OnLog = [this](const QString& line) { m_log << line; };
    }

    // The timecode running from filmMs (nullopt: silent) for ms, in 10 ms ticks, a frame
    // every 40 ms; the film moving on while it plays, jumping ahead by jump ms at the start.
    // The show's timer takes the timecode every 30 ms.
    void Advance(int64_t ms, std::optional<int64_t> filmMs, int64_t jump = 0)
    {
        if (m_show.playing)
            m_show.position += jump;
        for (int64_t t = 0; t < ms; t += kTick) {
            m_now += std::chrono::milliseconds(kTick);
            m_ticks += 1;
            if (m_show.playing) {
                m_show.position += kTick;
                if (m_ticks * kTick % m_filmFrameMs == 0)
                    m_chase.SetFilmTime(m_show.position);
            }
            // Handed over 60 ms after the frame began, as LTC is decoded once it is whole.
            if (filmMs && t % 40 == 0)
                m_pending.push_back({{code(*filmMs + t), "A"}, m_now});
            while (!m_pending.empty() && m_pending.front().At + 60ms <= m_now) {
                m_source.values.push_back(m_pending.front());
                m_pending.erase(m_pending.begin());
            }
            if (m_ticks % 3 == 0)
                m_chase.Poll();
        }
    }

    static TTimecode code(int64_t filmMs)
    {
        return *TimecodeFromMilliseconds(kStart + filmMs, TTimecodeType::Ebu);
    }

    QStringList Calls() { return std::exchange(m_show.calls, {}); }

    TShowChase::TTimePoint m_now = TShowChase::TTimePoint{} + 1h;
    int64_t m_ticks = 0;
    TFakeSource m_source;
    std::vector<TTimedTimecode> m_pending; // frames not decoded yet
    TFakeShow m_show;
    QStringList m_log;
    int64_t m_filmFrameMs = 40;
    TShowChase m_chase{TChaseSettings{kStart, 2000, 1000, 0}, m_source, m_show,
                       [this] { return m_now; }};
};

class ShowChase : public ::testing::Test, protected TChaseRig
{
};

TEST_F(ShowChase, WaitsAtRestUntilStartedThenLocksInsideTheFilm)
{
    EXPECT_EQ(Calls(), QStringList{"rest"});
    Advance(200, 5000);
    EXPECT_EQ(Calls(), QStringList());
    EXPECT_EQ(m_chase.Status().State, TChaseState::Waiting);

    // What came while the film opened is stale: the chase locks on what comes next.
    m_chase.Start(kLength);
    Advance(200, 5200);
    EXPECT_TRUE(SameCalls(Calls(), {"seek 5270", "play"}));
    Advance(1000, 5400);
    EXPECT_EQ(Calls(), QStringList());
    const TShowChaseStatus status = m_chase.Status();
    EXPECT_EQ(status.State, TChaseState::Locked);
    EXPECT_EQ(status.Source, "fake");
    ASSERT_TRUE(status.Timecode);
    // The last frame handed over: one of the last few sent.
    EXPECT_NEAR(double(TimecodeToMilliseconds(*status.Timecode) - kStart), 5400 + 900, 80);
    ASSERT_TRUE(status.Offset);
    EXPECT_LE(std::abs(*status.Offset), 40);
}

// The table: after locking at film time 4 s, what the timecode does next and the calls.
TEST(ShowChaseTable, FollowsJumpsDriftStopsAndLeavingTheFilm)
{
    const struct
    {
        const char* name;
        std::function<void(TChaseRig&)> then;
        QStringList calls;
        TChaseState state;
    } cases[] = {
        {"runs on", [](TChaseRig& t) { t.Advance(3000, 5000); }, {}, TChaseState::Locked},
        {"jumps ahead",
         [](TChaseRig& t) { t.Advance(1000, 20000); },
         {"seek 20110"},
         TChaseState::Locked},
        {"the film runs 300 ms ahead",
         [](TChaseRig& t) { t.Advance(1000, 5000, 300); },
         {"seek 5070"},
         TChaseState::Locked},
        {"the film lags a frame",
         [](TChaseRig& t) { t.Advance(1000, 5000, -30); },
         {},
         TChaseState::Locked},
        {"stops: freewheel, then pause",
         [](TChaseRig& t) {
             t.Advance(1500, std::nullopt);
             EXPECT_EQ(t.m_chase.Status().State, TChaseState::Freewheel);
             EXPECT_TRUE(t.m_show.playing);
             EXPECT_TRUE(t.Calls().isEmpty());
             t.Advance(1000, std::nullopt);
         },
         {"pause"},
         TChaseState::Paused},
        {"leaves the film",
         [](TChaseRig& t) { t.Advance(400, kLength + 1000); },
         {"rest"},
         TChaseState::OutOfSpan},
        {"comes back into the film",
         [](TChaseRig& t) {
             t.Advance(400, kLength + 1000);
             t.Advance(400, 3000);
         },
         {"rest", "seek 3110", "play"},
         TChaseState::Locked},
    };
    for (const auto& c : cases) {
        TChaseRig t;
        t.m_chase.Start(kLength);
        t.Advance(1000, 4000);
        EXPECT_TRUE(SameCalls(t.Calls(), {"rest", "seek 4110", "play"})) << c.name;
        c.then(t);
        EXPECT_TRUE(SameCalls(t.Calls(), c.calls)) << c.name;
        EXPECT_EQ(t.m_chase.Status().State, c.state) << c.name;
    }
}

// The film reports its frames far apart (10 fps); judged at each timecode frame without
// carrying the film's time on, it would seem up to 100 ms behind and be re-sought again
// and again.
TEST_F(ShowChase, FilmFramesFarApartAreNoDrift)
{
    m_filmFrameMs = 100;
    m_chase.Start(kLength);
    Advance(5000, 4000);
    EXPECT_TRUE(SameCalls(Calls(), {"rest", "seek 4110", "play"}));
    EXPECT_FALSE(m_log.join('\n').contains("off")) << m_log.join('\n').toStdString();
}

TEST_F(ShowChase, LostValuesAreLogged)
{
    m_chase.Start(kLength);
    m_source.lost = 7;
    m_chase.Poll();
    EXPECT_TRUE(m_log.last().contains("7 values lost")) << m_log.join('\n').toStdString();
    EXPECT_FALSE(m_chase.Status().Offset);
}

} // namespace
