/*
 * Plays a WAV file's timecode in real time: the worker sleeps until a chunk's last sample is due,
 * reads and decodes the chunk, and queues its frames for the caller of TakeTimecode. The decoder's
 * count of samples fed serves as the play position.
 */
#include "timecode/LtcFileSource.h"

namespace {

constexpr int kChunksPerSecond = 100; // 10 ms: what a capture device hands over at a time

} // namespace

std::unique_ptr<TLtcFileSource> TLtcFileSource::Open(const QString& fileName, QString& error)
{
    auto reader = std::make_unique<TWavReader>(fileName);
    if (!reader->ok()) {
        error = QStringLiteral("%1: %2").arg(fileName, reader->error());
        return nullptr;
    }
    return std::unique_ptr<TLtcFileSource>(new TLtcFileSource(fileName, std::move(reader)));
}

TLtcFileSource::TLtcFileSource(const QString& fileName, std::unique_ptr<TWavReader> reader)
    : m_description(QStringLiteral("ltc-file:") + fileName), m_reader(std::move(reader)),
      m_decoder(m_reader->SampleRate())
{
    // Started in the body, once the members that run uses are initialised.
    m_thread = std::thread([this] { run(); });
}

TLtcFileSource::~TLtcFileSource()
{
    {
        std::lock_guard guard(m_lock);
        // Set under the lock, so the worker cannot miss it between testing the flag and going to
        // sleep.
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void TLtcFileSource::run()
{
    using namespace std::chrono;
    const int rate = m_reader->SampleRate();
    const size_t chunk = size_t(std::max(1, rate / kChunksPerSecond));
    const steady_clock::time_point start = steady_clock::now();
    // Times count from the start, so late wake-ups do not add up: at 48000 Hz a chunk is 480
    // samples, and the hundredth is due at 1000 ms.
    auto played = [&](int64_t samples) {
        return start +
               duration_cast<steady_clock::duration>(nanoseconds(samples * 1'000'000'000 / rate));
    };
    for (;;) {
        {
            std::unique_lock lock(m_lock);
            if (m_wake.wait_until(lock, played(m_decoder.SamplesFed() + int64_t(chunk)),
                                  [this] { return m_stop; }))
                return;
        }
        const std::vector<int16_t> samples = m_reader->Read(0, chunk);
        if (samples.empty())
            break;
        for (const TLtcFrame& frame : m_decoder.Feed(samples))
            m_queue.Push({{frame.Timecode, QStringLiteral("ltc")}, played(frame.SampleStart)});
    }
    m_finished = true;
}
