// The engine's frames as a cycle composes them, and as a viewer of the output reads them.

#include "artnet/ArtNetThread.h"

#include "scenario/ChannelFrameRules.h"

void TArtNetThread::composeCycle(const TCycle& cycle, TDmxFrame& channels)
{
    if (cycle.playing && cycle.composer) {
        cycle.composer->Compose(cycle.filmTime, channels);
        if (cycle.paused && cycle.rules)
            cycle.rules->ApplyPause(channels);
    } else if (cycle.rules) {
        channels = cycle.rules->RestFrame(); // where no map sends zeros
    } else {
        channels.fill(0);
    }
}

TDmxFrameView TArtNetThread::LastFrame() const
{
    TDmxFrameView view;
    TCycle cycle;
    {
        std::lock_guard guard(m_lock);
        if (m_enabled && m_lastSent) {
            view.Channels = m_lastChannels;
            view.Armed = m_lastArmed;
            view.Sent = true;
            return view;
        }
        cycle.playing = m_playing;
        cycle.filmTime = m_filmTime;
        cycle.composer = m_composer;
        cycle.rules = m_rules;
        cycle.paused = m_paused;
    }
    // Off the lock: the composer and the rules are immutable and kept alive by the copies.
    composeCycle(cycle, view.Channels);
    view.Armed = cycle.playing;
    return view;
}
