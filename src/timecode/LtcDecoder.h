#pragma once
// Linear timecode from audio, decoded with libltc: mono 16-bit samples in, timecode values
// out with the samples where their frames begin and end. The rate is told by each frame:
// the drop-frame bit marks 29.97; otherwise the frame's length in samples picks the nearest
// of 24, 25 and 30 fps (30 also for 29.97 without drop-frame, which Art-Net has no type for).
// A frame is complete at the first edge after it, so the last frame of a stream that ends
// there stays unread. Not thread-safe: one decoder belongs to the thread that feeds it.

#include "timecode/Timecode.h"

#include <cstdint>
#include <span>
#include <vector>

typedef struct LTCDecoder LTCDecoder;

struct TLtcFrame
{
    TTimecode Timecode;
    int64_t SampleStart = 0; // of the stream fed, the first sample being 0
    int64_t SampleEnd = 0;
};

class TLtcDecoder
{
public:
    explicit TLtcDecoder(int sampleRate);
    ~TLtcDecoder();
    TLtcDecoder(const TLtcDecoder&) = delete;
    TLtcDecoder& operator=(const TLtcDecoder&) = delete;

    // The samples that follow those fed before; gives the frames completed in them. A frame
    // read backwards (the tape running in reverse) or with fields impossible for its rate is
    // refused and counted.
    std::vector<TLtcFrame> Feed(std::span<const int16_t> samples);

    int64_t SamplesFed() const { return m_position; }
    int64_t Refused() const { return m_refused; }

private:
    void collect(std::vector<TLtcFrame>& frames);

    LTCDecoder* m_decoder = nullptr;
    int m_sampleRate = 0;
    int64_t m_position = 0;
    int64_t m_refused = 0;
    std::vector<short> m_chunk; // libltc takes samples it may write to
};
