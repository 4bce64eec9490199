#include "media/AudioPeakDecoder.h"

#include "core/FileName.h"

#include <QFileInfo>
#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

namespace {

constexpr int64_t kChunkSeconds = 10;
// Packets before a chunk that are decoded only to settle the decoder (overlapping
// transforms, bit reservoirs).
constexpr size_t kLeadInPackets = 16;
// Chunks read ahead of the decoders.
constexpr size_t kWaitingChunks = 2;
// The place of a frame without a time at the start of a chunk: unknown until one has a time.
constexpr int64_t kUnplaced = INT64_MIN;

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
using TPacket = std::unique_ptr<AVPacket, TPacketCloser>;

struct TPacketInfo
{
    size_t Offset = 0;
    int Size = 0;
    int64_t Pts = AV_NOPTS_VALUE;
    int64_t Dts = AV_NOPTS_VALUE;
    int64_t Duration = 0;
    int Flags = 0;
};

// The packets of a chunk with their bytes in one block, so that a chunk costs one allocation
// and its memory goes back on the thread that allocated it (freeing many small packets made
// by the reader on the decoders' threads contends for the allocator's lock).
struct TChunk
{
    std::vector<uint8_t> Data;
    std::vector<TPacketInfo> Packets;
    size_t LeadIn = 0;       // the first packets only settle the decoder
    int64_t FirstSample = 0; // samples before it are dropped
    int64_t EndSample = INT64_MAX;

    void Add(const uint8_t* data, const TPacketInfo& info)
    {
        TPacketInfo added = info;
        added.Offset = Data.size();
        Data.insert(Data.end(), data, data + info.Size);
        Packets.push_back(added);
    }
};

// One decoder turning chunks into peaks.
class TChunkDecoder
{
public:
    bool Open(const AVStream* stream)
    {
        m_stream = stream;
        const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
        if (!codec)
            return false;
        m_decoder.reset(avcodec_alloc_context3(codec));
        if (!m_decoder || avcodec_parameters_to_context(m_decoder.get(), stream->codecpar) < 0)
            return false;
        m_decoder->thread_count = 1;
        m_decoder->pkt_timebase = stream->time_base;
        if (avcodec_open2(m_decoder.get(), codec, nullptr) < 0)
            return false;
        m_rate = stream->codecpar->sample_rate;
        m_startPts = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
        m_frame.reset(av_frame_alloc());
        return m_frame != nullptr;
    }

    // The chunk's peaks, or nullopt when the decoder gave up.
    bool Decode(const TChunk& chunk, TPeakAccumulator& acc, TPeakDecodeProgress& progress)
    {
        avcodec_flush_buffers(m_decoder.get());
        m_next = chunk.FirstSample > 0 ? kUnplaced : 0;
        TPacket packet(av_packet_alloc());
        if (!packet)
            return false;
        for (const TPacketInfo& info : chunk.Packets) {
            if (progress.Cancel.load(std::memory_order_relaxed))
                return true;
            // Not reference-counted: the decoder copies what it keeps.
            packet->data = const_cast<uint8_t*>(chunk.Data.data() + info.Offset);
            packet->size = info.Size;
            packet->pts = info.Pts;
            packet->dts = info.Dts;
            packet->duration = info.Duration;
            packet->flags = info.Flags;
            const int sent = avcodec_send_packet(m_decoder.get(), packet.get());
            // A damaged packet is skipped, as players do.
            if (sent < 0 && sent != AVERROR(EAGAIN) && sent != AVERROR_INVALIDDATA)
                return false;
            if (!drain(chunk, acc, progress))
                return false;
        }
        avcodec_send_packet(m_decoder.get(), nullptr);
        return drain(chunk, acc, progress);
    }

private:
    bool drain(const TChunk& chunk, TPeakAccumulator& acc, TPeakDecodeProgress& progress)
    {
        while (avcodec_receive_frame(m_decoder.get(), m_frame.get()) == 0) {
            const bool kept = take(chunk, acc, progress);
            av_frame_unref(m_frame.get());
            if (!kept)
                return false;
        }
        return true;
    }

    // The part of the frame inside the chunk into the peaks; false when it cannot be read. A
    // frame wholly before the film's start (AAC's priming samples) or of no known place is
    // left out, one across the start keeps its part from 0.
    bool take(const TChunk& chunk, TPeakAccumulator& acc, TPeakDecodeProgress& progress)
    {
        int64_t first = m_next;
        if (m_frame->best_effort_timestamp != AV_NOPTS_VALUE)
            first = av_rescale_q(m_frame->best_effort_timestamp - m_startPts, m_stream->time_base,
                                 AVRational{1, m_rate});
        const int count = m_frame->nb_samples;
        if (first == kUnplaced || count <= 0 || first + count <= 0)
            return true;
        m_next = first + count;
        if (first >= chunk.EndSample || first + count <= chunk.FirstSample)
            return true;
        const float* const* planes = planesOf();
        if (!planes)
            return false;
        const int64_t skip = std::max<int64_t>(0, chunk.FirstSample - first);
        const int64_t keep = std::min<int64_t>(count, chunk.EndSample - first) - skip;
        if (keep <= 0)
            return true;
        // Peaks merge, so every channel adds to the same ones: the outline of the loudest.
        for (int c = 0; c < m_frame->ch_layout.nb_channels; ++c)
            acc.Add(first + skip, planes[c] + skip, keep);
        progress.DoneSamples.fetch_add(keep, std::memory_order_relaxed);
        return true;
    }

    // The frame's channels as planes of floats: a planar float frame as it is (what most
    // film codecs give), any other through the resampler. Valid until the next frame.
    const float* const* planesOf()
    {
        const int channels = m_frame->ch_layout.nb_channels;
        if (channels <= 0)
            return nullptr;
        if (m_frame->format == AV_SAMPLE_FMT_FLTP) {
            m_planes.assign(channels, nullptr);
            for (int c = 0; c < channels; ++c)
                m_planes[c] = reinterpret_cast<const float*>(m_frame->extended_data[c]);
            return m_planes.data();
        }
        if (!m_swr || m_frame->format != m_format ||
            av_channel_layout_compare(&m_frame->ch_layout, &m_layout) != 0) {
            SwrContext* swr = nullptr;
            const auto format = static_cast<AVSampleFormat>(m_frame->format);
            if (swr_alloc_set_opts2(&swr, &m_frame->ch_layout, AV_SAMPLE_FMT_FLTP, m_rate,
                                    &m_frame->ch_layout, format, m_rate, 0, nullptr) < 0)
                return nullptr;
            m_swr.reset(swr);
            if (swr_init(swr) < 0)
                return nullptr;
            m_format = m_frame->format;
            av_channel_layout_uninit(&m_layout);
            av_channel_layout_copy(&m_layout, &m_frame->ch_layout);
        }
        const int count = m_frame->nb_samples;
        m_converted.assign(static_cast<size_t>(count) * channels, 0.0f);
        std::vector<uint8_t*> out(static_cast<size_t>(channels));
        m_planes.assign(channels, nullptr);
        for (int c = 0; c < channels; ++c) {
            out[c] = reinterpret_cast<uint8_t*>(m_converted.data() + size_t(c) * count);
            m_planes[c] = m_converted.data() + size_t(c) * count;
        }
        if (swr_convert(m_swr.get(), out.data(), count,
                        const_cast<const uint8_t**>(m_frame->extended_data), count) < 0)
            return nullptr;
        return m_planes.data();
    }

    const AVStream* m_stream = nullptr;
    std::unique_ptr<AVCodecContext, TCodecCloser> m_decoder;
    std::unique_ptr<SwrContext, TSwrCloser> m_swr;
    std::unique_ptr<AVFrame, TFrameCloser> m_frame;
    AVChannelLayout m_layout{};
    int m_format = -1;
    int m_rate = 0;
    int64_t m_startPts = 0;
    int64_t m_next = 0;
    std::vector<float> m_converted;
    std::vector<const float*> m_planes;
};

// The chunks between the reader and the decoders; the reader waits while it is full.
class TChunkQueue
{
public:
    explicit TChunkQueue(size_t capacity) : m_capacity(capacity) {}

    void Push(TChunk chunk)
    {
        std::unique_lock lock(m_mutex);
        m_room.wait(lock, [&] { return m_chunks.size() < m_capacity || m_closed; });
        m_chunks.push_back(std::move(chunk));
        m_ready.notify_one();
    }
    bool Pop(TChunk& chunk)
    {
        std::unique_lock lock(m_mutex);
        m_ready.wait(lock, [&] { return !m_chunks.empty() || m_closed; });
        if (m_chunks.empty())
            return false;
        chunk = std::move(m_chunks.front());
        m_chunks.pop_front();
        m_room.notify_one();
        return true;
    }
    void Close()
    {
        std::lock_guard lock(m_mutex);
        m_closed = true;
        m_ready.notify_all();
        m_room.notify_all();
    }

private:
    size_t m_capacity;
    std::mutex m_mutex;
    std::condition_variable m_ready, m_room;
    std::deque<TChunk> m_chunks;
    bool m_closed = false;
};

// The base level the decoders fill, chunk by chunk.
class TSharedBase
{
public:
    explicit TSharedBase(int64_t expectedPeaks) { m_base.reserve(size_t(expectedPeaks)); }
    void Merge(const TPeakAccumulator& acc)
    {
        std::lock_guard lock(m_mutex);
        const size_t end = size_t(acc.FirstPeak()) + acc.Peaks().size();
        if (m_base.size() < end)
            m_base.resize(end);
        for (size_t i = 0; i < acc.Peaks().size(); ++i)
            m_base[size_t(acc.FirstPeak()) + i].Merge(acc.Peaks()[i]);
    }
    std::vector<TPeak> Take() { return std::move(m_base); }

private:
    std::mutex m_mutex;
    std::vector<TPeak> m_base;
};

} // namespace

TPeakDecoded DecodeAudioPeaks(const QString& film, TPeakDecodeProgress& progress, int threads)
{
    TPeakDecoded decoded;
    decoded.Result = TPeakDecodeResult::Failed;
    if (!QFileInfo(film).isFile()) {
        decoded.Result = TPeakDecodeResult::NoFile;
        return decoded;
    }
    AVFormatContext* formatRaw = nullptr;
    // MP4's edit lists in their simple form (a start delay, AAC's priming) still place the
    // samples: the advanced form copies the whole index of every track, which for a long film
    // is most of the memory decoding takes.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "advanced_editlist", "0", 0);
    const int opened =
        avformat_open_input(&formatRaw, EncodeFileName(film).constData(), nullptr, &options);
    av_dict_free(&options);
    if (opened < 0)
        return decoded;
    std::unique_ptr<AVFormatContext, TFormatCloser> format(formatRaw);
    if (avformat_find_stream_info(format.get(), nullptr) < 0)
        return decoded;
    int index = -1; // the first audio track, as the container lists them
    for (unsigned i = 0; i < format->nb_streams; ++i)
        if (index < 0 && format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO)
            index = static_cast<int>(i);
    if (index < 0) {
        decoded.Result = TPeakDecodeResult::NoAudio;
        return decoded;
    }
    for (unsigned i = 0; i < format->nb_streams; ++i)
        format->streams[i]->discard =
            static_cast<int>(i) == index ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    const AVStream* stream = format->streams[index];
    const int rate = stream->codecpar->sample_rate;
    if (rate <= 0)
        return decoded;
    int64_t total = 0;
    if (stream->duration > 0)
        total = av_rescale_q(stream->duration, stream->time_base, AVRational{1, rate});
    else if (format->duration > 0)
        total = av_rescale(format->duration, rate, AV_TIME_BASE);
    progress.TotalSamples = total;
    const int perPeak = TAudioPeaks::SamplesPerPeakFor(rate);
    const int64_t startPts = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;

    // A decoder gives a little more than the container's length (the last frame whole): room
    // for a second more keeps the table from doubling its size for a few peaks at the end.
    TSharedBase base((total + rate) / perPeak + 1);
    const int workers = std::max(1, threads);
    // The reader outruns the decoders many times over: a chunk or two waiting keeps them all
    // busy, and every chunk more is memory.
    TChunkQueue queue(kWaitingChunks);
    std::atomic<bool> failed{false};
    auto work = [&](TChunkDecoder& decoder, const TChunk& chunk) {
        TPeakAccumulator acc(perPeak, chunk.FirstSample);
        if (!decoder.Decode(chunk, acc, progress))
            failed = true;
        base.Merge(acc);
    };
    std::vector<std::thread> pool;
    std::vector<TChunkDecoder> decoders(static_cast<size_t>(workers));
    for (TChunkDecoder& decoder : decoders)
        if (!decoder.Open(stream))
            return decoded;
    if (workers > 1)
        for (TChunkDecoder& decoder : decoders)
            pool.emplace_back([&] {
                TChunk chunk;
                while (queue.Pop(chunk))
                    work(decoder, chunk);
            });
    auto hand = [&](TChunk chunk) {
        if (workers > 1)
            queue.Push(std::move(chunk));
        else
            work(decoders[0], chunk);
    };

    // The reader: chunks start at a packet with a time, once the chunk before is long enough.
    // Room for a chunk's bytes at the track's bit rate, so that its block is not outgrown
    // and left at twice the size.
    const size_t chunkBytes =
        stream->codecpar->bit_rate > 0
            ? static_cast<size_t>(stream->codecpar->bit_rate / 8 * (kChunkSeconds + 1))
            : 0;
    TChunk current;
    current.Data.reserve(chunkBytes);
    const int64_t chunkSamples = kChunkSeconds * rate;
    TPacket packet(av_packet_alloc());
    while (!progress.Cancel.load(std::memory_order_relaxed) && !failed) {
        if (av_read_frame(format.get(), packet.get()) < 0)
            break;
        if (packet->stream_index != index) {
            av_packet_unref(packet.get());
            continue;
        }
        TPacketInfo info;
        info.Size = packet->size;
        info.Pts = packet->pts;
        info.Dts = packet->dts;
        info.Duration = packet->duration;
        info.Flags = packet->flags;
        if (info.Pts != AV_NOPTS_VALUE) {
            const int64_t at =
                av_rescale_q(info.Pts - startPts, stream->time_base, AVRational{1, rate});
            if (at >= current.FirstSample + chunkSamples &&
                current.Packets.size() > current.LeadIn) {
                current.EndSample = at;
                TChunk next;
                next.Data.reserve(chunkBytes);
                next.FirstSample = at;
                const size_t lead = std::min(kLeadInPackets, current.Packets.size());
                for (size_t i = current.Packets.size() - lead; i < current.Packets.size(); ++i)
                    next.Add(current.Data.data() + current.Packets[i].Offset, current.Packets[i]);
                next.LeadIn = lead;
                hand(std::move(current));
                current = std::move(next);
            }
        }
        current.Add(packet->data, info);
        av_packet_unref(packet.get());
    }
    if (!progress.Cancel.load() && !failed && current.Packets.size() > current.LeadIn)
        hand(std::move(current));
    queue.Close();
    for (std::thread& worker : pool)
        worker.join();
    if (progress.Cancel.load()) {
        decoded.Result = TPeakDecodeResult::Cancelled;
        return decoded;
    }
    if (failed)
        return decoded;
    // The demuxer's index and the decoders go before the levels are built over the base.
    std::vector<TPeak> peaks = base.Take();
    decoders.clear();
    format.reset();
    decoded.Result = TPeakDecodeResult::Ok;
    decoded.Peaks = TAudioPeaks(rate, perPeak, std::move(peaks));
    return decoded;
}
