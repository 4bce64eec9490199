#include "support/LtcSignal.h"

#include <QtEndian>
#include <cstdio>
#include <ltc.h>

namespace {

LTC_TV_STANDARD standardOf(TTimecodeType type)
{
    switch (type) {
    case TTimecodeType::Film:
        return LTC_TV_FILM_24;
    case TTimecodeType::Ebu:
        return LTC_TV_625_50;
    case TTimecodeType::DropFrame:
        return LTC_TV_525_60;
    case TTimecodeType::Smpte:
        return LTC_TV_1125_60;
    }
    return LTC_TV_625_50;
}

void append16(QByteArray& bytes, uint16_t value)
{
    char le[2];
    qToLittleEndian(value, le);
    bytes.append(le, 2);
}

void append32(QByteArray& bytes, uint32_t value)
{
    char le[4];
    qToLittleEndian(value, le);
    bytes.append(le, 4);
}

} // namespace

TLtcSignal EncodeLtc(const TTimecode& first, int frames, int sampleRate)
{
    const double fps = 1000.0 / TimecodeFrameMs(first.Type);
    LTCEncoder* encoder = ltc_encoder_create(sampleRate, fps, standardOf(first.Type), 0);
    SMPTETimecode fields{};
    std::snprintf(fields.timezone, sizeof(fields.timezone), "+0000");
    fields.hours = static_cast<unsigned char>(first.Hours);
    fields.mins = static_cast<unsigned char>(first.Minutes);
    fields.secs = static_cast<unsigned char>(first.Seconds);
    fields.frame = static_cast<unsigned char>(first.Frames);
    ltc_encoder_set_timecode(encoder, &fields);
    TLtcSignal signal;
    for (int i = 0; i < frames; ++i) {
        signal.FrameStarts.push_back(int64_t(signal.Samples.size()));
        ltc_encoder_encode_frame(encoder);
        ltcsnd_sample_t* buffer = nullptr;
        const int n = ltc_encoder_get_bufferptr(encoder, &buffer, 1);
        for (int s = 0; s < n; ++s)
            signal.Samples.push_back(static_cast<int16_t>((int(buffer[s]) - 128) * 256));
        ltc_encoder_inc_timecode(encoder);
    }
    ltc_encoder_free(encoder);
    return signal;
}

QByteArray WavBytes(const TWavFields& f, const QByteArray& data, const QByteArray& chunksBefore)
{
    const uint16_t blockAlign = f.BlockAlign ? f.BlockAlign : uint16_t(f.Channels * f.Bits / 8);
    QByteArray body = "WAVE" + chunksBefore + "fmt ";
    append32(body, 16);
    append16(body, f.Format);
    append16(body, f.Channels);
    append32(body, f.SampleRate);
    append32(body, f.SampleRate * blockAlign);
    append16(body, blockAlign);
    append16(body, f.Bits);
    body += "data";
    append32(body, uint32_t(data.size()));
    body += data;
    QByteArray file = "RIFF";
    append32(file, uint32_t(body.size()));
    return file + body;
}

QByteArray InterleavedSamples(const std::vector<std::vector<int16_t>>& channels)
{
    QByteArray bytes;
    for (size_t i = 0; i < channels.front().size(); ++i) {
        for (const std::vector<int16_t>& channel : channels)
            append16(bytes, static_cast<uint16_t>(channel[i]));
    }
    return bytes;
}
