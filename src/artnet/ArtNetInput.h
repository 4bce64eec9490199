#pragma once
// The main thread's side of receiving: turns each received datagram into triggers and calls
// the receiver for each, in ascending channel order. Datagrams that are not ArtDmx are ignored
// without a trace, and so is any failure while handling one.

#include "artnet/ArtNetTriggerDetector.h"
#include "artnet/ArtNetTriggerReceiver.h"

#include <atomic>
#include <span>

class TArtNetInput
{
public:
    explicit TArtNetInput(IArtNetTriggerReceiver* receiver) : m_receiver(receiver) {}

    void Handle(std::span<const uint8_t> datagram);
    // No trigger is reported after this, not even the rest of a frame being handled.
    void Stop() { m_stopped = true; }

private:
    IArtNetTriggerReceiver* m_receiver;
    TArtNetTriggerDetector m_detector;
    std::atomic<bool> m_stopped = false;
};
