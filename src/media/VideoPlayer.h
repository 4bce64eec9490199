#pragma once
// What the program needs of a video player. Positions and durations are signed 64-bit counts
// of 100 ns (10,000,000 per second); monitor numbers are 0-based. Every event is raised on
// the main thread: those caused by an operation (a state change, a failed opening) inside its
// call, those of the film itself (opened, frames, end) from the event loop.

#include "media/ImageOverlays.h"

#include <QString>
#include <cstdint>
#include <functional>

enum TPlayerState : int
{
    ps_Closed = 0,
    ps_Stopped = 1,
    ps_Paused = 2,
    ps_Playing = 3,
};

enum TSynchronizationRole : int
{
    sr_None = 0,
    sr_Master = 1,
    sr_Slave = 2,
};

enum TFrameGrabber : int
{
    fg_Disabled = 0,
    fg_Enabled = 1,
};

struct TDisplayLocation
{
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    friend bool operator==(const TDisplayLocation&, const TDisplayLocation&) = default;
};

inline constexpr int64_t kPositionUnitsPerSecond = 10'000'000;

class TVideoPlayer
{
public:
    using TNotifyEvent = std::function<void(TVideoPlayer& sender)>;
    using TStateChangedEvent =
        std::function<void(TVideoPlayer& sender, TPlayerState oldState, TPlayerState newState)>;
    using TFrameProgressEvent = std::function<void(TVideoPlayer& sender, uint32_t frameNumber,
                                                   int64_t frameTime, int64_t frameId)>;
    using TErrorEvent = std::function<void(TVideoPlayer& sender, const QString& message)>;

    virtual ~TVideoPlayer() = default;

    // Read by OpenPlayer: the file, and a decoder to prefer (empty for the automatic choice).
    QString PlayerFileName;
    QString PlayerForcedCodec;
    // Off: opening leaves the film at its first frame, not playing.
    bool AutoStartPlayer = true;

    // Where the picture goes, read when a file opens: embedded in the owner's window, or a
    // window of its own filling DisplayLocation (pixels inside monitor Display_Monitor).
    bool Display_Embedded = true;
    int Display_Monitor = 0;
    TDisplayLocation DisplayLocation;

    // The callers' intent, kept as given. One player drives its own clock, so being the
    // master, being synchronised, grabbing frames or a synchronous track bar change nothing
    // in how the film is played or reported.
    TSynchronizationRole SynchronizationRole = sr_None;
    bool Synchronized = false;
    TFrameGrabber FrameGrabber = fg_Disabled;
    bool PlayerTrackBarSynchrone = false;

    // Starts opening PlayerFileName; OnPlayerOpened follows when the film is ready, or
    // OnPlayerError when it cannot be played. False when opening could not even start.
    virtual bool OpenPlayer() = 0;
    virtual void RunPlayer() = 0;
    virtual void PausePlayer() = 0;
    // Playback ends: the film goes back to its start and stays open (ps_Stopped).
    virtual void StopPlayer() = 0;
    // The film is closed (ps_Closed).
    virtual void StopComponent() = 0;
    // The next frame shown is the first one at or after position.
    virtual void SeekPlayer(int64_t position) = 0;

    virtual TPlayerState PlayerState() const = 0;
    // Valid from OnPlayerOpened on; 0 while closed.
    virtual int64_t Duration() const = 0;
    virtual int64_t FrameCount() const = 0;
    // Frames a second as the film's container tells it; 0 when it does not.
    virtual double FrameRate() const = 0;

    TImageOverlays& ImageOverlays() { return m_overlays; }
    const TImageOverlays& ImageOverlays() const { return m_overlays; }

    TNotifyEvent OnPlayerOpened;
    TStateChangedEvent OnPlayerStateChanged;
    // One per frame shown while playing, and one for the frame a seek lands on.
    TFrameProgressEvent OnFrameProgress;
    TNotifyEvent OnPlayerEndOfStream;
    TErrorEvent OnPlayerError;

private:
    TImageOverlays m_overlays;
};
