// Timecode out on its own thread, into a recording socket: frames follow the film's reported
// time with TimecodeStart added, one packet per frame to each destination, none once paused.

#include "timecode/TimecodeOut.h"
#include "TimecodePrint.h"
#include "timecode/ArtTimeCodePacket.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;

struct TSent
{
    TTimecode Timecode;
    uint32_t Address;
    uint16_t Port;
};

class TRecordingSocket final : public IArtNetSocket
{
public:
    explicit TRecordingSocket(std::shared_ptr<std::vector<TSent>> sent, std::mutex& lock)
        : m_sent(std::move(sent)), m_lock(lock)
    {
    }
    uint16_t LocalPort() const override { return 40000; }
    void SendTo(std::span<const uint8_t>, const QString&, uint16_t) override {}
    void SendToAddress(std::span<const uint8_t> bytes, uint32_t address, uint16_t port) override
    {
        const TArtTimeCodeRead read = ReadArtTimeCode(bytes);
        ASSERT_TRUE(read.Packet);
        std::lock_guard guard(m_lock);
        m_sent->push_back({read.Packet->Timecode, address, port});
    }
    bool Receive(TUdpDatagram&) override { return false; }
    void Shutdown() override {}
    bool IsLocalAddress(uint32_t) override { return false; }

private:
    std::shared_ptr<std::vector<TSent>> m_sent;
    std::mutex& m_lock;
};

class TimecodeOutTest : public ::testing::Test
{
protected:
    std::unique_ptr<TTimecodeOut> Make(TTimecodeType type, int64_t startMs)
    {
        TTimecodeOutOptions options;
        options.Destinations = {"127.0.0.2", "127.0.0.3"};
        options.Port = 7000;
        options.Type = type;
        options.TimecodeStartMs = startMs;
        options.OpenSocket = [this] {
            return std::unique_ptr<IArtNetSocket>(new TRecordingSocket(m_sent, m_lock));
        };
        return std::make_unique<TTimecodeOut>(std::move(options));
    }

    // Plays the film from filmTime on as a player reports it, until count packets are out.
    bool PlayUntil(TTimecodeOut& out, int64_t filmTime, size_t count)
    {
        const auto start = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - start < 10s) {
            out.SetFilmTime(filmTime + (std::chrono::steady_clock::now() - start) / 1ms);
            if (Sent().size() >= count)
                return true;
            std::this_thread::sleep_for(5ms); // the player's pace of reports, not a wait
        }
        return false;
    }

    // How far b is after a on the day's clock, in ms (a frame's length when b follows a).
    static int64_t after(const TTimecode& a, const TTimecode& b)
    {
        const int64_t day = TimecodeDayMs(a.Type);
        return ((TimecodeToMilliseconds(b) - TimecodeToMilliseconds(a)) % day + day) % day;
    }

    std::vector<TSent> Sent()
    {
        std::lock_guard guard(m_lock);
        return *m_sent;
    }

    std::mutex m_lock;
    std::shared_ptr<std::vector<TSent>> m_sent = std::make_shared<std::vector<TSent>>();
};

TEST_F(TimecodeOutTest, FramesFollowTheFilmAcrossMidnightToEachDestination)
{
    // 23:59:59:27 at 29.97 drop-frame; the film at 0 runs into the next day.
    const TTimecode start{23, 59, 59, 27, TTimecodeType::DropFrame};
    const auto out = Make(TTimecodeType::DropFrame, TimecodeToMilliseconds(start));
    out->SetRunning(true);
    ASSERT_TRUE(PlayUntil(*out, 0, 24));
    const std::vector<TSent> sent = Sent();
    // Each frame as it begins: on an idle machine every one in turn; a sending thread woken
    // late sends the frame of its moment, so a busy machine may skip some, never go back.
    EXPECT_LT(after(start, sent[0].Timecode), 500) << Shown(sent[0].Timecode);
    bool pastMidnight = false;
    for (size_t i = 0; i + 1 < sent.size(); i += 2) {
        EXPECT_EQ(sent[i].Address, 0x7F000002u);
        EXPECT_EQ(sent[i + 1].Address, 0x7F000003u);
        EXPECT_EQ(sent[i].Port, 7000);
        EXPECT_EQ(sent[i + 1].Timecode, sent[i].Timecode) << "each destination gets the frame";
        if (i >= 2) {
            const int64_t step = after(sent[i - 2].Timecode, sent[i].Timecode);
            EXPECT_GT(step, 0) << i;
            EXPECT_LT(step, 500) << i;
            pastMidnight |= sent[i - 2].Timecode.Hours == 23 && sent[i].Timecode.Hours == 0;
        }
    }
    EXPECT_TRUE(pastMidnight);
}

TEST_F(TimecodeOutTest, NothingBeforeTheFilmPlaysAndNothingOncePaused)
{
    const auto out = Make(TTimecodeType::Ebu, 0);
    out->SetFilmTime(1000); // opened, not playing
    out->SetRunning(true);
    ASSERT_TRUE(PlayUntil(*out, 1000, 2));
    EXPECT_EQ(Sent()[0].Timecode, (TTimecode{0, 0, 1, 0, TTimecodeType::Ebu}));
    out->SetRunning(false);
    const size_t paused = Sent().size();
    // Reports of a paused film (a seek) send nothing; running again sends where it stands.
    // One frame may have been on its way to both destinations as the pause came.
    out->SetFilmTime(5000);
    out->SetRunning(true);
    ASSERT_TRUE(PlayUntil(*out, 5000, paused + 4));
    const std::vector<TSent> sent = Sent();
    auto resumed = std::find_if(sent.begin() + std::ptrdiff_t(paused), sent.end(),
                                [](const TSent& s) { return s.Timecode.Seconds >= 5; });
    ASSERT_NE(resumed, sent.end());
    EXPECT_LE(resumed - sent.begin(), std::ptrdiff_t(paused + 2));
    // Where it stands: 00:00:05:00, or a frame on if the thread woke late.
    EXPECT_LT(after(TTimecode{0, 0, 5, 0, TTimecodeType::Ebu}, resumed->Timecode), 500)
        << Shown(resumed->Timecode);
    EXPECT_EQ(out->Failed(), 0u);
}

} // namespace
