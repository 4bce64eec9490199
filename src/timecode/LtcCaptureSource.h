#pragma once
// LTC captured from a source of the sound server (PulseAudio, or PipeWire through its
// PulseAudio service), with libpulse-simple: 48 kHz mono 16-bit in 10 ms fragments, read on
// a thread of its own and fed to the decoder; each frame is handed over with the time its
// first sample arrived, reckoned back from the moment its fragment was read by the samples
// read since. The server's own latency is left out: what it reports for a monitor is the
// sink's, which changes as streams come and go, while fragments arrive as they are made.
// A capture that fails later (the server went away) ends with a line for the log: timecode
// stops, as a cable pulled would.

#include "timecode/LtcDecoder.h"
#include "timecode/TimecodeSource.h"

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

typedef struct pa_simple pa_simple;

class TLtcCaptureSource final : public ITimecodeSource
{
public:
    using TLog = std::function<void(const QString& line)>;

    // device: the source's name as the server lists it (a sink's "NAME.monitor" too); empty:
    // the server's default source. Starts capturing at once; nullptr with the reason
    // (English) when the server or the source cannot be opened. log is called on the
    // capture's thread, once, if the capture ends.
    static std::unique_ptr<TLtcCaptureSource> Open(const QString& device, QString& error,
                                                   TLog log = {});
    ~TLtcCaptureSource() override; // the thread ends within a fragment
    TLtcCaptureSource(const TLtcCaptureSource&) = delete;
    TLtcCaptureSource& operator=(const TLtcCaptureSource&) = delete;

    std::vector<TTimedTimecode> TakeTimecode() override { return m_queue.TakeAll(); }
    uint64_t TakeLost() override { return m_queue.TakeLost(); }
    QString Description() const override { return m_description; }
    static constexpr int kSampleRate = 48000;

private:
    TLtcCaptureSource(const QString& device, pa_simple* stream, TLog log);
    void run();

    QString m_description;
    pa_simple* m_stream; // the thread's once it runs
    TLtcDecoder m_decoder{kSampleRate};
    TTimecodeQueue m_queue;
    TLog m_log;
    std::atomic<bool> m_stop = false;
    std::thread m_thread;
};
