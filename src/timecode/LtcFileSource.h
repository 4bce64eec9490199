#pragma once
// LTC from a WAV file, read at the pace it would play: a thread of its own feeds the decoder
// as the samples would arrive from a sound card (a chunk once its last sample has been
// "heard") and hands each frame over with the time its first sample played. Left channel of
// a stereo file. The file ending is timecode stopping.

#include "timecode/LtcDecoder.h"
#include "timecode/TimecodeSource.h"
#include "timecode/WavReader.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <thread>

class TLtcFileSource final : public ITimecodeSource
{
public:
    // Starts reading at once; nullptr with the reason (English) when the file cannot be read.
    static std::unique_ptr<TLtcFileSource> Open(const QString& fileName, QString& error);
    ~TLtcFileSource() override; // the thread ends promptly, mid-file too
    TLtcFileSource(const TLtcFileSource&) = delete;
    TLtcFileSource& operator=(const TLtcFileSource&) = delete;

    std::vector<TTimedTimecode> TakeTimecode() override { return m_queue.TakeAll(); }
    uint64_t TakeLost() override { return m_queue.TakeLost(); }
    QString Description() const override { return m_description; }
    // The whole file has been fed.
    bool Finished() const { return m_finished; }

private:
    TLtcFileSource(const QString& fileName, std::unique_ptr<TWavReader> reader);
    void run();

    QString m_description;
    std::unique_ptr<TWavReader> m_reader; // the thread's only
    TLtcDecoder m_decoder;
    TTimecodeQueue m_queue;
    std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::atomic<bool> m_finished = false;
    std::thread m_thread;
};
