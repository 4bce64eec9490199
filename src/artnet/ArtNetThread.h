#pragma once
// The Art-Net engine. A worker thread sends one ArtDmx frame of 512 channels per interval to
// the destination on the output universe (zeros while disarmed, the sections at the film time
// while armed), following the send rule of TArtNetSendDecision. A receiving thread reads the
// port, turns rising channels of ArtDmx input into triggers and hands them to the main thread
// through a bounded queue (TArtNetHandOver) without ever waiting for it, so the socket is read
// as fast as datagrams come however busy the main thread is. A third thread indexes the
// section lists handed to SetSections, so a large show never stalls the caller.
//
// Threads: construct, call the setters and destroy on the main thread (the one that runs the
// Qt event loop; a QCoreApplication is enough). One lock guards the shared fields; each setter
// holds it for one assignment. Cycles start on absolute deadlines of a monotonic clock
// (start + k * interval; a cycle that overran skips the deadlines it missed, see
// NextCycleDeadline) and wait on a condition variable, so a stop or SetEnabled(true) is seen
// at once. The worker writes its own log, "ArtNet_log.txt". Failures of the socket or of a send
// are logged and retried; the engine keeps running. A destination given as a host name is
// resolved on the worker (once, then kept); while a name server does not answer, the worker,
// and so a stop, waits for it.
//
// Beyond that single destination (all of it optional, off by default): the receiving thread
// answers ArtPoll with an ArtPollReply to the poller (rate-limited, never through the
// worker); with Discovery the worker polls every 2.5 s and sends each frame to the nodes that
// output our universe; a fixed list of Destinations takes the place of the single one; and
// the output goes as sACN (E1.31) too, or instead (TSacnStream holds its send rule).

#include "artnet/ArtDmxPacket.h"
#include "artnet/ArtNetClock.h"
#include "artnet/ArtNetSocket.h"
#include "artnet/ArtNetTriggerReceiver.h"
#include "artnet/DmxOutputTargets.h"
#include "artnet/FilmTimeSmoother.h"
#include "artnet/SacnPacket.h"
#include "scenario/DmxFrame.h"
#include "scenario/TimeLineTypes.h"

#include <QString>
#include <QStringList>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class TArtNetEchoFilter;
class TArtNetHandOver;
class TArtNetNodeList;
class TArtNetSendDecision;
class TArtPollResponder;
class TFileLogMsg;
class TSacnStream;

using TArtNetSocketFactory =
    std::function<std::unique_ptr<IArtNetSocket>(uint16_t port, const QString& bindAddress)>;

struct TArtNetOptions
{
    uint16_t Port = kArtNetPort; // bound, and the destination's port
    bool Enabled = false;
    uint8_t Universe = 0;
    uint16_t Interval = 100;                    // ms
    QString Destination;                        // "255.255.255.255" when empty after trimming
    QString BindAddress;                        // empty: every local address
    IArtNetTriggerReceiver* Receiver = nullptr; // nullptr: no triggers
    TArtNetSocketFactory SocketFactory;         // called on the worker; empty: TUdpEndpoint
    std::shared_ptr<IArtNetClock> Clock;        // empty: the steady clock
    QString LogFileName;                        // empty: "ArtNet_log.txt" in the log folder

    TDmxProtocol Protocol = TDmxProtocol::ArtNet;
    bool Discovery = false;   // poll, and send to the nodes that answer
    QStringList Destinations; // addresses or host names; empty: Destination (and the nodes)
    TSacnCid SacnCid{};       // all zero: a fresh one for this run
    uint16_t SacnPort = kSacnPort;
    bool SmoothFilmTime = false;         // see SetSmoothFilmTime
    size_t TriggerQueueCapacity = 16384; // triggers waiting for the main thread: 0.8 s at 20k/s
};

class TArtNetThread
{
public:
    // Starts the worker and the receiver at once. The receiver may be nullptr.
    TArtNetThread(uint16_t port, bool enabled, uint8_t universe, uint16_t interval,
                  const QString& destination, IArtNetTriggerReceiver* receiver);
    explicit TArtNetThread(TArtNetOptions options);
    ~TArtNetThread(); // Stop()
    TArtNetThread(const TArtNetThread&) = delete;
    TArtNetThread& operator=(const TArtNetThread&) = delete;

    // The list is indexed on a thread of the engine's own; the cycles go on with the list
    // they had until the new one is ready, then switch to it. Of lists set in quick
    // succession only the last is used.
    void SetSections(TSectionList sections);
    // No list set by SetSections is still being indexed.
    bool SectionsReady() const;
    // The list the cycles evaluate now (nullptr: none), to show what is being sent.
    std::shared_ptr<const TDmxComposer> Composer() const;
    // Film time 0, no sections (also none of a list still being indexed).
    void ResetOutput();
    void SetPlaying(bool playing);
    bool IsPlaying() const;
    void SetEnabled(bool enabled);
    void SetUniverse(uint8_t universe);
    // 0 is taken as 1 ms. Takes effect at the next cycle.
    void SetInterval(uint16_t interval);
    // "255.255.255.255" when empty after trimming. Takes effect at the next cycle, where the
    // frame counts as new: it goes out at once and in the three cycles after.
    void SetDestination(const QString& destination);
    void SetFilmTime(int64_t filmTime);
    // On: each cycle sends the sections at the last film time advanced by the time since it
    // was set, at most one frame, never backwards (TFilmTimeSmoother). Off: at the last film
    // time as set.
    void SetSmoothFilmTime(bool smooth);
    int64_t GetFilmTime() const;
    // Idempotent; returns promptly (after the index being built, if any, is done). Triggers
    // still waiting for the main thread are dropped.
    void Stop();
    // Frames the worker meant to send but could not, since the start, and the last reason.
    uint64_t FailedSends() const;
    QString LastSendFailure() const;
    // Triggers that gave way in the full queue to newer ones, since the start (each episode
    // is also logged).
    uint64_t LostTriggers() const;

private:
    struct TCycle
    {
        bool enabled = false;
        bool playing = false;
        uint8_t universe = 0;
        int64_t filmTime = 0;
        QString destination;
        uint16_t interval = 1;
        std::shared_ptr<const TDmxComposer> composer;
    };

    void execute();
    void openSocket(TFileLogMsg& log, bool first);
    void runCycle(const TCycle& cycle, TArtNetSendDecision& decision, TFileLogMsg& log);
    void logFailure(TFileLogMsg& log, QString& last, const QString& text);
    void countFailedSend(const QString& reason); // for FailedSends and LastSendFailure
    // With lock (on m_lock) held; returns with it held.
    void waitForNextCycle(std::unique_lock<std::mutex>& lock, IArtNetClock::TTimePoint& deadline);
    void receive(TFileLogMsg& log);
    void answerPoll(const TUdpDatagram& poll);
    void sendArtNet(const TCycle& cycle, TArtNetSendDecision& decision,
                    IArtNetClock::TTimePoint now, TFileLogMsg& log);
    void sendSacn(const TCycle& cycle, IArtNetClock::TTimePoint now, TFileLogMsg& log);
    void sendSacnPackets(const std::vector<TSacnBytes>& packets, TFileLogMsg& log);
    void poll(const QString& destination, IArtNetClock::TTimePoint now, TFileLogMsg& log);
    std::vector<uint32_t> fixedTargets(TFileLogMsg& log);
    void buildComposers();

    // Fixed at construction.
    const uint16_t m_port;
    const QString m_bindAddress;
    const bool m_realSocket; // no factory given: TUdpEndpoint, whose port may be shared
    const TArtNetSocketFactory m_socketFactory;
    const std::shared_ptr<IArtNetClock> m_clock;
    const QString m_logFileName;
    const TDmxProtocol m_protocol;
    const bool m_discovery;
    const QStringList m_destinations;
    const uint16_t m_sacnPort;

    // Guarded by m_lock.
    mutable std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_terminated = false;
    bool m_playing = false;
    bool m_enabled;
    uint8_t m_universe;
    uint16_t m_interval;
    QString m_destination;
    int64_t m_filmTime = 0;
    bool m_smoothFilmTime;
    TFilmTimeSmoother m_smoother;
    std::shared_ptr<const TDmxComposer> m_composer;
    std::optional<TSectionList> m_pendingSections; // waiting for the builder
    uint64_t m_sectionsGeneration = 0;             // counts SetSections and ResetOutput
    bool m_building = false;
    std::condition_variable m_buildWake;
    uint64_t m_failedSends = 0;
    QString m_lastSendFailure;

    // The worker's.
    std::unique_ptr<IArtNetSocket> m_socket;
    IArtNetClock::TTimePoint m_nextSocketAttempt{};
    QString m_lastSocketFailure;
    QString m_lastCycleFailure;
    QString m_lastSacnFailure;
    QString m_lastPollFailure;
    QString m_lastResolveFailure;
    std::vector<std::optional<uint32_t>> m_fixed; // Destinations, as resolved so far
    std::unique_ptr<TSacnStream> m_sacn;
    IArtNetClock::TTimePoint m_nextPoll{};
    std::thread m_receiver;

    // The receiving thread's; the node list is shared with the worker (it has its own lock).
    std::unique_ptr<TArtPollResponder> m_responder;
    std::unique_ptr<TArtNetNodeList> m_nodes;

    std::unique_ptr<TArtNetEchoFilter> m_echo;
    std::unique_ptr<TArtNetHandOver> m_handOver; // nullptr: no receiver, no receiving thread
    std::thread m_builder;
    std::thread m_worker;
};
