#pragma once
// One protocol's output of the engine's frames. Each cycle the engine hands every sink the
// frame of its output universe; the sink decides what goes out, to where, and counts what it
// could not send. Close ends the output the way the protocol ends it (the engine calls it when
// output is switched off and when it stops). Send and Close run on the engine's worker only;
// the failure counters may be read from any thread.

#include "artnet/ArtDmxPacket.h"
#include "artnet/ArtNetClock.h"
#include "artnet/DmxOutputTargets.h"
#include "scenario/DmxFrame.h"

#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

class IArtNetSocket;
class TArtNetEchoFilter;
class TArtNetNodeList;
class TFileLogMsg;

// One cycle's frame as the engine gives it to its sinks.
struct TDmxSinkFrame
{
    TDmxFrame Channels{};                    // zeros while disarmed
    bool Armed = false;                      // a show or a preview drives the channels
    std::chrono::milliseconds Interval{100}; // until the next cycle
    QString Destination = "255.255.255.255"; // "Mask": where a sink sends without a list
};

// What the engine shares with its sinks, all of it the worker's: the socket bound to the
// Art-Net port (nullptr while it cannot be opened) and that port, the engine log, the nodes
// discovery found (nullptr: discovery off) and the record of frames whose echo the receiver
// skips.
struct TDmxSinkLink
{
    uint16_t Port = kArtNetPort;
    IArtNetSocket* Socket = nullptr;
    TFileLogMsg* Log = nullptr;
    TArtNetNodeList* Nodes = nullptr;
    TArtNetEchoFilter* Echo = nullptr;
    // A socket of the sink's own on an ephemeral port of the bound address; throws with the
    // reason when it cannot be opened.
    std::function<std::unique_ptr<IArtNetSocket>()> OpenOwnSocket;
};

class IDmxSink
{
public:
    using TTimePoint = IArtNetClock::TTimePoint;

    explicit IDmxSink(TDmxSinkLink& link) : m_link(link) {}
    virtual ~IDmxSink() = default;
    IDmxSink(const IDmxSink&) = delete;
    IDmxSink& operator=(const IDmxSink&) = delete;

    virtual TDmxProtocol Protocol() const = 0;
    // universe is the engine's output universe (Art-Net's numbering, from 0).
    virtual void Send(uint16_t universe, const TDmxSinkFrame& frame, TTimePoint now) = 0;
    virtual void Close() = 0;

    struct TFailures
    {
        uint64_t Count = 0; // frames (packets) meant to go out that did not, since the start
        QString Last;       // the last one's reason
        uint64_t Order = 0; // which of several sinks failed last: larger is later (0: never)
        bool Now = false;   // the last send failed, and none has gone out since
    };
    TFailures Failures() const;

protected:
    // Counts a failed send and logs prefix + reason, once while the same failure repeats.
    void sendFailed(const QString& prefix, const QString& reason);
    // A send went out: after failures that is logged ("Art-Net output sending again"), and
    // the next failure is logged again.
    void sendSucceeded();
    // Logs text unless it is the last text logged under last (cleared by clearing last).
    void logOnce(QString& last, const QString& text);
    // The socket, or a failure when it is not open.
    IArtNetSocket& socket() const;

    TDmxSinkLink& m_link;

private:
    mutable std::mutex m_lock;
    TFailures m_failures;
    QString m_lastLogged; // the worker's
};

using TDmxSinkMaker = std::function<std::unique_ptr<IDmxSink>(TDmxSinkLink&)>;
