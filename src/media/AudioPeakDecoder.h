#pragma once
// Decodes the first audio track of a film into its peak table with FFmpeg's libraries. One
// reader takes the track's packets from the file (the demuxer skips video and every other
// track) and hands them out in chunks of about 10 s to decoders working side by side; each
// chunk carries the packets just before it, decoded only to settle the decoder where the
// chunk begins. The chunks waiting are few, so memory stays small for any length of film.
// The outline is that of the loudest channel.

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

// threads: how many decoders work side by side (1: all on the calling thread).
TPeakDecoded DecodeAudioPeaks(const QString& film, TPeakDecodeProgress& progress, int threads);
