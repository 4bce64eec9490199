#pragma once

// Receives the engine's triggers: the main window. Called on the main thread.
class IArtNetTriggerReceiver
{
public:
    virtual ~IArtNetTriggerReceiver() = default;
    // universe as received (SubUni + 256 * Net), channel 1-based.
    virtual void OnArtNetCommand(int universe, int channel) = 0;
};
