/*
 * Gets a film's peaks on a thread of its own, from a saved peak file if one reads well, else by
 * decoding the film and saving the result. The constructor starts run, which ends in one call of
 * finish; State, Peaks and PeakFile read the outcome under the same mutex. Progress takes no lock,
 * as its counters are atomics.
 */
#include "media/AudioPeakLoader.h"

#include "media/PeakFile.h"

#include <QDir>
#include <QFileInfo>

TAudioPeakLoader::TAudioPeakLoader(const QString& film, const QString& cacheFolder, int threads)
    : m_film(film), m_cacheFolder(cacheFolder), m_threads(threads)
{
    m_worker = std::thread([this] { run(); });
}

TAudioPeakLoader::~TAudioPeakLoader()
{
    // Set before the join, which would otherwise wait for the whole decode; the decoder looks at
    // it between packets.
    m_progress.Cancel = true;
    m_worker.join();
}

TPeakLoadState TAudioPeakLoader::State() const
{
    std::lock_guard lock(m_mutex);
    return m_state;
}

double TAudioPeakLoader::Progress() const
{
    const int64_t total = m_progress.TotalSamples.load();
    if (total <= 0)
        return 0;
    // The decoder can give slightly more samples than the container's length, hence the cap;
    // 441000 of 1764000 is 0.25.
    return std::min(1.0, static_cast<double>(m_progress.DoneSamples.load()) / total);
}

std::shared_ptr<const TAudioPeaks> TAudioPeakLoader::Peaks() const
{
    std::lock_guard lock(m_mutex);
    return m_peaks;
}

QString TAudioPeakLoader::PeakFile() const
{
    std::lock_guard lock(m_mutex);
    return m_peakFile;
}

void TAudioPeakLoader::finish(TPeakLoadState state, std::shared_ptr<const TAudioPeaks> peaks,
                              const QString& peakFile)
{
    // All three change under one lock, so whoever sees Ready finds the peaks already there.
    std::lock_guard lock(m_mutex);
    m_state = state;
    m_peaks = std::move(peaks);
    m_peakFile = peakFile;
}

void TAudioPeakLoader::run()
{
    const std::optional<TFilmStamp> stamp = StampOfFilm(m_film);
    if (!stamp) {
        finish(TPeakLoadState::NoFile, nullptr, QString());
        return;
    }
    const QString beside = PeakFileBeside(m_film);
    const QString cached =
        m_cacheFolder.isEmpty() ? QString() : PeakFileInCache(m_film, m_cacheFolder);
    // The file beside the film goes first; the film is decoded only when neither file reads as Ok.
    for (const QString& name : {beside, cached}) {
        if (name.isEmpty())
            continue;
        TPeakFileRead read = ReadPeakFile(name, *stamp);
        if (read.State == TPeakFileState::Ok) {
            finish(TPeakLoadState::Ready, std::make_shared<TAudioPeaks>(std::move(read.Peaks)),
                   name);
            return;
        }
    }
    TPeakDecoded decoded = DecodeAudioPeaks(m_film, m_progress, m_threads);
    switch (decoded.Result) {
    case TPeakDecodeResult::Ok:
        break;
    case TPeakDecodeResult::NoFile:
        finish(TPeakLoadState::NoFile, nullptr, QString());
        return;
    case TPeakDecodeResult::NoAudio:
        finish(TPeakLoadState::NoAudio, nullptr, QString());
        return;
    case TPeakDecodeResult::Failed:
    case TPeakDecodeResult::Cancelled:
        finish(TPeakLoadState::Failed, nullptr, QString());
        return;
    }
    auto peaks = std::make_shared<const TAudioPeaks>(std::move(decoded.Peaks));
    QString kept;
    // When the folder is not writable or the write fails, the cache is tried; if that fails too,
    // kept stays empty and the state is still Ready.
    if (QFileInfo(QFileInfo(beside).absolutePath()).isWritable() &&
        WritePeakFile(beside, *peaks, *stamp))
        kept = beside;
    else if (!cached.isEmpty() && QDir().mkpath(m_cacheFolder) &&
             WritePeakFile(cached, *peaks, *stamp))
        kept = cached;
    finish(TPeakLoadState::Ready, std::move(peaks), kept);
}
