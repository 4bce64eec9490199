#pragma once
// Decodes the first audio track of a film into its peak table with FFmpeg's libraries. A long
// film is cut into stretches decoded side by side, each from its own opening of the file;
// every stretch starts decoding a second early so the decoder has settled where its part
// begins. Video and other tracks are skipped by the demuxer.

#include "media/AudioPeaks.h"

#include <QString>
#include <atomic>

struct TPeakDecodeProgress
{
    std::atomic<bool> Cancel{false};
    // Decoded samples against the track's length (0 when unknown).
    std::atomic<int64_t> DoneSamples{0};
    std::atomic<int64_t> TotalSamples{0};
};

enum class TPeakDecodeResult
{
    Ok,
    NoFile,
    NoAudio,
    Failed,
    Cancelled,
};

struct TPeakDecoded
{
    TPeakDecodeResult Result = TPeakDecodeResult::Failed;
    TAudioPeaks Peaks;
};

// threads: how many stretches at most (1: one pass from the start).
TPeakDecoded DecodeAudioPeaks(const QString& film, TPeakDecodeProgress& progress, int threads);
