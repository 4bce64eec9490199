#pragma once
// Gets a film's peak table off the caller's thread: from the peak file beside the film, else
// from the one in the cache folder, else by decoding the film and keeping the result beside
// it (or, when that folder takes no files, in the cache folder). A peak file made from
// another state of the film, of another version or damaged is made anew. The caller polls
// State and Progress; destroying the loader cancels the work and waits for it to stop.

#include "media/AudioPeakDecoder.h"

#include <QString>
#include <memory>
#include <mutex>
#include <thread>

enum class TPeakLoadState
{
    Working,
    Ready,
    NoFile,
    NoAudio,
    Failed,
};

class TAudioPeakLoader
{
public:
    TAudioPeakLoader(const QString& film, const QString& cacheFolder, int threads);
    ~TAudioPeakLoader();
    TAudioPeakLoader(const TAudioPeakLoader&) = delete;
    TAudioPeakLoader& operator=(const TAudioPeakLoader&) = delete;

    const QString& Film() const { return m_film; }
    TPeakLoadState State() const;
    // 0..1 while decoding; 0 while unknown.
    double Progress() const;
    // Set once Ready.
    std::shared_ptr<const TAudioPeaks> Peaks() const;
    // Where the peaks were read from or kept; empty when decoded but kept nowhere.
    QString PeakFile() const;

private:
    void run();
    void finish(TPeakLoadState state, std::shared_ptr<const TAudioPeaks> peaks,
                const QString& peakFile);

    QString m_film;
    QString m_cacheFolder;
    int m_threads;
    TPeakDecodeProgress m_progress;
    mutable std::mutex m_mutex;
    TPeakLoadState m_state = TPeakLoadState::Working;
    std::shared_ptr<const TAudioPeaks> m_peaks;
    QString m_peakFile;
    std::thread m_worker;
};
