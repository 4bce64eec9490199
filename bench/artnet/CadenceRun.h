#pragma once
// One measured run of the engine's output cadence on loopback: the engine bound to 127.0.0.1
// sends to a receiver on 127.0.0.2 while a naive loop (send, then sleep_for(interval)) sends
// to a second receiver at the same time. Every frame differs from the one before, so every
// cycle sends and the send times are the cycle times.

#include <chrono>
#include <vector>

enum class TCadenceLoad
{
    Idle,
    BusyCore,  // another thread spins on a core for the whole run
    Flood,     // 20,000 ArtDmx datagrams per second arrive on the engine's socket
    Discovery, // discovery on: 64 fake nodes on 127.0.0.10.. answer the polls, and every
               // frame goes to each of them (its send time is that of its first datagram)
};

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
    TCadenceFigures engine;
    TCadenceFigures naive;
    TCadenceFigures floor; // bare condition-variable waits on the same deadlines, no work
    TCadenceFigures alone; // Discovery: a second engine with one destination, same run

    long floodSent = 0;
    long received = 0;           // datagrams the kernel delivered to the engine's socket
    long triggers = 0;           // reported on the main thread
    long triggersOutOfOrder = 0; // reported after a later one
    long triggersLost = 0;       // gave way in the engine's full queue
    long nodeReplies = 0;        // Discovery: replies the fake nodes sent
    double fanOutP99Us = 0;      // from a frame's first datagram to its last, p99
};

// Runs the main thread's event loop (the engine's triggers) until both loops made cycles
// sends, then until the triggers of the delivered datagrams arrived. Bounded: gives up after
// twice the planned time (and 5 s for the triggers).
TCadenceResult RunCadence(std::chrono::milliseconds interval, int cycles, TCadenceLoad load);
