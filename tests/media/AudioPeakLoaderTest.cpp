// Decoding a film's sound into peaks with FFmpeg and keeping them: a WAV film written here
// with known samples (silence with a loud burst), decoded in one pass and in stretches side
// by side, then the peak file's life: made beside the film, read back, made anew when the
// film changes or the file is damaged.
#include "media/AudioPeakLoader.h"
#include "media/PeakFile.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr int kRate = 8000;

template <typename T> void Put(QByteArray& out, T value)
{
    const T little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&little), sizeof(T));
}

// Stereo 16-bit PCM; a full-scale burst from burstMs for 100 ms, a faint tone elsewhere (the
// mono mix adds the two channels at -3 dB: the tone peaks near 9 of 127).
void WriteWav(const QString& name, int seconds, int burstMs)
{
    const uint32_t frames = static_cast<uint32_t>(seconds) * kRate;
    QByteArray data;
    data.reserve(static_cast<qsizetype>(frames) * 4);
    for (uint32_t i = 0; i < frames; ++i) {
        const int64_t ms = int64_t(i) * 1000 / kRate;
        const bool burst = ms >= burstMs && ms < burstMs + 100;
        const double v = (burst ? 0.99 : 0.05) * std::sin(i * 0.7);
        const auto s = static_cast<int16_t>(std::lround(v * 32767));
        Put<int16_t>(data, s);
        Put<int16_t>(data, s);
    }
    QByteArray wav = "RIFF";
    Put<uint32_t>(wav, 36 + static_cast<uint32_t>(data.size()));
    wav += "WAVEfmt ";
    Put<uint32_t>(wav, 16);
    Put<uint16_t>(wav, 1);
    Put<uint16_t>(wav, 2);
    Put<uint32_t>(wav, kRate);
    Put<uint32_t>(wav, kRate * 4);
    Put<uint16_t>(wav, 4);
    Put<uint16_t>(wav, 16);
    wav += "data";
    Put<uint32_t>(wav, static_cast<uint32_t>(data.size()));
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(wav + data);
}

TAudioPeaks Decode(const QString& film, int threads)
{
    TPeakDecodeProgress progress;
    TPeakDecoded decoded = DecodeAudioPeaks(film, progress, threads);
    EXPECT_EQ(decoded.Result, TPeakDecodeResult::Ok);
    EXPECT_EQ(progress.DoneSamples.load(), progress.TotalSamples.load());
    return std::move(decoded.Peaks);
}

// Waits for the loader's own end; the worker always finishes.
TPeakLoadState Finish(const TAudioPeakLoader& loader)
{
    while (loader.State() == TPeakLoadState::Working)
        std::this_thread::yield();
    return loader.State();
}

} // namespace

TEST(AudioPeakDecoder, TheBurstStandsOutOfTheQuietTone)
{
    QTemporaryDir dir;
    const QString film = dir.filePath(QStringLiteral("film.wav"));
    WriteWav(film, 4, 2000);
    const TAudioPeaks peaks = Decode(film, 1);
    EXPECT_EQ(peaks.SampleRate(), kRate);
    EXPECT_EQ(peaks.DurationMs(), 4000);
    EXPECT_GE(peaks.Over(2000, 2100).Max, 120);
    EXPECT_LE(peaks.Over(2000, 2100).Min, -120);
    EXPECT_LE(peaks.Over(0, 1990).Max, 12);
    EXPECT_LE(peaks.Over(2110, 4000).Max, 12);
}

TEST(AudioPeakDecoder, StretchesSideBySideGiveTheSamePeaksAsOnePass)
{
    QTemporaryDir dir;
    const QString film = dir.filePath(QStringLiteral("long.wav"));
    WriteWav(film, 250, 120'000); // four stretches of at least a minute
    const TAudioPeaks one = Decode(film, 1);
    const TAudioPeaks four = Decode(film, 4);
    ASSERT_EQ(one.Base().size(), four.Base().size());
    EXPECT_TRUE(one.Base() == four.Base());
    EXPECT_GE(four.Over(120'000, 120'100).Max, 120);
}

TEST(AudioPeakDecoder, NoFileNoAudioAndNotAFilm)
{
    QTemporaryDir dir;
    TPeakDecodeProgress progress;
    EXPECT_EQ(DecodeAudioPeaks(dir.filePath(QStringLiteral("none.wav")), progress, 1).Result,
              TPeakDecodeResult::NoFile);
    const QString text = dir.filePath(QStringLiteral("notes.wav"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a film at all");
    file.close();
    EXPECT_EQ(DecodeAudioPeaks(text, progress, 1).Result, TPeakDecodeResult::Failed);
}

TEST(AudioPeakLoader, KeepsThePeaksBesideTheFilmAndRemakesThemWhenNeeded)
{
    QTemporaryDir dir, cache;
    const QString film = dir.filePath(QStringLiteral("film.wav"));
    WriteWav(film, 3, 1000);
    const QString beside = PeakFileBeside(film);
    {
        TAudioPeakLoader loader(film, cache.path(), 2);
        ASSERT_EQ(Finish(loader), TPeakLoadState::Ready);
        EXPECT_EQ(loader.PeakFile(), beside);
        EXPECT_GE(loader.Peaks()->Over(1000, 1100).Max, 120);
    }
    const QByteArray made = [&] {
        QFile f(beside);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_FALSE(made.isEmpty());

    // A damaged file (cut short) is made anew, whole.
    QFile::resize(beside, made.size() / 2);
    {
        TAudioPeakLoader loader(film, cache.path(), 2);
        ASSERT_EQ(Finish(loader), TPeakLoadState::Ready);
        EXPECT_EQ(QFileInfo(beside).size(), made.size());
    }
    // A changed film: the burst moved, the old peaks are stale.
    WriteWav(film, 3, 2000);
    QFile touched(film);
    ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
    touched.setFileTime(QDateTime::currentDateTime().addSecs(10), QFileDevice::FileModificationTime);
    touched.close();
    {
        TAudioPeakLoader loader(film, cache.path(), 2);
        ASSERT_EQ(Finish(loader), TPeakLoadState::Ready);
        EXPECT_LE(loader.Peaks()->Over(1000, 1100).Max, 12);
        EXPECT_GE(loader.Peaks()->Over(2000, 2100).Max, 120);
    }
}

TEST(AudioPeakLoader, ReadsACachedFileAndReportsAMissingFilm)
{
    QTemporaryDir dir, cache;
    const QString film = dir.filePath(QStringLiteral("film.wav"));
    WriteWav(film, 2, 500);
    const TAudioPeaks peaks = Decode(film, 1);
    const QString cached = PeakFileInCache(film, cache.path());
    ASSERT_TRUE(WritePeakFile(cached, peaks, *StampOfFilm(film)));
    TAudioPeakLoader loader(film, cache.path(), 1);
    ASSERT_EQ(Finish(loader), TPeakLoadState::Ready);
    EXPECT_EQ(loader.PeakFile(), cached);

    TAudioPeakLoader missing(dir.filePath(QStringLiteral("gone.mp4")), cache.path(), 1);
    EXPECT_EQ(Finish(missing), TPeakLoadState::NoFile);
}

TEST(AudioPeakLoader, GoingAwayWhileDecodingStopsTheWork)
{
    QTemporaryDir dir, cache;
    const QString film = dir.filePath(QStringLiteral("long.wav"));
    WriteWav(film, 200, 1000);
    {
        TAudioPeakLoader loader(film, cache.path(), 2);
    } // cancels and joins
    EXPECT_FALSE(QFileInfo::exists(PeakFileBeside(film)));
}
