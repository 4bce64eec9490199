#pragma once
// Real sockets on loopback for the engine tests: a free port and a bounded receive.

#include "artnet/UdpEndpoint.h"
#include "support/FreePort.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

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
