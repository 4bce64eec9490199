// The hand-over from a source's thread to the show: the bounded queue, ArtTimeCode datagrams
// as the receiver hands them over, and LTC read from a WAV file at its own pace.

#include "TimecodePrint.h"
#include "support/FileWriting.h"
#include "support/LtcSignal.h"
#include "timecode/ArtNetTimecodeSource.h"
#include "timecode/LtcFileSource.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace std::chrono_literals;
using TClock = std::chrono::steady_clock;

TTimedTimecode Value(int frames)
{
    return {{*TimecodeFromFrameNumber(frames, TTimecodeType::Ebu), "A"}, TClock::time_point{}};
}

TEST(TimecodeQueue, FullQueueDropsTheOldestAndCountsThem)
{
    TTimecodeQueue queue(3);
    for (int i = 0; i < 5; ++i)
        queue.Push(Value(i));
    std::vector<TTimedTimecode> taken = queue.TakeAll();
    ASSERT_EQ(taken.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(taken[i].Arrival.Timecode, Value(i + 2).Arrival.Timecode) << i;
    EXPECT_EQ(queue.TakeLost(), 2u);
    EXPECT_EQ(queue.TakeLost(), 0u);
    // Emptied, it keeps order again from the start.
    queue.Push(Value(9));
    taken = queue.TakeAll();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].Arrival.Timecode, Value(9).Arrival.Timecode);
    EXPECT_TRUE(queue.TakeAll().empty());
}

TEST(TimecodeQueue, APusherAndATakerLoseNothingThatFits)
{
    TTimecodeQueue queue(10'000);
    std::thread pusher([&] {
        for (int i = 0; i < 5000; ++i)
            queue.Push(Value(i));
    });
    std::vector<TTimedTimecode> all;
    while (all.size() < 5000) {
        std::vector<TTimedTimecode> taken = queue.TakeAll();
        all.insert(all.end(), taken.begin(), taken.end());
    }
    pusher.join();
    for (int i = 0; i < 5000; ++i)
        ASSERT_EQ(all[i].Arrival.Timecode, Value(i).Arrival.Timecode) << i;
    EXPECT_EQ(queue.TakeLost(), 0u);
}

TEST(ArtNetTimecodeSource, TakesArtTimeCodeIgnoresOthersCountsRefused)
{
    TArtNetTimecodeSource source;
    const TTimecode code{10, 0, 0, 5, TTimecodeType::Film};
    const TArtTimeCodeBytes packet = BuildArtTimeCode(code, 3);
    TArtTimeCodeBytes badType = packet;
    badType[18] = 4;
    const uint8_t artDmx[] = {'A', 'r', 't', '-', 'N', 'e', 't', 0, 0x00, 0x50, 0, 14};
    const TClock::time_point at = TClock::time_point{} + 5s;

    source.Datagram(packet, "127.0.0.5:6454", at);
    source.Datagram(artDmx, "127.0.0.5:6454", at);
    source.Datagram(badType, "127.0.0.5:6454", at);
    source.Datagram(std::span(packet).first(12), "127.0.0.5:6454", at);

    const std::vector<TTimedTimecode> taken = source.TakeTimecode();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].Arrival.Timecode, code);
    EXPECT_EQ(taken[0].Arrival.Source, "127.0.0.5:6454 stream 3");
    EXPECT_EQ(taken[0].At, at);
    EXPECT_EQ(source.Refused(), 2u);
    EXPECT_EQ(source.Description(), "artnet");
}

// Each frame comes with the time its first sample played, as far apart as the file holds them.
TEST(LtcFileSource, HandsOverTheFileAtItsOwnPace)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ltc.wav");
    const TTimecode first{10, 0, 0, 0, TTimecodeType::Ebu};
    const TLtcSignal ltc = EncodeLtc(first, 13, 48000);
    WriteFile(path, WavBytes({}, InterleavedSamples({ltc.Samples})));

    QString error;
    const TClock::time_point opened = TClock::now();
    const std::unique_ptr<TLtcFileSource> source = TLtcFileSource::Open(path, error);
    ASSERT_TRUE(source) << error.toStdString();
    EXPECT_EQ(source->Description(), "ltc-file:" + path);
    while (!source->Finished())
        std::this_thread::sleep_for(5ms); // waits for the end of the file's 520 ms
    const std::vector<TTimedTimecode> all = source->TakeTimecode();
    // The last frame stays unread: it completes at an edge after it.
    ASSERT_EQ(all.size(), 12u);
    // The file's clock starts when its thread does, however late a busy machine starts it:
    // never before the opening, and from there each frame is stamped where the file has it.
    const auto micros = [](TClock::duration d) {
        return double(std::chrono::duration_cast<std::chrono::microseconds>(d).count());
    };
    EXPECT_GE(micros(all[0].At - opened), ltc.FrameStarts[0] * 1e6 / 48000);
    TTimecode expected = first;
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].Arrival.Timecode, expected) << i;
        EXPECT_EQ(all[i].Arrival.Source, "ltc");
        EXPECT_NEAR(micros(all[i].At - all[0].At),
                    double(ltc.FrameStarts[i] - ltc.FrameStarts[0]) * 1e6 / 48000, 1)
            << i;
        expected = NextTimecodeFrame(expected);
    }
    EXPECT_EQ(source->TakeLost(), 0u);
}

TEST(LtcFileSource, RefusesAnUnreadableFileAndStopsMidFile)
{
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(TLtcFileSource::Open(dir.filePath("none.wav"), error));
    EXPECT_TRUE(error.startsWith(dir.filePath("none.wav") + ": ")) << error.toStdString();

    // An hour of file: destroying the source must not wait for its end.
    const QString path = dir.filePath("long.wav");
    WriteFile(path, WavBytes({}, QByteArray(48000 * 2, '\0')));
    QByteArray header = ReadFile(path).left(44);
    const uint32_t hour = 48000u * 2 * 3600;
    for (int i = 0; i < 4; ++i)
        header[40 + i] =
            char(hour >> (8 * i)); // a data chunk longer than the file: read as far as it goes
    WriteFile(path, header + QByteArray(48000 * 2 * 10, '\0'));
    std::unique_ptr<TLtcFileSource> source = TLtcFileSource::Open(path, error);
    ASSERT_TRUE(source) << error.toStdString();
    source.reset();
}

} // namespace
