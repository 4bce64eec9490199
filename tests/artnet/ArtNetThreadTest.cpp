// The engine driven cycle by cycle: a fake clock that moves only when the test says so and a
// fake socket that records every datagram.

#include "ArtNetThreadFixture.h"
#include "support/WaitFor.h"

#include "scenario/ChannelFrameRules.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <functional>

namespace {

TEST_F(ArtNetThreadTest, DisarmedOutputSendsZerosFourTimesThenOncePerSecond)
{
    Start(true, 100);
    for (int i = 0; i < 14; ++i)
        NextCycle(); // cycles at 100 .. 1400 ms
    const auto sent = m_socket->Sent();
    ASSERT_EQ(sent.size(), 5u); // 0, 100, 200, 300 and 1300 ms
    for (size_t i = 0; i < sent.size(); ++i) {
        const auto& datagram = sent[i];
        const TArtDmxBytes zeros = BuildArtDmxFrame(0, TDmxFrame{}, uint8_t(i + 1));
        EXPECT_TRUE(std::equal(zeros.begin(), zeros.end(), datagram.Bytes.begin()));
        EXPECT_EQ(datagram.Bytes.size(), 530u);
        EXPECT_EQ(datagram.Host, "127.0.0.2");
        EXPECT_EQ(datagram.Port, 6454);
    }
}

TEST_F(ArtNetThreadTest, ArmedOutputComposesTheSectionsAtTheFilmTime)
{
    Start(true, 100);
    m_engine->SetSections({ConstantSection(10, 2, 0x1234, 1000, 2000)});
    ASSERT_TRUE(WaitFor([&] { return m_engine->SectionsReady(); }, 5000));
    m_engine->SetFilmTime(1500);
    m_engine->SetPlaying(true);
    EXPECT_TRUE(m_engine->IsPlaying());
    EXPECT_EQ(m_engine->GetFilmTime(), 1500);
    NextCycle();
    auto frame = m_socket->Sent().back().Bytes;
    for (size_t i = 18; i < frame.size(); ++i)
        EXPECT_EQ(frame[i], i == 27 ? 0x34 : i == 28 ? 0x12 : 0) << "offset " << i;

    m_engine->SetFilmTime(2001); // past the section
    NextCycle();
    frame = m_socket->Sent().back().Bytes;
    EXPECT_EQ(frame[27], 0);

    m_engine->SetFilmTime(1500);
    m_engine->ResetOutput(); // no sections, film time 0, still armed
    EXPECT_EQ(m_engine->GetFilmTime(), 0);
    NextCycle();
    frame = m_socket->Sent().back().Bytes;
    EXPECT_EQ(frame[27], 0);
}

// With a channel map every frame that carries no show is the rest frame, an armed one has the
// rest values where no section drives, and a paused one sends its "rest" channels to rest.
TEST_F(ArtNetThreadTest, TheChannelMapsRestValuesAndPauseRules)
{
    TChannelMap map = {{1, {}, 10, 255, 0, TPauseRule::Rest},
                       {5, {}, 40, 255, 0, TPauseRule::Hold}};
    Start(true, 100);
    m_engine->SetChannelRules(std::make_shared<const TChannelFrameRules>(map));
    const auto channels = [&] {
        NextCycle();
        const std::vector<uint8_t> bytes = m_socket->Sent().back().Bytes;
        return std::array<int, 3>{bytes[18], bytes[22], bytes[23]}; // channels 1, 5, 6
    };
    struct TStep
    {
        const char* state;
        std::function<void()> step;
        std::array<int, 3> sent;
    };
    const TStep steps[] = {
        {"disarmed", [] {}, {10, 40, 0}},
        {"armed",
         [&] {
             m_engine->SetSections({ConstantSection(1, 1, 99, 0, 1000)});
             ASSERT_TRUE(WaitFor([&] { return m_engine->SectionsReady(); }, 5000));
             m_engine->SetPlaying(true);
         },
         {99, 40, 0}},
        {"paused", [&] { m_engine->SetPaused(true); }, {10, 40, 0}},
        {"resumed", [&] { m_engine->SetPaused(false); }, {99, 40, 0}},
        {"reset, armed", [&] { m_engine->ResetOutput(); }, {10, 40, 0}},
        {"disarmed again", [&] { m_engine->SetPlaying(false); }, {10, 40, 0}},
        {"no map", [&] { m_engine->SetChannelRules(nullptr); }, {0, 0, 0}},
    };
    for (const TStep& s : steps) {
        s.step();
        EXPECT_EQ(channels(), s.sent) << s.state;
    }
}

// A viewer of the output sees the frame the last cycle sent while the output is on, and
// while it is off the frame a cycle would compose, rules and pause included.
class ArtNetLastFrameTest : public ArtNetThreadTest
{
protected:
    void Check(bool enabled)
    {
        Start(enabled, 100);
        m_engine->SetChannelRules(std::make_shared<const TChannelFrameRules>(
            TChannelMap{{1, {}, 10, 255, 0, TPauseRule::Rest}}));
        const auto seen = [&] {
            if (enabled)
                NextCycle();
            const TDmxFrameView view = m_engine->LastFrame();
            EXPECT_EQ(view.Sent, enabled);
            if (enabled) {
                EXPECT_EQ(view.Channels[0], m_socket->Sent().back().Bytes[18]);
            }
            return std::pair<int, bool>{view.Channels[0], view.Armed};
        };
        EXPECT_EQ(seen(), (std::pair<int, bool>{10, false}));
        m_engine->SetSections({ConstantSection(1, 1, 99, 0, 1000)});
        ASSERT_TRUE(WaitFor([&] { return m_engine->SectionsReady(); }, 5000));
        m_engine->SetFilmTime(500);
        m_engine->SetPlaying(true);
        EXPECT_EQ(seen(), (std::pair<int, bool>{99, true}));
        m_engine->SetPaused(true);
        EXPECT_EQ(seen(), (std::pair<int, bool>{10, true}));
        m_engine->SetFilmTime(2000);
        m_engine->SetPaused(false);
        EXPECT_EQ(seen(), (std::pair<int, bool>{10, true})) << "past the section";
    }
};

TEST_F(ArtNetLastFrameTest, OutputOnGivesTheFrameSent)
{
    Check(true);
}

TEST_F(ArtNetLastFrameTest, OutputOffGivesTheFrameEvaluated)
{
    Check(false);
}

TEST_F(ArtNetThreadTest, SettersTakeEffectAtTheNextCycle)
{
    Start(true, 100);
    const auto first = TFakeClock::Ms(m_clock->LastDeadline());
    EXPECT_EQ(first, 100);
    m_engine->SetUniverse(7);
    m_engine->SetInterval(40);
    NextCycle();
    EXPECT_EQ(m_socket->Sent().back().Bytes[14], 7);
    EXPECT_EQ(TFakeClock::Ms(m_clock->LastDeadline()), 140);

    m_engine->SetPlaying(true);
    m_engine->SetSections({ConstantSection(1, 1, 99, 0, 1000)});
    ASSERT_TRUE(WaitFor([&] { return m_engine->SectionsReady(); }, 5000));
    m_engine->SetFilmTime(10);
    NextCycle();
    EXPECT_EQ(m_socket->Sent().back().Bytes[18], 99);
    m_engine->SetPlaying(false); // disarmed: zeros
    NextCycle();
    EXPECT_EQ(m_socket->Sent().back().Bytes[18], 0);
}

TEST_F(ArtNetThreadTest, ANewDestinationTakesEffectAtTheNextCycleWithFourSends)
{
    Start(true, 100);
    for (int i = 0; i < 4; ++i)
        NextCycle(); // sends at 0 .. 300 ms, none at 400 ms
    ASSERT_EQ(m_socket->Sent().size(), 4u);
    m_engine->SetDestination(QStringLiteral(" 127.0.0.3 "));
    for (int i = 0; i < 5; ++i)
        NextCycle(); // 500 .. 900 ms
    const auto sent = m_socket->Sent();
    ASSERT_EQ(sent.size(), 8u) << "the unchanged frame goes out four times to the new address";
    for (size_t i = 4; i < sent.size(); ++i)
        EXPECT_EQ(sent[i].Host, QStringLiteral("127.0.0.3")) << i;

    m_engine->SetDestination(QStringLiteral("  ")); // the fake socket sends nowhere
    NextCycle();
    EXPECT_EQ(m_socket->Sent().back().Host, QStringLiteral("255.255.255.255"));
}

TEST_F(ArtNetThreadTest, JitterKeepsTheScheduleOfTheStart)
{
    Start(true, 100);
    m_clock->Advance(190); // woke 90 ms after the deadline of 100 ms
    ASSERT_TRUE(m_clock->WaitForWaits(2));
    EXPECT_EQ(TFakeClock::Ms(m_clock->LastDeadline()), 200);
    NextCycle();
    EXPECT_EQ(TFakeClock::Ms(m_clock->LastDeadline()), 300);
}

TEST_F(ArtNetThreadTest, StalledCycleSkipsTheMissedDeadlinesInsteadOfBursting)
{
    Start(true, 100);
    m_clock->Advance(350); // the worker wakes 250 ms after its deadline of 100 ms
    ASSERT_TRUE(m_clock->WaitForWaits(2));
    // The late cycle ran at 350 ms; the next keeps the schedule of the start (400 ms), and
    // the cycles of 200 and 300 ms are not caught up at once.
    EXPECT_EQ(TFakeClock::Ms(m_clock->LastDeadline()), 400);
    NextCycle();
    EXPECT_EQ(TFakeClock::Ms(m_clock->LastDeadline()), 500);
    EXPECT_EQ(m_socket->Sent().size(), 3u); // 0, 350 and 400 ms
}

TEST_F(ArtNetThreadTest, DisabledOutputSendsNothingButTriggersWork)
{
    Start(false);
    for (int i = 0; i < 3; ++i)
        NextCycle(); // three 1000 ms waits
    EXPECT_TRUE(m_socket->Sent().empty());

    TDmxFrame channels{};
    channels[4] = 200;
    const auto frame = BuildArtDmxFrame(3, channels);
    m_socket->Push({frame.begin(), frame.end()});
    ASSERT_TRUE(PumpUntil([&] { return !m_receiver.Triggers.empty(); }));
    EXPECT_EQ(m_receiver.Triggers, (std::vector<std::pair<int, int>>{{3, 5}}));

    // Switching on ends the 1000 ms wait at once: the clock does not move here.
    const int waits = m_clock->Waits();
    m_engine->SetEnabled(true);
    ASSERT_TRUE(m_clock->WaitForWaits(waits + 1));
    EXPECT_EQ(m_socket->Sent().size(), 1u);
}

// ArtTimeCode and other packets the engine does not take go to the tap, on the receiving
// thread; ArtDmx still makes triggers, and what is not Art-Net reaches neither.
TEST_F(ArtNetThreadTest, OtherArtNetPacketsGoToTheTap)
{
    std::mutex lock;
    std::vector<std::vector<uint8_t>> tapped;
    Configure = [&](TArtNetOptions& options) {
        options.OtherPackets = [&](const TUdpDatagram& datagram) {
            std::lock_guard guard(lock);
            tapped.push_back(datagram.Bytes);
        };
    };
    Start(false);
    const std::vector<uint8_t> timeCode = {'A', 'r', 't', '-', 'N', 'e', 't', 0,  0x00, 0x97,
                                           0,   14,  0,   0,   5,   0,   0,   10, 1};
    m_socket->Push({'n', 'o', 't', ' ', 'a', 'r', 't', '-', 'n', 'e', 't'});
    TDmxFrame channels{};
    channels[0] = 255;
    const auto frame = BuildArtDmxFrame(0, channels);
    m_socket->Push({frame.begin(), frame.end()});
    m_socket->Push(timeCode);
    ASSERT_TRUE(PumpUntil([&] {
        std::lock_guard guard(lock);
        return !tapped.empty() && !m_receiver.Triggers.empty();
    }));
    std::lock_guard guard(lock);
    EXPECT_EQ(tapped, std::vector<std::vector<uint8_t>>{timeCode});
    EXPECT_EQ(m_receiver.Triggers, (std::vector<std::pair<int, int>>{{0, 1}}));
}

// "OK" in the options switches output on with a new universe and destination: the first frame
// already has all of them, never the new switch with the old universe.
TEST_F(ArtNetThreadTest, RunSettingsAreTakenAsOneChange)
{
    Start(false);
    const int waits = m_clock->Waits();
    m_engine->SetRunSettings({true, 16, 40, "127.0.0.3", false});
    ASSERT_TRUE(m_clock->WaitForWaits(waits + 1));
    NextCycle();
    const auto sent = m_socket->Sent();
    ASSERT_EQ(sent.size(), 2u);
    for (const auto& d : sent) {
        EXPECT_EQ(d.Bytes[14], 16);
        EXPECT_EQ(d.Host, "127.0.0.3");
    }
    EXPECT_EQ(TFakeClock::Ms(m_clock->LastDeadline()) - TFakeClock::Ms(m_clock->Now()), 40);
}

// Channels 1-2 (low byte first) carry the film time in ms; smoothing moves it on between
// the reports by the engine's clock, at most one frame (the step between two reports).
TEST_F(ArtNetThreadTest, SmoothFilmTimeAdvancesBetweenReportsOnlyWhenOn)
{
    TTimeLineSection ramp;
    ramp.EndPosition = ramp.OriginalLength = 60000;
    ramp.DmxChannel = 1;
    ramp.DmxChannelWidth = 2;
    ramp.MaxValue = 0xFFFF;
    ramp.PointList = {{0, 0}, {60000, 60000}};
    Start(true, 10);
    m_engine->SetSections({ramp});
    ASSERT_TRUE(WaitFor([&] { return m_engine->SectionsReady(); }, 5000));
    m_engine->SetPlaying(true);
    const auto sentTime = [&] {
        const auto bytes = m_socket->Sent().back().Bytes;
        return bytes[18] + 256 * bytes[19];
    };
    const auto reportNow = [&](int64_t filmTime) {
        m_engine->SetFilmTime(filmTime);
        return TFakeClock::Ms(m_clock->Now());
    };

    int64_t reportedAt = reportNow(1000);
    NextCycle();
    EXPECT_EQ(sentTime(), 1000); // off: the time as reported

    m_engine->SetSmoothFilmTime(true);
    reportNow(960);
    reportedAt = reportNow(1000); // the frame is 40 ms long
    for (int i = 0; i < 6; ++i) {
        NextCycle();
        const int64_t since = TFakeClock::Ms(m_clock->Now()) - reportedAt;
        EXPECT_EQ(sentTime(), 1000 + std::min<int64_t>(since, 40)) << since << " ms after";
    }
    EXPECT_EQ(sentTime(), 1040); // stalled: held one frame on
    reportNow(1010);             // a frame behind what went out: held, never back
    NextCycle();
    EXPECT_EQ(sentTime(), 1040);
    reportedAt = reportNow(1040);
    NextCycle();
    EXPECT_EQ(sentTime(),
              1040 + std::min<int64_t>(TFakeClock::Ms(m_clock->Now()) - reportedAt, 30));
    m_engine->Stop();
}

// Lists are indexed off the caller's thread; whatever the timing, the last call decides.
TEST_F(ArtNetThreadTest, TheLastOfQuickSectionChangesDecidesTheOutput)
{
    struct TCase
    {
        const char* name;
        std::vector<int> values; // a SetSections with channel 1 at this value; -1 ResetOutput
        int expected;            // channel 1 once settled
    };
    const TCase cases[] = {
        {"two lists", {40, 50}, 50},
        {"a reset after a list", {40, -1}, 0},
        {"a list after a reset", {40, -1, 60}, 60},
    };
    Start(true);
    m_engine->SetPlaying(true);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const int value : c.values) {
            if (value < 0)
                m_engine->ResetOutput();
            else
                m_engine->SetSections({ConstantSection(1, 1, value, 0, 1000)});
        }
        ASSERT_TRUE(WaitFor([&] { return m_engine->SectionsReady(); }, 5000));
        m_engine->SetFilmTime(10);
        NextCycle();
        EXPECT_EQ(m_socket->Sent().back().Bytes[18], c.expected);
        const auto composer = m_engine->Composer();
        EXPECT_EQ(composer ? composer->Sections().size() : 0u, c.expected ? 1u : 0u);
    }
}

TEST_F(ArtNetThreadTest, OwnFramesHeardBackAreNotInput)
{
    Start(true);
    m_engine->SetPlaying(true);
    m_engine->SetSections({ConstantSection(5, 1, 200, 0, 1000)});
    ASSERT_TRUE(WaitFor([&] { return m_engine->SectionsReady(); }, 5000));
    NextCycle();
    const auto ours = m_socket->Sent().back().Bytes;
    ASSERT_EQ(ours[22], 200);
    // A marker on universe 9: once its trigger arrives, every datagram before it was handled.
    TDmxFrame high{};
    high[0] = 255;
    const auto markerHigh = BuildArtDmxFrame(9, high);
    const auto markerLow = BuildArtDmxFrame(9, TDmxFrame{});
    using TTriggers = std::vector<std::pair<int, int>>;

    m_socket->Push(ours, 0x7F000001, 6454); // our own frame, back through loopback
    m_socket->Push({markerHigh.begin(), markerHigh.end()});
    ASSERT_TRUE(PumpUntil([&] { return !m_receiver.Triggers.empty(); }));
    EXPECT_EQ(m_receiver.Triggers, (TTriggers{{9, 1}}));

    m_socket->Push(ours, 0x7F000001, 6455); // the same bytes from another program: input
    m_socket->Push(ours, 0x0A000009, 6454); // and from another machine: held, no new press
    m_socket->Push({markerLow.begin(), markerLow.end()});
    m_socket->Push({markerHigh.begin(), markerHigh.end()});
    ASSERT_TRUE(PumpUntil([&] { return m_receiver.Triggers.size() >= 3; }));
    EXPECT_EQ(m_receiver.Triggers, (TTriggers{{9, 1}, {0, 5}, {9, 1}}));
}

TEST_F(ArtNetThreadTest, StopReturnsWithAFrozenClockAndAPendingTrigger)
{
    Start(false);
    TDmxFrame high{};
    high[0] = 255;
    const auto frame = BuildArtDmxFrame(0, high);
    m_socket->Push({frame.begin(), frame.end()});
    // The trigger now waits for the main thread, which never processes events here. The
    // clock never moves either, so only the wake-ups can end the waits.
    m_engine->Stop();
    m_engine->Stop(); // idempotent
    PumpUntil([] { return false; }, std::chrono::milliseconds(50));
    EXPECT_TRUE(m_receiver.Triggers.empty()); // the dropped trigger is not reported later
    EXPECT_EQ(LogTexts(), (QStringList{"UDP port created: 6454", "Thread finished"}));
}

// Before the engine stops: Flush returns once what was set before it has gone out, here a
// disarmed show's zeros after its values. On the steady clock: the cycles must come by
// themselves while the caller waits.
TEST(ArtNetFlush, ReturnsOnceTheZerosOfADisarmedShowAreOut)
{
    TestApp();
    QTemporaryDir logDir;
    std::atomic<TFakeSocket*> socket = nullptr;
    TArtNetOptions options;
    options.Enabled = true;
    options.Interval = 10;
    options.Destination = "127.0.0.2";
    options.LogFileName = logDir.filePath("ArtNet_log.txt");
    options.SocketFactory = [&socket](uint16_t port, const QString&) {
        auto made = std::make_unique<TFakeSocket>(port);
        socket = made.get();
        return std::unique_ptr<IArtNetSocket>(std::move(made));
    };
    TArtNetThread engine(options);
    engine.SetSections({ConstantSection(10, 2, 0x1234, 0, 2000)});
    engine.SetFilmTime(500);
    engine.SetPlaying(true);
    const auto lastSent = [&socket] {
        const auto sent = socket ? socket.load()->Sent() : std::vector<TSentDatagram>{};
        return sent.empty() ? std::vector<uint8_t>{} : sent.back().Bytes;
    };
    ASSERT_TRUE(WaitFor([&] { return lastSent().size() > 27 && lastSent()[27] == 0x34; }, 5000));

    engine.SetPlaying(false);
    engine.Flush();
    const auto last = lastSent();
    EXPECT_TRUE(std::all_of(last.begin() + 18, last.end(), [](uint8_t v) { return v == 0; }));
}

// Frame k raises channel k of universe 3 alone: one trigger per frame.
std::vector<uint8_t> RaiseOnly(int channel)
{
    TDmxFrame channels{};
    channels[channel - 1] = 255;
    const auto frame = BuildArtDmxFrame(3, channels);
    return {frame.begin(), frame.end()};
}

TEST_F(ArtNetThreadTest, BusyMainThreadLosesTheOldestTriggersCountedAndLoggedOnce)
{
    m_triggerCapacity = 4;
    Start(false);
    for (int channel = 1; channel <= 10; ++channel)
        m_socket->Push(RaiseOnly(channel));
    // The main thread processes no events meanwhile; reception goes on without it.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (m_engine->LostTriggers() < 6 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(m_engine->LostTriggers(), 6u);
    ASSERT_TRUE(PumpUntil([&] { return m_receiver.Triggers.size() >= 4; }));
    using TTriggers = std::vector<std::pair<int, int>>;
    EXPECT_EQ(m_receiver.Triggers, (TTriggers{{3, 7}, {3, 8}, {3, 9}, {3, 10}}));

    m_socket->Push(RaiseOnly(20)); // the first trigger after the stall
    m_socket->Push(RaiseOnly(21));
    ASSERT_TRUE(PumpUntil([&] { return m_receiver.Triggers.size() >= 6; }));
    EXPECT_EQ(m_receiver.Triggers.back(), (std::pair{3, 21}));
    m_engine->Stop();
    EXPECT_EQ(LogTexts(),
              (QStringList{"UDP port created: 6454", "Triggers lost, the main thread was busy: 6",
                           "Thread finished"}));
}

TEST_F(ArtNetThreadTest, SendFailuresAreLoggedOnceAndOutputResumes)
{
    Start(false);
    m_socket->FailSends = true;
    m_engine->SetEnabled(true);
    ASSERT_TRUE(m_clock->WaitForWaits(2));
    NextCycle();
    NextCycle();
    EXPECT_TRUE(m_socket->Sent().empty());
    EXPECT_EQ(m_engine->FailedSends(), 3u); // the frame of each cycle since enabling
    EXPECT_EQ(m_engine->LastSendFailure(), "network is unreachable");
    TDmxOutputState state = m_engine->OutputState();
    EXPECT_TRUE(state.Enabled && state.Failing);
    EXPECT_EQ(state.Reason, "network is unreachable");
    m_socket->FailSends = false;
    NextCycle();
    EXPECT_EQ(m_socket->Sent().size(), 1u); // the frame counts as new: four sends follow
    EXPECT_FALSE(m_engine->OutputState().Failing);
    for (int i = 0; i < 3; ++i)
        NextCycle();
    EXPECT_EQ(m_socket->Sent().size(), 4u);
    m_engine->Stop();
    EXPECT_EQ(LogTexts(), (QStringList{"UDP port created: 6454",
                                       "Art-Net thread exception: network is unreachable",
                                       "Art-Net output sending again", "Thread finished"}));
}

TEST_F(ArtNetThreadTest, FailedWaitForDatagramsIsLoggedAndOutputGoesOn)
{
    Start(true, 100);
    m_socket->FailWaiting();
    const QString failure = "UDP receive exception: wait for datagrams: Invalid argument";
    ASSERT_TRUE(WaitFor([&] { return LogTexts().contains(failure); }, 5000));
    const size_t sent = m_socket->Sent().size();
    for (int i = 0; i < 12; ++i)
        NextCycle(); // past the once-a-second repeat
    EXPECT_GT(m_socket->Sent().size(), sent);
    m_engine->Stop();
    EXPECT_EQ(LogTexts(), (QStringList{"UDP port created: 6454", failure, "Thread finished"}));
}

TEST_F(ArtNetThreadTest, PortThatCannotBeOpenedIsLoggedAndRetried)
{
    int attempts = 0;
    Start(true, 100, [&](uint16_t port, const QString&) -> std::unique_ptr<IArtNetSocket> {
        if (++attempts < 3)
            throw std::runtime_error("bind 0.0.0.0:6454: Address already in use");
        auto socket = std::make_unique<TFakeSocket>(port);
        m_socket = socket.get();
        return socket;
    });
    for (int i = 0; i < 20 && !m_socket; ++i)
        NextCycle(); // retried once a second
    ASSERT_NE(m_socket, nullptr);
    NextCycle();
    EXPECT_FALSE(m_socket->Sent().empty());
    m_engine->Stop();
    EXPECT_EQ(attempts, 3);
    EXPECT_EQ(LogTexts(),
              (QStringList{"UDP port created: 6454",
                           "UDP port create exception: bind 0.0.0.0:6454: Address already in use",
                           "Art-Net thread exception: UDP port not open", "UDP port created: 6454",
                           "Art-Net output sending again", "Thread finished"}));
}

} // namespace
