// Decoding a film's sound into peaks with FFmpeg and keeping them: a WAV film written by the
// test with known samples (a faint tone with a loud burst), decoded on one thread and by
// decoders side by side, then the peak file's life: made beside the film, read back, made anew when
// the film changes or the file is damaged.
#include "support/TestWav.h"

#include "media/AudioPeakLoader.h"
#include "media/PeakFile.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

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
    WriteTestWav(film, 4, 2000);
    const TAudioPeaks peaks = Decode(film, 1);
    EXPECT_EQ(peaks.SampleRate(), kTestWavRate);
    EXPECT_EQ(peaks.DurationMs(), 4000);
    EXPECT_GE(peaks.Over(2000, 2100).Max, 120);
    EXPECT_LE(peaks.Over(2000, 2100).Min, -120);
    EXPECT_LE(peaks.Over(0, 1990).Max, 12);
    EXPECT_LE(peaks.Over(2110, 4000).Max, 12);
}

TEST(AudioPeakDecoder, DecodersSideBySideGiveTheSamePeaksAsOne)
{
    QTemporaryDir dir;
    const QString film = dir.filePath(QStringLiteral("long.wav"));
    WriteTestWav(film, 250, 120'000); // 25 chunks over four decoders
    const TAudioPeaks one = Decode(film, 1);
    const TAudioPeaks four = Decode(film, 4);
    ASSERT_EQ(one.Base().size(), four.Base().size());
    EXPECT_TRUE(one.Base() == four.Base());
    EXPECT_GE(four.Over(120'000, 120'100).Max, 120);
}

// ffmpeg's AAC in MP4 starts with a frame of priming samples that the file's edit list cuts
// off: the burst stays at its time, not a frame (21 ms) late. The last frame is kept whole.
TEST(AudioPeakDecoder, AnMp4EditListKeepsTheSoundInPlace)
{
    QTemporaryDir dir;
    const QString wav = dir.filePath(QStringLiteral("film.wav"));
    const QString film = dir.filePath(QStringLiteral("film.m4a"));
    WriteTestWav(wav, 4, 2000);
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), {"-nostdin", "-v", "error", "-i", wav, "-ar", "48000",
                                            "-c:a", "aac", "-b:a", "128k", film});
    ASSERT_TRUE(ffmpeg.waitForFinished(60000));
    ASSERT_EQ(ffmpeg.exitCode(), 0) << ffmpeg.readAllStandardError().toStdString();
    for (int threads : {1, 3}) {
        TPeakDecodeProgress progress;
        const TPeakDecoded decoded = DecodeAudioPeaks(film, progress, threads);
        ASSERT_EQ(decoded.Result, TPeakDecodeResult::Ok);
        const TAudioPeaks& peaks = decoded.Peaks;
        EXPECT_EQ(peaks.SampleRate(), 48000);
        EXPECT_NEAR(double(peaks.DurationMs()), 4000, 25) << threads;
        EXPECT_GE(peaks.Over(2000, 2010).Max, 100) << threads;
        EXPECT_LE(peaks.Over(0, 1990).Max, 20) << threads;
        EXPECT_LE(peaks.Over(2110, 4000).Max, 20) << threads;
    }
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
    WriteTestWav(film, 3, 1000);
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
    WriteTestWav(film, 3, 2000);
    QFile touched(film);
    ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
    touched.setFileTime(QDateTime::currentDateTime().addSecs(10),
                        QFileDevice::FileModificationTime);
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
    WriteTestWav(film, 2, 500);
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
    WriteTestWav(film, 200, 1000);
    {
        TAudioPeakLoader loader(film, cache.path(), 2);
    } // cancels and joins
    EXPECT_FALSE(QFileInfo::exists(PeakFileBeside(film)));
}
