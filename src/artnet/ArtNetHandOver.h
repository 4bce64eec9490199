#pragma once
// Hands the receiving thread's triggers to the main thread without ever making the receiver
// wait: Post puts a trigger into a bounded queue (TArtNetTriggerQueue) and, when the main
// thread was idle, posts one queued call on a QObject that lives in the thread that
// constructed this object. That call reports the queued triggers one by one, oldest first,
// to the receiver, until the queue is empty, so at most one call is pending at any time
// however fast the triggers come. After Cancel no trigger is reported, not even the rest of
// the queue.

#include "artnet/ArtNetTriggerQueue.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

class IArtNetTriggerReceiver;
class QObject;

class TArtNetHandOver
{
public:
    // On the main thread. capacity triggers may wait for it; beyond that the oldest are lost.
    TArtNetHandOver(IArtNetTriggerReceiver* receiver, size_t capacity);
    ~TArtNetHandOver();
    TArtNetHandOver(const TArtNetHandOver&) = delete;
    TArtNetHandOver& operator=(const TArtNetHandOver&) = delete;

    // The receiving thread; returns at once. The count is that of an episode of losses that
    // has just ended (see TArtNetTriggerQueue), for the caller to log; mostly 0.
    uint64_t Post(const TArtNetTrigger& trigger);
    // The receiving thread, when it ends: the losses no Post has reported.
    uint64_t TakeUnreportedLosses() { return m_queue.TakeUnreportedLosses(); }
    uint64_t LostTotal() const { return m_queue.LostTotal(); }
    // Any thread.
    void Cancel() { m_cancelled = true; }

private:
    void deliverQueued(); // the main thread

    IArtNetTriggerReceiver* const m_receiver;
    TArtNetTriggerQueue m_queue;
    std::atomic<bool> m_cancelled = false;
    std::unique_ptr<QObject> m_context;
};
