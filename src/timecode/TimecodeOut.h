#pragma once
// ArtTimeCode of a film's time while it plays, so that consoles and other machines follow
// the show. One packet per timecode frame, sent as the frame begins, on a thread of its own:
// the DMX engine cycles on its own interval (100 ms by default, rarely a multiple of a
// timecode frame), and a cycle held up resolving a destination would hold timecode with it.
// The packets leave from a socket of their own on an ephemeral port, as the engine's port is
// its receiver's; ArtTimeCode receivers tell senders by address and stream, not by port.
//
// The film time is reported with each frame the player shows (SetFilmTime) and carried on
// between reports as the engine's smoothing does (TFilmTimeSmoother); the timecode is that
// time plus TimecodeStart, so a machine chasing the same scenario lands on the same film
// time. Nothing goes out while not running (paused, ended, before the first report).
//
// Threads: construct, call the setters and destroy on one thread; the sender's thread ends
// promptly in the destructor.

#include "artnet/ArtDmxPacket.h"
#include "artnet/ArtNetSocket.h"
#include "artnet/FilmTimeSmoother.h"
#include "timecode/Timecode.h"

#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

struct TTimecodeOutOptions
{
    QStringList Destinations; // addresses or host names, each resolved once
    uint16_t Port = kArtNetPort;
    QString BindAddress; // empty: every local address
    TTimecodeType Type = TTimecodeType::Ebu;
    int64_t TimecodeStartMs = 0; // the timecode of film time 0, as its milliseconds
    // Opened on the sender's thread; empty: an endpoint on an ephemeral port of BindAddress.
    std::function<std::unique_ptr<IArtNetSocket>()> OpenSocket;
    // English lines for the program's log, called on the sender's thread.
    std::function<void(const QString& line)> Log;
};

class TTimecodeOut
{
public:
    explicit TTimecodeOut(TTimecodeOutOptions options);
    ~TTimecodeOut();
    TTimecodeOut(const TTimecodeOut&) = delete;
    TTimecodeOut& operator=(const TTimecodeOut&) = delete;

    void SetFilmTime(int64_t filmTime);
    // The film plays: frames go out from the next report on (or at once, with one known).
    void SetRunning(bool running);

    uint64_t Sent() const { return m_sent; }
    uint64_t Failed() const { return m_failed; }

private:
    void run();
    void send(const TTimecode& timecode, const std::vector<uint32_t>& addresses);
    void logOnce(const QString& line);

    TTimecodeOutOptions m_options;
    std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_stop = false;
    bool m_running = false;
    bool m_reported = false;
    TFilmTimeSmoother m_smoother;
    std::atomic<uint64_t> m_sent = 0;
    std::atomic<uint64_t> m_failed = 0;
    // The thread's.
    std::unique_ptr<IArtNetSocket> m_socket;
    QString m_lastLogged;
    bool m_failing = false;
    std::thread m_thread;
};
