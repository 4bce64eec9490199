#pragma once
// Real sockets on loopback for the engine tests: a free port and a bounded receive.

#include "show/UdpEndpoint.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

// A port that is free on 127.0.0.1 and 127.0.0.2 at this moment.
inline uint16_t FreeUdpPort()
{
    for (;;) {
        const uint16_t port = TUdpEndpoint(0, "127.0.0.1").LocalPort();
        try {
            TUdpEndpoint probe(port, "127.0.0.2");
            return port;
        } catch (const std::exception&) {
            // taken on the other address: try another
        }
    }
}

// Receive that gives up after timeout (false then).
inline bool ReceiveWithin(TUdpEndpoint& endpoint, TUdpDatagram& out,
                          std::chrono::milliseconds timeout = std::chrono::seconds(5))
{
    std::mutex lock;
    std::condition_variable done;
    bool finished = false;
    std::atomic<bool> timedOut = false;
    std::thread watchdog([&] {
        std::unique_lock guard(lock);
        if (!done.wait_for(guard, timeout, [&] { return finished; })) {
            timedOut = true;
            endpoint.Shutdown();
        }
    });
    const bool received = endpoint.Receive(out);
    {
        std::lock_guard guard(lock);
        finished = true;
    }
    done.notify_all();
    watchdog.join();
    return received && !timedOut;
}
