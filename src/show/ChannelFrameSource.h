#pragma once
// Where the live channel view takes its frames from: the engine's last frame for a show, the
// editor's own evaluation while its preview output is off. Called on the main thread a few
// times a second.

#include "artnet/ArtNetThread.h"

#include <functional>

using TChannelFrameSource = std::function<TDmxFrameView()>;

// What the engine sends (or, while its output is off, would send). The engine outlives the
// source.
inline TChannelFrameSource EngineFrames(const TArtNetThread& engine)
{
    return [&engine] { return engine.LastFrame(); };
}
