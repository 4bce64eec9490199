// LTC made by libltc's encoder in the test, decoded back: every rate at both sample rates,
// fed in any chunks, and what is no timecode at all.

#include "timecode/LtcDecoder.h"
#include "support/LtcSignal.h"

#include "TimecodePrint.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using enum TTimecodeType;

std::vector<TLtcFrame> FeedInChunks(TLtcDecoder& decoder, const std::vector<int16_t>& samples,
                                    size_t chunk)
{
    std::vector<TLtcFrame> frames;
    for (size_t at = 0; at < samples.size(); at += chunk) {
        const size_t n = std::min(chunk, samples.size() - at);
        for (const TLtcFrame& f : decoder.Feed(std::span(samples).subspan(at, n)))
            frames.push_back(f);
    }
    return frames;
}

// Every frame comes back in order, of the right rate, beginning where the encoder put it: to
// two samples, or to one bit (an 80th of the frame) for the first, which the decoder reads
// before it has measured the signal.
TEST(LtcDecoder, DecodesWhatTheEncoderMadeAtEveryRate)
{
    struct TCase
    {
        TTimecode first;
        int sampleRate;
    };
    const std::vector<TCase> cases = {
        {{1, 2, 3, 4, Film}, 48000},       {{1, 2, 3, 4, Film}, 44100},
        {{10, 0, 59, 0, Ebu}, 48000},      {{23, 59, 59, 0, Ebu}, 44100},
        {{0, 0, 59, 0, DropFrame}, 48000}, {{0, 9, 59, 10, DropFrame}, 44100},
        {{0, 0, 59, 0, Smpte}, 48000},     {{12, 34, 56, 0, Smpte}, 44100},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(Shown(c.first) + " at " + std::to_string(c.sampleRate));
        const int count = 2 * TimecodeFramesPerSecond(c.first.Type);
        const TLtcSignal signal = EncodeLtc(c.first, count, c.sampleRate);
        TLtcDecoder decoder(c.sampleRate);
        const std::vector<TLtcFrame> frames = decoder.Feed(signal.Samples);
        ASSERT_GE(frames.size(), size_t(count - 2));
        EXPECT_EQ(decoder.SamplesFed(), int64_t(signal.Samples.size()));
        EXPECT_EQ(decoder.Refused(), 0);
        TTimecode expected = c.first;
        size_t index = 0;
        while (expected != frames.front().Timecode && index < size_t(count)) {
            expected = NextTimecodeFrame(expected);
            ++index;
        }
        const int64_t bit = c.sampleRate / TimecodeFramesPerSecond(c.first.Type) / 80;
        for (const TLtcFrame& f : frames) {
            EXPECT_EQ(f.Timecode, expected) << "frame " << index;
            EXPECT_LE(std::abs(f.SampleStart - signal.FrameStarts[index]),
                      &f == &frames.front() ? bit : 2)
                << "frame " << index << " at " << f.SampleStart;
            expected = NextTimecodeFrame(expected);
            ++index;
        }
    }
}

TEST(LtcDecoder, ChunksOfAnySizeGiveTheSameFrames)
{
    const TLtcSignal signal = EncodeLtc({2, 0, 0, 0, Ebu}, 50, 48000);
    TLtcDecoder whole(48000);
    const std::vector<TLtcFrame> expected = whole.Feed(signal.Samples);
    for (const size_t chunk : {size_t(1), size_t(7), size_t(1920), size_t(10000)}) {
        TLtcDecoder decoder(48000);
        const std::vector<TLtcFrame> frames = FeedInChunks(decoder, signal.Samples, chunk);
        ASSERT_EQ(frames.size(), expected.size()) << chunk;
        for (size_t i = 0; i < frames.size(); ++i) {
            EXPECT_EQ(frames[i].Timecode, expected[i].Timecode) << chunk;
            // The first frame's start is an estimate that depends on the first chunk.
            if (i > 0) {
                EXPECT_EQ(frames[i].SampleStart, expected[i].SampleStart) << chunk;
            }
        }
    }
}

TEST(LtcDecoder, SilenceAndNoiseGiveNoTimecode)
{
    TLtcDecoder decoder(48000);
    EXPECT_TRUE(decoder.Feed(std::vector<int16_t>(48000, 0)).empty());
    std::vector<int16_t> noise(96000);
    uint32_t state = 12345;
    for (int16_t& s : noise) {
        state = state * 1664525u + 1013904223u;
        s = static_cast<int16_t>(state >> 16);
    }
    EXPECT_TRUE(decoder.Feed(noise).empty());
    EXPECT_EQ(decoder.SamplesFed(), 48000 + 96000);
}

TEST(LtcDecoder, ReversedTapeIsRefused)
{
    TLtcSignal signal = EncodeLtc({1, 0, 0, 0, Ebu}, 25, 48000);
    std::reverse(signal.Samples.begin(), signal.Samples.end());
    TLtcDecoder decoder(48000);
    EXPECT_TRUE(decoder.Feed(signal.Samples).empty());
    EXPECT_GT(decoder.Refused(), 20);
}

} // namespace
