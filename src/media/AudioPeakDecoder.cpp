#include "media/AudioPeakDecoder.h"

#include "core/FileName.h"

#include <QFileInfo>
#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

namespace {

// Stretches shorter than this are not worth a file opening of their own.
constexpr int64_t kMinStretchSeconds = 60;
constexpr int64_t kLeadInSeconds = 1;

struct TFormatCloser
{
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
struct TCodecCloser
{
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct TSwrCloser
{
    void operator()(SwrContext* c) const { swr_free(&c); }
};
struct TPacketCloser
{
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct TFrameCloser
{
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
using TFormat = std::unique_ptr<AVFormatContext, TFormatCloser>;

// The film opened for its first audio track, every other track discarded by the demuxer.
struct TOpened
{
    TFormat Format;
    int Stream = -1;
};

TOpened OpenFilm(const QByteArray& path)
{
    TOpened opened;
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.constData(), nullptr, nullptr) < 0)
        return opened;
    opened.Format.reset(format);
    if (avformat_find_stream_info(format, nullptr) < 0)
        return opened;
    opened.Stream = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (opened.Stream < 0)
        return opened;
    // The first audio track, as the container lists them.
    for (unsigned i = 0; i < format->nb_streams; ++i)
        if (format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) {
            opened.Stream = static_cast<int>(i);
            break;
        }
    for (unsigned i = 0; i < format->nb_streams; ++i)
        format->streams[i]->discard =
            static_cast<int>(i) == opened.Stream ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    return opened;
}

struct TStretch
{
    int64_t FirstSample = 0;
    int64_t EndSample = INT64_MAX; // past the last counted sample
};

enum class TStretchResult
{
    Ok,
    Failed,
    Cancelled,
};

// Decodes one stretch into acc: samples before FirstSample (the lead-in) settle the decoder
// and are dropped; decoding ends at the first frame from EndSample on.
TStretchResult DecodeStretch(const QByteArray& path, TStretch stretch, TPeakAccumulator& acc,
                             TPeakDecodeProgress& progress)
{
    TOpened opened = OpenFilm(path);
    if (opened.Stream < 0)
        return TStretchResult::Failed;
    AVStream* stream = opened.Format->streams[opened.Stream];
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec)
        return TStretchResult::Failed;
    std::unique_ptr<AVCodecContext, TCodecCloser> decoder(avcodec_alloc_context3(codec));
    if (!decoder || avcodec_parameters_to_context(decoder.get(), stream->codecpar) < 0)
        return TStretchResult::Failed;
    decoder->thread_count = 1;
    decoder->pkt_timebase = stream->time_base;
    if (avcodec_open2(decoder.get(), codec, nullptr) < 0 || decoder->sample_rate <= 0)
        return TStretchResult::Failed;
    const int rate = decoder->sample_rate;
    const int64_t startPts = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
    if (stretch.FirstSample > 0) {
        const int64_t seekSample = std::max<int64_t>(0, stretch.FirstSample - kLeadInSeconds * rate);
        const int64_t target =
            startPts + av_rescale_q(seekSample, AVRational{1, rate}, stream->time_base);
        if (av_seek_frame(opened.Format.get(), opened.Stream, target, AVSEEK_FLAG_BACKWARD) < 0)
            return TStretchResult::Failed;
    }

    SwrContext* swrRaw = nullptr;
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    if (swr_alloc_set_opts2(&swrRaw, &mono, AV_SAMPLE_FMT_FLT, rate, &decoder->ch_layout,
                            decoder->sample_fmt, rate, 0, nullptr) < 0)
        return TStretchResult::Failed;
    std::unique_ptr<SwrContext, TSwrCloser> swr(swrRaw);
    if (swr_init(swr.get()) < 0)
        return TStretchResult::Failed;

    std::unique_ptr<AVPacket, TPacketCloser> packet(av_packet_alloc());
    std::unique_ptr<AVFrame, TFrameCloser> frame(av_frame_alloc());
    std::vector<float> mixed;
    int64_t next = stretch.FirstSample > 0 ? -1 : 0; // where a frame without a time goes
    bool ended = false;
    auto drain = [&]() -> bool {
        while (avcodec_receive_frame(decoder.get(), frame.get()) == 0) {
            int64_t first = next;
            if (frame->best_effort_timestamp != AV_NOPTS_VALUE)
                first = av_rescale_q(frame->best_effort_timestamp - startPts, stream->time_base,
                                     AVRational{1, rate});
            const int count = frame->nb_samples;
            if (first < 0 && next < 0) { // no time to place it yet
                av_frame_unref(frame.get());
                continue;
            }
            next = first + count;
            if (first >= stretch.EndSample) {
                ended = true;
                av_frame_unref(frame.get());
                return true;
            }
            mixed.resize(static_cast<size_t>(count));
            auto* out = reinterpret_cast<uint8_t*>(mixed.data());
            const int made = swr_convert(swr.get(), &out, count,
                                         const_cast<const uint8_t**>(frame->extended_data), count);
            av_frame_unref(frame.get());
            if (made <= 0)
                continue;
            const int64_t skip = std::clamp<int64_t>(stretch.FirstSample - first, 0, made);
            const int64_t keep = std::min<int64_t>(made - skip, stretch.EndSample - first - skip);
            if (keep > 0) {
                acc.Add(first + skip, mixed.data() + skip, keep);
                progress.DoneSamples.fetch_add(keep, std::memory_order_relaxed);
            }
        }
        return false;
    };
    while (!ended) {
        if (progress.Cancel.load(std::memory_order_relaxed))
            return TStretchResult::Cancelled;
        const int read = av_read_frame(opened.Format.get(), packet.get());
        if (read < 0) {
            avcodec_send_packet(decoder.get(), nullptr);
            drain();
            break;
        }
        if (packet->stream_index == opened.Stream) {
            const int sent = avcodec_send_packet(decoder.get(), packet.get());
            av_packet_unref(packet.get());
            // A damaged packet is skipped, as players do.
            if (sent < 0 && sent != AVERROR(EAGAIN) && sent != AVERROR_INVALIDDATA)
                return TStretchResult::Failed;
            drain();
        } else {
            av_packet_unref(packet.get());
        }
    }
    return TStretchResult::Ok;
}

} // namespace

TPeakDecoded DecodeAudioPeaks(const QString& film, TPeakDecodeProgress& progress, int threads)
{
    TPeakDecoded decoded;
    if (!QFileInfo(film).isFile()) {
        decoded.Result = TPeakDecodeResult::NoFile;
        return decoded;
    }
    const QByteArray path = EncodeFileName(film);
    int rate = 0;
    int64_t totalSamples = 0;
    bool seekable = false;
    {
        TOpened opened = OpenFilm(path);
        if (!opened.Format) {
            decoded.Result = TPeakDecodeResult::Failed;
            return decoded;
        }
        if (opened.Stream < 0) {
            decoded.Result = TPeakDecodeResult::NoAudio;
            return decoded;
        }
        const AVStream* stream = opened.Format->streams[opened.Stream];
        rate = stream->codecpar->sample_rate;
        if (rate <= 0) {
            decoded.Result = TPeakDecodeResult::Failed;
            return decoded;
        }
        if (stream->duration > 0)
            totalSamples = av_rescale_q(stream->duration, stream->time_base, AVRational{1, rate});
        else if (opened.Format->duration > 0)
            totalSamples = av_rescale(opened.Format->duration, rate, AV_TIME_BASE);
        seekable = opened.Format->pb && (opened.Format->pb->seekable & AVIO_SEEKABLE_NORMAL);
    }
    progress.TotalSamples = totalSamples;
    const int perPeak = TAudioPeaks::SamplesPerPeakFor(rate);

    int stretches = 1;
    if (seekable && totalSamples > 0)
        stretches = static_cast<int>(std::clamp<int64_t>(
            totalSamples / (kMinStretchSeconds * rate), 1, std::max(1, threads)));
    std::vector<TStretch> parts(static_cast<size_t>(stretches));
    std::vector<TPeakAccumulator> accs;
    for (int i = 0; i < stretches; ++i) {
        // Boundaries on whole peaks, so no peak is shared.
        const int64_t first = totalSamples * i / stretches / perPeak * perPeak;
        parts[i].FirstSample = i == 0 ? 0 : first;
        if (i > 0)
            parts[i - 1].EndSample = first;
        accs.emplace_back(perPeak, parts[i].FirstSample);
    }
    std::vector<TStretchResult> results(parts.size(), TStretchResult::Failed);
    {
        std::vector<std::thread> workers;
        for (size_t i = 1; i < parts.size(); ++i)
            workers.emplace_back([&, i] {
                results[i] = DecodeStretch(path, parts[i], accs[i], progress);
            });
        results[0] = DecodeStretch(path, parts[0], accs[0], progress);
        for (std::thread& worker : workers)
            worker.join();
    }
    if (progress.Cancel.load()) {
        decoded.Result = TPeakDecodeResult::Cancelled;
        return decoded;
    }
    if (std::find(results.begin(), results.end(), TStretchResult::Failed) != results.end()) {
        decoded.Result = TPeakDecodeResult::Failed;
        return decoded;
    }
    std::vector<TPeak> base = JoinPeaks(accs);
    accs.clear();
    decoded.Result = TPeakDecodeResult::Ok;
    decoded.Peaks = TAudioPeaks(rate, perPeak, std::move(base));
    return decoded;
}
