#pragma once
// One measured run of the engine's output cadence on loopback: the engine bound to 127.0.0.1
// sends to a receiver on 127.0.0.2 while a naive loop (send, then sleep_for(interval)) sends
// to a second receiver at the same time. Every frame differs from the one before, so every
// cycle sends and the send times are the cycle times. The engine's clock notes each deadline
// it waits for and when the wait returned; beside it, in the same process and for the whole
// run, a bare loop makes the same wait (the engine's clock, its timer slack) on the engine's
// own grid, 0.5 ms after and before the engine's deadlines in turn, and does nothing else:
// the floor.

#include <chrono>
#include <vector>

enum class TCadenceLoad
{
    Idle,
    BusyCore,  // another thread spins on a core for the whole run
    Flood,     // 20,000 ArtDmx datagrams per second arrive on the engine's socket
    Discovery, // discovery on: 64 fake nodes on 127.0.0.10.. answer the polls, and every
               // frame goes to each of them (its send time is that of its first datagram)
    SpoofFlood, // Discovery, and 2,000 ArtPollReplies a second from 127.0.0.2 that each name
                // another address of 127.0.0.100 .. 127.0.0.254 as the node's
};

// Lateness in microseconds. The cadence figures count from the earliest cycle of the run
// (lateness minus its minimum), so a constant cost of every cycle does not count, its
// variation does; the wake-up figures count from the deadline itself.
struct TCadenceFigures
{
    double p50Us = 0;
    double p99Us = 0;
    double maxUs = 0;
    long delivered = 0; // frames received within cycles * interval of the first
    long expected = 0;
};

struct TCadenceResult
{
    TCadenceFigures engine;  // its sends against its deadlines
    TCadenceFigures arrival; // the same frames as received on 127.0.0.2 (or the first node)
    TCadenceFigures naive;
    TCadenceFigures floor;      // the bare loop's wake-ups against its deadlines
    TCadenceFigures engineWake; // the engine's wait returning, from its deadline
    TCadenceFigures floorWake;  // the bare loop's, from its deadline
    TCadenceFigures engineWork; // from the engine's wake-up to its send
    TCadenceFigures sendCall;   // of that, the send call itself (the system's part)
    TCadenceFigures alone;      // Discovery: a second engine with one destination, same run

    // Every cycle's lateness as the cadence figures count it (from the run's minimum), for
    // figures over several runs.
    std::vector<double> engineLateUs;
    std::vector<double> floorLateUs;

    long floodSent = 0;
    long received = 0;           // datagrams the kernel delivered to the engine's socket
    long triggers = 0;           // reported on the main thread
    long triggersOutOfOrder = 0; // reported after a later one
    long triggersLost = 0;       // gave way in the engine's full queue
    long nodeReplies = 0;        // Discovery: replies the fake nodes sent
    long spoofedReplies = 0;     // SpoofFlood: the forged replies sent
    long maxDatagramsPerFrame = 0; // the most datagrams one frame went out in
    double fanOutP99Us = 0;      // from a frame's first datagram to its last, p99
};

// Runs the main thread's event loop (the engine's triggers) until both loops made cycles
// sends, then until the triggers of the delivered datagrams arrived. Bounded: gives up after
// twice the planned time (and 5 s for the triggers).
TCadenceResult RunCadence(std::chrono::milliseconds interval, int cycles, TCadenceLoad load);
