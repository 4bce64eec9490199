#pragma once
// LTC audio made with libltc's encoder, and WAV files to carry it, for the tests of the
// decoder, the WAV reader and `kinetra-cli timecode --ltc-file`.

#include "timecode/Timecode.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

struct TLtcSignal
{
    std::vector<int16_t> Samples;
    std::vector<int64_t> FrameStarts; // the first sample of each frame encoded
};

// frames LTC frames from first on, counting up as the rate's labels do.
TLtcSignal EncodeLtc(const TTimecode& first, int frames, int sampleRate);

// The fields of a WAV file's format chunk; BlockAlign 0 is the right one for the rest.
struct TWavFields
{
    uint16_t Format = 1;
    uint16_t Channels = 1;
    uint32_t SampleRate = 48000;
    uint16_t Bits = 16;
    uint16_t BlockAlign = 0;
};

// A whole WAV file: RIFF header, the chunks given (whole, id and size included), the format
// chunk and the data chunk holding data.
QByteArray WavBytes(const TWavFields& fields, const QByteArray& data,
                    const QByteArray& chunksBefore = {});
// The channels' samples (of one length) interleaved, little-endian.
QByteArray InterleavedSamples(const std::vector<std::vector<int16_t>>& channels);
