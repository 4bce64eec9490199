#include "artnet/ArtNetHandOver.h"

#include <QMetaObject>
#include <QObject>

TArtNetHandOver::TArtNetHandOver()
    : m_state(std::make_shared<TState>()), m_context(std::make_unique<QObject>())
{
}

TArtNetHandOver::~TArtNetHandOver()
{
    Cancel();
    // Destroying the context drops the queued calls still waiting for it.
    m_context.reset();
}

bool TArtNetHandOver::Deliver(std::function<void()> job)
{
    auto finished = std::make_shared<bool>(false);
    {
        std::lock_guard guard(m_state->lock);
        if (m_state->cancelled)
            return false;
    }
    auto state = m_state;
    QMetaObject::invokeMethod(
        m_context.get(),
        [state, finished, job = std::move(job)] {
            {
                std::lock_guard guard(state->lock);
                if (state->cancelled)
                    return;
            }
            job();
            {
                std::lock_guard guard(state->lock);
                *finished = true;
            }
            state->done.notify_all();
        },
        Qt::QueuedConnection);
    std::unique_lock lock(m_state->lock);
    m_state->done.wait(lock, [&] { return *finished || m_state->cancelled; });
    return *finished;
}

void TArtNetHandOver::Cancel()
{
    {
        std::lock_guard guard(m_state->lock);
        m_state->cancelled = true;
    }
    m_state->done.notify_all();
}
