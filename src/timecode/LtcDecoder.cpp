/*
 * Turns a stream of samples into checked timecode values. Feed cuts its input into chunks, hands
 * libltc a copy of each together with the running stream position, and has collect drain the
 * finished frames after each write. The position carries over between calls, so the samples must
 * come in stream order, and a frame split over two calls is still found.
 */
#include "timecode/LtcDecoder.h"

#include <algorithm>
#include <ltc.h>
#include <stdexcept>

namespace {

// Frames libltc may hold between two reads; Feed reads after every chunk.
constexpr int kQueueFrames = 32;
constexpr size_t kChunkSamples = 4096;

TTimecodeType typeOf(const LTCFrameExt& frame, int sampleRate)
{
    if (frame.ltc.dfbit)
        return TTimecodeType::DropFrame;
    // Both offsets belong to the frame, hence + 1: at 48000 Hz, offsets 0 to 1919 make 1920
    // samples and 25 fps. The limits below lie midway between the rates, so a slightly fast or
    // slow signal keeps its type.
    const double samples = double(frame.off_end - frame.off_start + 1);
    const double fps = samples > 0 ? sampleRate / samples : 25;
    if (fps < 24.5)
        return TTimecodeType::Film;
    return fps < 27.5 ? TTimecodeType::Ebu : TTimecodeType::Smpte;
}

} // namespace

TLtcDecoder::TLtcDecoder(int sampleRate) : m_sampleRate(sampleRate)
{
    // The first guess of samples per frame; libltc follows the signal from there.
    m_decoder = ltc_decoder_create(std::max(1, sampleRate / 25), kQueueFrames);
    if (!m_decoder)
        throw std::bad_alloc();
    m_chunk.reserve(kChunkSamples);
}

TLtcDecoder::~TLtcDecoder()
{
    ltc_decoder_free(m_decoder);
}

std::vector<TLtcFrame> TLtcDecoder::Feed(std::span<const int16_t> samples)
{
    std::vector<TLtcFrame> frames;
    while (!samples.empty()) {
        const size_t n = std::min(samples.size(), kChunkSamples);
        m_chunk.assign(samples.begin(), samples.begin() + n);
        ltc_decoder_write_s16(m_decoder, m_chunk.data(), n, m_position);
        m_position += int64_t(n);
        samples = samples.subspan(n);
        collect(frames);
    }
    return frames;
}

void TLtcDecoder::collect(std::vector<TLtcFrame>& frames)
{
    LTCFrameExt frame;
    while (ltc_decoder_read(m_decoder, &frame)) {
        SMPTETimecode fields;
        ltc_frame_to_time(&fields, &frame.ltc, 0);
        const std::optional<TTimecode> timecode = MakeTimecode(
            fields.hours, fields.mins, fields.secs, fields.frame, typeOf(frame, m_sampleRate));
        if (frame.reverse || !timecode) {
            ++m_refused;
            continue;
        }
        frames.push_back({*timecode, frame.off_start, frame.off_end});
    }
}
