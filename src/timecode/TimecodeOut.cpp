/*
 * Sends the film's running time as Art-Net timecode from a thread of its own. Callers report film
 * time and running under the lock; the worker estimates the present time from the smoother, turns
 * it into a timecode, sends it if its frame differs from the last sent, and otherwise sleeps until
 * the next frame is due. The socket and the last logged line are used by the worker alone, without
 * the lock.
 */
#include "timecode/TimecodeOut.h"

#include "artnet/ArtNetFailure.h"
#include "artnet/DmxDestinationList.h"
#include "artnet/UdpEndpoint.h"
#include "timecode/ArtTimeCodePacket.h"

#include <algorithm>
#include <utility>

namespace {

int64_t dayOf(int64_t ms, int64_t dayMs)
{
    // The remainder takes the sign of ms, hence the second step: -1000 in a 25 fps day gives
    // 86399000.
    return ((ms % dayMs) + dayMs) % dayMs;
}

} // namespace

TTimecodeOut::TTimecodeOut(TTimecodeOutOptions options) : m_options(std::move(options))
{
    if (!m_options.OpenSocket)
        m_options.OpenSocket = [bind = m_options.BindAddress] {
            return std::unique_ptr<IArtNetSocket>(new TUdpEndpoint(0, bind));
        };
    m_thread = std::thread([this] { run(); });
}

TTimecodeOut::~TTimecodeOut()
{
    {
        std::lock_guard guard(m_lock);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void TTimecodeOut::SetFilmTime(int64_t filmTime)
{
    {
        std::lock_guard guard(m_lock);
        m_smoother.Report(filmTime, std::chrono::steady_clock::now());
        m_reported = true;
    }
    m_wake.notify_all();
}

void TTimecodeOut::SetRunning(bool running)
{
    {
        std::lock_guard guard(m_lock);
        m_running = running;
    }
    m_wake.notify_all();
}

void TTimecodeOut::run()
{
    using namespace std::chrono;
    const TTimecodeType type = m_options.Type;
    const int64_t dayMs = TimecodeDayMs(type);
    TDmxDestinationList destinations(m_options.Destinations);
    std::optional<int64_t> lastSent; // frame number
    std::unique_lock lock(m_lock);
    while (!m_stop) {
        if (!m_running || !m_reported) {
            m_wake.wait(lock, [this] { return m_stop || (m_running && m_reported); });
            continue;
        }
        const steady_clock::time_point now = steady_clock::now();
        const int64_t at = dayOf(m_smoother.Estimate(now) + m_options.TimecodeStartMs, dayMs);
        // dayOf keeps the time inside the day, so the conversion gives a value.
        const TTimecode timecode = *TimecodeFromMilliseconds(at, type);
        const int64_t number = TimecodeFrameNumber(timecode);
        if (number != lastSent) {
            lastSent = number;
            // Resolving and sending can take time, and callers must not be held up meanwhile. The
            // loop then starts over, since the state may have changed.
            lock.unlock();
            const std::vector<uint32_t> addresses =
                destinations.Resolved([this](const QString& reason) {
                    logOnce(QStringLiteral("Timecode out: destination not resolved: ") + reason);
                });
            send(timecode, addresses);
            lock.lock();
            continue;
        }
        // The wait below runs to the start of the next frame; a new film time does not end it
        // early, while stopping or pausing does.
        int64_t next = TimecodeToMilliseconds(NextTimecodeFrame(timecode));
        if (next <= at)
            next += dayMs; // past midnight
        // At least a millisecond: the estimate counts whole ones.
        m_wake.wait_until(lock, now + milliseconds(std::max<int64_t>(next - at, 1)),
                          [this] { return m_stop || !m_running; });
    }
}

void TTimecodeOut::send(const TTimecode& timecode, const std::vector<uint32_t>& addresses)
{
    try {
        // Opened with the first send; if that throws, m_socket stays empty and the next frame
        // tries again.
        if (!m_socket)
            m_socket = m_options.OpenSocket();
        m_socket->SendToAddresses(BuildArtTimeCode(timecode), addresses, m_options.Port);
        m_sent += addresses.size();
        if (std::exchange(m_failing, false))
            logOnce(QStringLiteral("Timecode out sending again"));
    } catch (...) {
        m_failing = true;
        m_failed += std::max<size_t>(addresses.size(), 1);
        logOnce(QStringLiteral("Timecode out failed: ") + CurrentFailureText());
    }
}

void TTimecodeOut::logOnce(const QString& line)
{
    // Drops repeats of the line just logged, so a lasting failure does not log at frame rate. The
    // line on recovery lets the same failure be logged again.
    if (line == m_lastLogged)
        return;
    m_lastLogged = line;
    if (m_options.Log)
        m_options.Log(line);
}
