#include "artnet/ArtNetHandOver.h"

#include "artnet/ArtNetTriggerReceiver.h"

#include <QMetaObject>
#include <QObject>

TArtNetHandOver::TArtNetHandOver(IArtNetTriggerReceiver* receiver, size_t capacity)
    : m_receiver(receiver), m_queue(capacity), m_context(std::make_unique<QObject>())
{
}

TArtNetHandOver::~TArtNetHandOver()
{
    Cancel();
    // Destroying the context drops the queued call still waiting for it.
    m_context.reset();
}

uint64_t TArtNetHandOver::Post(const TArtNetTrigger& trigger)
{
    const auto pushed = m_queue.Push(trigger);
    if (pushed.WakeReader && !m_cancelled)
        QMetaObject::invokeMethod(
            m_context.get(), [this] { deliverQueued(); }, Qt::QueuedConnection);
    return pushed.LostEpisode;
}

void TArtNetHandOver::deliverQueued()
{
    // One at a time from the queue, so a receiver that runs a nested event loop sees the
    // later triggers after this one, never before.
    while (!m_cancelled) {
        const auto trigger = m_queue.Pop();
        if (!trigger)
            return;
        try {
            m_receiver->OnArtNetCommand(trigger->Universe, trigger->Channel);
        } catch (...) {
            // A failure in the receiver must not reach the event loop; the next trigger goes on.
        }
    }
}
