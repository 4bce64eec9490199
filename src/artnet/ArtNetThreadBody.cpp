// The thread bodies of TArtNetThread: the worker's frame cycles and the receiving thread.

#include "artnet/ArtNetThread.h"

#include "artnet/ArtNetEchoFilter.h"
#include "artnet/ArtNetFailure.h"
#include "artnet/ArtNetHandOver.h"
#include "artnet/ArtNetNodeList.h"
#include "artnet/ArtNetSchedule.h"
#include "artnet/ArtNetTriggerDetector.h"
#include "artnet/ArtPollPacket.h"
#include "artnet/UdpEndpoint.h"
#include "core/FileLogMsg.h"
#include "scenario/ChannelFrameRules.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr auto kDisabledWait = std::chrono::milliseconds(1000);
constexpr auto kSocketRetryPeriod = std::chrono::milliseconds(1000);

// OpCode 0x5000, low byte first, after the 8-byte ID.
bool isArtDmx(std::span<const uint8_t> datagram)
{
    return datagram.size() >= 10 && datagram[8] == 0x00 && datagram[9] == 0x50;
}

} // namespace

void TArtNetThread::execute()
{
    ReduceTimerSlack();
    m_log = std::make_unique<TFileLogMsg>(m_logFileName);
    m_link.Log = m_log.get();
    openSocket(true);
    IArtNetClock::TTimePoint deadline = m_clock->Now();
    // Held at the top of every cycle: the lock a wait returns with is kept for reading the
    // cycle's settings, so between a wake-up and its send no second lock is taken.
    std::unique_lock lock(m_lock);
    for (;;) {
        if (m_terminated)
            break;
        const int64_t filmTime =
            m_smoothFilmTime && m_playing ? m_smoother.Estimate(m_clock->Now()) : m_filmTime;
        TCycle cycle = {m_enabled,  m_playing, m_universe, filmTime, m_destination,
                        m_interval, nullptr,   m_rules,    m_paused};
        if (m_enabled && m_playing)
            cycle.composer = m_composer; // the list this cycle evaluates, kept alive
        lock.unlock();
        if (!m_socket && m_clock->Now() >= m_nextSocketAttempt)
            openSocket(false);
        if (!cycle.enabled) {
            for (const auto& sink : m_sinks) // switched off: a stream ends now
                sink->Close();
            lock.lock();
            m_lastSent = false; // what a viewer sees is evaluated until cycles run again
            m_clock->WaitUntil(lock, m_wake, m_clock->Now() + kDisabledWait,
                               [this] { return m_terminated || m_enabled; });
            deadline = m_clock->Now(); // a new schedule starts when output is switched on
            continue;
        }
        runCycle(cycle);
        cycle.composer.reset(); // not held across the wait
        lock.lock();
        waitForNextCycle(lock, deadline);
    }
    lock.unlock();
    for (const auto& sink : m_sinks)
        sink->Close();
    if (m_receiver.joinable()) {
        m_socket->Shutdown();
        m_receiver.join();
    }
    m_link.Socket = nullptr;
    m_socket.reset();
    m_log->Log("Thread finished");
    m_link.Log = nullptr;
    m_log.reset();
}

void TArtNetThread::openSocket(bool first)
{
    // The line goes before the attempt, as the log has always shown it; a retry that fails
    // again adds nothing, one that succeeds says so.
    const QString created = QStringLiteral("UDP port created: %1").arg(m_port);
    if (first)
        m_log->Log(created);
    if (first && m_realSocket && m_bindAddress.trimmed().isEmpty() &&
        TUdpEndpoint::IsPortTaken(m_port))
        m_log->Log(QStringLiteral("UDP port %1 is shared with another program; listening on "
                                  "every address, local programs on this port may stop "
                                  "receiving unicast frames (set \"BindAddress\")")
                       .arg(m_port));
    try {
        m_socket = m_socketFactory(m_port, m_bindAddress);
    } catch (...) {
        m_nextSocketAttempt = m_clock->Now() + kSocketRetryPeriod;
        const QString text = "UDP port create exception: " + CurrentFailureText();
        if (text != m_lastSocketFailure)
            m_log->Log(text); // once while the same failure repeats
        m_lastSocketFailure = text;
        return;
    }
    if (!first)
        m_log->Log(created);
    m_lastSocketFailure.clear();
    m_link.Socket = m_socket.get();
    m_receiver = std::thread(&TArtNetThread::receive, this);
}

void TArtNetThread::runCycle(const TCycle& cycle)
{
    TDmxSinkFrame frame;
    frame.Armed = cycle.playing;
    frame.Interval = std::chrono::milliseconds(cycle.interval);
    frame.Destination = cycle.destination;
    composeCycle(cycle, frame.Channels);
    {
        std::lock_guard guard(m_lock);
        m_lastChannels = frame.Channels;
        m_lastArmed = frame.Armed;
        m_lastSent = true;
    }
    const auto now = m_clock->Now();
    for (const auto& sink : m_sinks)
        sink->Send(cycle.universe, frame, now);
}

void TArtNetThread::waitForNextCycle(std::unique_lock<std::mutex>& lock,
                                     IArtNetClock::TTimePoint& deadline)
{
    ++m_cyclesRun; // one has just run (Flush)
    m_cycleRun.notify_all();
    deadline = NextCycleDeadline(deadline, std::chrono::milliseconds(m_interval), m_clock->Now());
    m_clock->WaitUntil(lock, m_wake, deadline, [this] { return m_terminated; });
}

void TArtNetThread::receive()
{
    TFileLogMsg& log = *m_log;
    const auto logLosses = [&log](uint64_t lost) {
        if (lost > 0)
            log.Log(QStringLiteral("Triggers lost, the main thread was busy: %1").arg(lost));
    };
    TArtNetTriggerDetector detector;
    TUdpDatagram datagram;
    try {
        while (m_socket->Receive(datagram)) {
            if (ParseArtPoll(datagram.Bytes)) {
                answerPoll(datagram);
                continue;
            }
            if (m_discovery) {
                if (const auto reply = ParseArtPollReply(datagram.Bytes)) {
                    m_nodes->Heard(*reply, datagram.SourceAddress, m_clock->Now());
                    continue;
                }
            }
            if (m_otherPackets && HasArtNetId(datagram.Bytes) && !isArtDmx(datagram.Bytes)) {
                m_otherPackets(datagram);
                continue;
            }
            if (!m_handOver || m_echo->IsEcho(datagram, *m_socket))
                continue;
            const auto packet = ParseArtDmx(datagram.Bytes);
            if (!packet)
                continue;
            for (const int channel : detector.Feed(packet->Universe, packet->Data))
                logLosses(m_handOver->Post({packet->Universe, channel}));
        }
    } catch (...) {
        // Reception ends here; the output goes on. The log says why triggers stopped.
        log.Log("UDP receive exception: " + CurrentFailureText());
    }
    if (m_handOver)
        logLosses(m_handOver->TakeUnreportedLosses());
}

// Indexes the lists SetSections hands over, one at a time, and swaps each in unless a newer
// SetSections or ResetOutput came meanwhile. The old list is freed here too, off the caller's
// thread, unless a cycle still holds it.
void TArtNetThread::buildComposers()
{
    std::unique_lock lock(m_lock);
    for (;;) {
        m_buildWake.wait(lock, [this] { return m_terminated || m_pendingSections; });
        if (m_terminated)
            return;
        TSectionList sections = std::move(*m_pendingSections);
        m_pendingSections.reset();
        const uint64_t generation = m_sectionsGeneration;
        const std::shared_ptr<const TChannelFrameRules> rules = m_rules;
        m_building = true;
        lock.unlock();
        std::shared_ptr<const TDmxComposer> composer;
        try {
            // The rules live as long as the composer that points at them.
            composer = std::shared_ptr<const TDmxComposer>(
                new TDmxComposer(std::move(sections), rules.get()),
                [rules](const TDmxComposer* built) { delete built; });
        } catch (...) {
            // Out of memory: the cycles keep the list they have.
        }
        lock.lock();
        m_building = false;
        if (composer && generation == m_sectionsGeneration)
            m_composer.swap(composer);
        lock.unlock();
        composer.reset(); // the replaced list, outside the lock
        lock.lock();
    }
}
