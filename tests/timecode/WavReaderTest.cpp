// WAV files for `--ltc-file`: what is read, from which channel, and what is refused.

#include "timecode/WavReader.h"
#include "support/FileWriting.h"
#include "support/LtcSignal.h"
#include "timecode/LtcDecoder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class WavReaderTest : public ::testing::Test
{
protected:
    QString Write(const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("f%1.wav").arg(++m_files));
        WriteFile(path, bytes);
        return path;
    }

    QTemporaryDir m_dir;
    int m_files = 0;
};

TEST_F(WavReaderTest, StereoLtcOnTheRightChannelDecodes)
{
    const TLtcSignal ltc = EncodeLtc({9, 59, 58, 0, TTimecodeType::Ebu}, 50, 44100);
    const std::vector<int16_t> silence(ltc.Samples.size(), 0);
    TWavReader wav(Write(WavBytes({.Channels = 2, .SampleRate = 44100},
                                  InterleavedSamples({silence, ltc.Samples}))));
    ASSERT_TRUE(wav.ok()) << wav.error().toStdString();
    EXPECT_EQ(wav.SampleRate(), 44100);
    EXPECT_EQ(wav.Channels(), 2);
    EXPECT_EQ(wav.FrameCount(), int64_t(ltc.Samples.size()));
    // Read in pieces, as the command does.
    std::vector<int16_t> right;
    for (std::vector<int16_t> piece; !(piece = wav.Read(1, 1000)).empty();)
        right.insert(right.end(), piece.begin(), piece.end());
    EXPECT_EQ(right, ltc.Samples);
    TLtcDecoder decoder(wav.SampleRate());
    const std::vector<TLtcFrame> frames = decoder.Feed(right);
    ASSERT_GE(frames.size(), 48u);
    EXPECT_EQ(frames[25].Timecode, (TTimecode{9, 59, 59, 0, TTimecodeType::Ebu}));
}

TEST_F(WavReaderTest, ChannelsApartAndOtherChunksSkipped)
{
    // A LIST chunk of an odd size (padded) before the format, as editors write them.
    const QByteArray list = QByteArray("LIST\x03\x00\x00\x00"
                                       "abc\x00",
                                       12);
    TWavReader wav(
        Write(WavBytes({.Channels = 2}, InterleavedSamples({{1, 2, 3}, {-1, -2, -3}}), list)));
    ASSERT_TRUE(wav.ok()) << wav.error().toStdString();
    EXPECT_EQ(wav.Read(0, 2), (std::vector<int16_t>{1, 2}));
    EXPECT_EQ(wav.Read(1, 5), (std::vector<int16_t>{-3}));
    EXPECT_TRUE(wav.Read(0, 5).empty());
    EXPECT_TRUE(wav.Read(2, 5).empty());
}

TEST_F(WavReaderTest, DataBeyondTheFileIsReadAsFarAsItGoes)
{
    QByteArray bytes = WavBytes({}, InterleavedSamples({{5, 6, 7, 8}}));
    bytes[bytes.size() - 12] = '\xFF', bytes[bytes.size() - 11] = '\xFF'; // data size 0xFFFF0008
    bytes[bytes.size() - 10] = '\xFF', bytes[bytes.size() - 9] = '\xFF';
    bytes.chop(1); // and the last sample cut in half
    TWavReader wav(Write(bytes));
    ASSERT_TRUE(wav.ok()) << wav.error().toStdString();
    EXPECT_EQ(wav.FrameCount(), 3);
    EXPECT_EQ(wav.Read(0, 10), (std::vector<int16_t>{5, 6, 7}));
}

TEST_F(WavReaderTest, WhatIsNotSixteenBitMonoOrStereoAtTheTwoRatesIsRefused)
{
    const QByteArray data = InterleavedSamples({{0, 0}});
    struct TCase
    {
        QByteArray bytes;
        const char* error;
    };
    const std::vector<TCase> cases = {
        {QByteArray(), "not a WAV file"},
        {"RIFF\x04\x00\x00\x00WAVX", "not a WAV file"},
        {WavBytes({}, data).left(12), "no format chunk"},
        {WavBytes({}, data).left(36), "no data chunk"},
        {WavBytes({.Format = 3}, data), "not 16-bit PCM"},
        {WavBytes({.Bits = 8}, data), "not 16-bit PCM"},
        {WavBytes({.Bits = 24}, data), "not 16-bit PCM"},
        {WavBytes({.Channels = 3}, data), "3 channels, not mono or stereo"},
        {WavBytes({.Channels = 0}, data), "0 channels, not mono or stereo"},
        {WavBytes({.SampleRate = 22050}, data), "22050 Hz, not 44100 or 48000"},
        {WavBytes({.BlockAlign = 3}, data), "a block size that does not fit 16-bit samples"},
        {WavBytes({}, data).left(30), "a format chunk cut short"},
        {WavBytes({}, data, QByteArray("junk\x40\x00\x00\x00", 8)), "a chunk cut short"},
    };
    for (const TCase& c : cases) {
        const TWavReader wav(Write(c.bytes));
        EXPECT_EQ(wav.error().toStdString(), c.error);
    }
    const TWavReader missing(m_dir.filePath("none.wav"));
    EXPECT_FALSE(missing.ok());
}

} // namespace
