#pragma once
// The DMX engine. A worker thread runs one cycle per interval and hands the frame of the
// output universe (the channel map's rest frame, zeros without one, while disarmed; the
// sections at the film time while armed) to its
// sinks, one per protocol (IDmxSink: TArtNetSink, TSacnSink), which decide what goes out and
// where. A receiving thread reads the port, turns rising channels of ArtDmx input into
// triggers and hands them to the main thread through a bounded queue (TArtNetHandOver)
// without ever waiting for it, so the socket is read as fast as datagrams come however busy
// the main thread is; it also answers ArtPoll with an ArtPollReply to the poller
// (rate-limited, never through the worker) and, with Discovery, keeps the nodes that answer
// our polls. A third thread indexes the section lists handed to SetSections, so a large show
// never stalls the caller.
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

#include "artnet/ArtDmxPacket.h"
#include "artnet/ArtNetClock.h"
#include "artnet/ArtNetSocket.h"
#include "artnet/ArtNetTriggerReceiver.h"
#include "artnet/DmxSink.h"
#include "artnet/FilmTimeSmoother.h"
#include "scenario/DmxFrame.h"
#include "scenario/TimeLineTypes.h"

#include <QString>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class TArtNetEchoFilter;
class TChannelFrameRules;
class TArtNetHandOver;
class TArtNetNodeList;
class TArtPollResponder;
class TFileLogMsg;

using TArtNetSocketFactory =
    std::function<std::unique_ptr<IArtNetSocket>(uint16_t port, const QString& bindAddress)>;
// Called on the receiving thread with each Art-Net datagram the engine does not take itself
// (not ArtDmx, ArtPoll or a reply discovery keeps; ArtTimeCode, say), as it arrives. It must
// never wait: it hands over as the triggers are handed over, bounded.
using TArtNetPacketTap = std::function<void(const TUdpDatagram& datagram)>;
// Takes every socket the engine opens (the factory's or its own endpoint) and gives back the
// one it uses, to count what goes through it, say.
using TArtNetSocketWrapper =
    std::function<std::unique_ptr<IArtNetSocket>(std::unique_ptr<IArtNetSocket> socket)>;

struct TArtNetOptions
{
    uint16_t Port = kArtNetPort; // bound, and the default sink's destination port
    bool Enabled = false;
    uint8_t Universe = 0;
    uint16_t Interval = 100;                    // ms
    QString Destination;                        // "255.255.255.255" when empty after trimming
    QString BindAddress;                        // empty: every local address
    IArtNetTriggerReceiver* Receiver = nullptr; // nullptr: no triggers
    TArtNetPacketTap OtherPackets;              // empty: other packets are ignored
    // Called on the worker, with Port and with 0 for a sink's own socket; empty: TUdpEndpoint.
    TArtNetSocketFactory SocketFactory;
    TArtNetSocketWrapper SocketWrapper;  // empty: sockets used as made
    std::shared_ptr<IArtNetClock> Clock; // empty: the steady clock
    QString LogFileName;                 // empty: "ArtNet_log.txt" in the log folder

    // Keep the nodes that answer polls; the Art-Net sink then polls and sends to them.
    bool Discovery = false;
    // Made on the constructor's thread, used by the worker. Empty: one TArtNetSink to
    // Destination on Port.
    std::vector<TDmxSinkMaker> Sinks;
    bool SmoothFilmTime = false; // see SetSmoothFilmTime
    std::shared_ptr<const TChannelFrameRules>
        ChannelRules;                    // see SetChannelRules; from the first frame
    size_t TriggerQueueCapacity = 16384; // triggers waiting for the main thread: 0.8 s at 20k/s
};

// What the operator changes in the settings while the program runs, taken by the engine as
// one change: no cycle sees some of the values new and the others old.
struct TArtNetRunSettings
{
    bool Enabled = false;
    uint8_t Universe = 0;
    uint16_t Interval = 100; // ms; 0 is taken as 1
    QString Destination;     // "255.255.255.255" when empty after trimming
    bool SmoothFilmTime = false;
};

// Whether the output reaches the network now, for the operator.
struct TDmxOutputState
{
    bool Enabled = false;
    bool Armed = false;   // a show or a preview drives the channels
    bool Failing = false; // a sink's last send failed
    QString Reason;       // of that failure
};

// A frame for a viewer of the output (TArtNetThread::LastFrame).
struct TDmxFrameView
{
    TDmxFrame Channels{};
    bool Armed = false; // a show or a preview drives the channels
    bool Sent = false;  // the last cycle's frame; false: evaluated, the output is off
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
    // The channel map's rules (nullptr: none): the lists set from here on are composed with
    // them, and every frame that carries no show (disarmed, no list yet) is their rest frame
    // instead of zeros. Kept alive by the engine as long as a list composed with them.
    void SetChannelRules(std::shared_ptr<const TChannelFrameRules> rules);
    // While armed and paused the channels whose rule says so go to rest (ApplyPause).
    void SetPaused(bool paused);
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
    // All of them under one hold of the lock; a destination that differs counts as
    // SetDestination's does.
    void SetRunSettings(const TArtNetRunSettings& settings);
    // The universes the work screen watches for triggers: the poll reply declares a port
    // taking data from the network for each, so controllers that send only to subscribed
    // nodes send them to us.
    void SetTriggerUniverses(std::vector<uint16_t> universes);
    void SetFilmTime(int64_t filmTime);
    // On: each cycle sends the sections at the last film time advanced by the time since it
    // was set, at most one frame, never backwards (TFilmTimeSmoother). Off: at the last film
    // time as set.
    void SetSmoothFilmTime(bool smooth);
    int64_t GetFilmTime() const;
    // Idempotent; returns promptly (after the index being built, if any, is done). Triggers
    // still waiting for the main thread are dropped.
    void Stop();
    // Returns once a cycle begun after the call has run, so what was set before it has gone
    // out as the send rule says (a disarmed show's zeros, before the engine stops), or after
    // two intervals and 5 s more (a worker that late is waiting for a name server, which a
    // stop waits for too); at once while the output is off or stopped.
    void Flush();
    // Frames the sinks meant to send but could not, since the start, and the last reason.
    uint64_t FailedSends() const;
    QString LastSendFailure() const;
    TDmxOutputState OutputState() const;
    // While the output is on, the frame the last cycle handed the sinks (sent or not); while
    // it is off, the frame a cycle would compose now. For a view that polls it a few times a
    // second: a copy of 512 bytes under the lock, an evaluation when off.
    TDmxFrameView LastFrame() const;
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
        std::shared_ptr<const TChannelFrameRules> rules;
        bool paused = false;
    };

    void execute();
    void openSocket(bool first);
    void runCycle(const TCycle& cycle);
    // The frame's channels as the cycle's state gives them (ArtNetThreadFrame.cpp).
    static void composeCycle(const TCycle& cycle, TDmxFrame& channels);
    // With lock (on m_lock) held; returns with it held.
    void waitForNextCycle(std::unique_lock<std::mutex>& lock, IArtNetClock::TTimePoint& deadline);
    void receive();
    void answerPoll(const TUdpDatagram& poll);
    // A sink of protocol whose last send failed, or nullptr.
    const IDmxSink* failingSink(std::optional<TDmxProtocol> protocol = std::nullopt) const;
    void buildComposers();

    // Fixed at construction.
    const uint16_t m_port;
    const QString m_bindAddress;
    const bool m_realSocket; // no factory given: TUdpEndpoint, whose port may be shared
    const TArtNetSocketFactory m_socketFactory;
    const std::shared_ptr<IArtNetClock> m_clock;
    const QString m_logFileName;
    const bool m_discovery;
    const TArtNetPacketTap m_otherPackets;

    // Guarded by m_lock.
    mutable std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_terminated = false;
    bool m_playing = false;
    bool m_enabled;
    uint8_t m_universe;
    uint16_t m_interval;
    QString m_destination;
    std::vector<uint16_t> m_triggerUniverses;
    int64_t m_filmTime = 0;
    bool m_smoothFilmTime;
    TFilmTimeSmoother m_smoother;
    std::shared_ptr<const TDmxComposer> m_composer;
    std::shared_ptr<const TChannelFrameRules> m_rules;
    bool m_paused = false;
    std::optional<TSectionList> m_pendingSections; // waiting for the builder
    uint64_t m_sectionsGeneration = 0;             // counts SetSections and ResetOutput
    bool m_building = false;
    std::condition_variable m_buildWake;
    uint64_t m_cyclesRun = 0;
    TDmxFrame m_lastChannels{}; // of the last cycle, for LastFrame
    bool m_lastArmed = false;
    bool m_lastSent = false; // a cycle ran since the output was last switched on
    std::condition_variable m_cycleRun;

    // The worker's; the sinks' failure counters are read from any thread.
    std::unique_ptr<TFileLogMsg> m_log;
    std::unique_ptr<IArtNetSocket> m_socket;
    IArtNetClock::TTimePoint m_nextSocketAttempt{};
    QString m_lastSocketFailure;
    std::thread m_receiver;
    TDmxSinkLink m_link;
    std::vector<std::unique_ptr<IDmxSink>> m_sinks;
    bool m_sendsArtNet = false; // a sink sends Art-Net: the poll reply's port is ours

    // The receiving thread's; the node list is shared with the worker (it has its own lock).
    std::unique_ptr<TArtPollResponder> m_responder;
    std::unique_ptr<TArtNetNodeList> m_nodes;

    std::unique_ptr<TArtNetEchoFilter> m_echo;
    std::unique_ptr<TArtNetHandOver> m_handOver; // nullptr: no receiver, no receiving thread
    std::thread m_builder;
    std::thread m_worker;
};
