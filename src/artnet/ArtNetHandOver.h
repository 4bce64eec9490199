#pragma once
// Hands work from a background thread to the main thread and waits until it was done: the
// job is posted as a queued call on a QObject that lives in the thread that constructed this
// object, and the caller blocks on a condition variable. Cancel ends every wait at once, so
// a main thread that stops the background thread never deadlocks with a pending hand-over;
// a job still queued at that moment does not run.

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class QObject;

class TArtNetHandOver
{
public:
    TArtNetHandOver(); // on the main thread
    ~TArtNetHandOver();
    TArtNetHandOver(const TArtNetHandOver&) = delete;
    TArtNetHandOver& operator=(const TArtNetHandOver&) = delete;

    // From a thread other than the main thread: runs job on the main thread and returns
    // true once it returned; false when cancelled (the job then may not have run).
    bool Deliver(std::function<void()> job);
    // Any thread; every later Deliver returns false at once.
    void Cancel();

private:
    struct TState
    {
        std::mutex lock;
        std::condition_variable done;
        bool cancelled = false;
    };
    std::shared_ptr<TState> m_state;
    std::unique_ptr<QObject> m_context;
};
