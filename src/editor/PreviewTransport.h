#pragma once
// The editor's preview film and its transport: opening the preview (paused at its first
// frame, no forced codec), start and pause with the one visible button of the two, the
// ruler following the frames, the engine following the film time, and the live output armed
// at start and switched off whenever the film stops playing.
//
// The ruler is reached through the callbacks, so that the window binds them to its widget
// and the tests to their records.

#include "editor/EffectOutput.h"
#include "media/VideoPlayer.h"

#include <QString>
#include <cstdint>
#include <functional>

class TEditorDocument;

class TPreviewTransport
{
public:
    // Binds the player's events; the player, output and document outlive the transport.
    TPreviewTransport(TVideoPlayer& player, TEffectOutput& output, const TEditorDocument& document);
    ~TPreviewTransport();
    TPreviewTransport(const TPreviewTransport&) = delete;
    TPreviewTransport& operator=(const TPreviewTransport&) = delete;

    // OpenPreview: the current film is closed; the file opens when it exists.
    void Open(const QString& previewFile, bool exists);
    // btPlayerStart: arm, show the stop button, run. Does nothing while no film is open.
    void Start();
    // btPlayerStop: pause, only while playing.
    void Stop();
    // The space key: whichever of the two buttons is visible.
    void TogglePlay();
    // The operator set the ruler's time: the preview seeks there.
    void Seek(int64_t filmTime);
    // The output is armed anew from the tracks as they are now ("Włącz sterowanie efektami",
    // a mute change while playing); not after an emergency stop, until Start.
    void Rearm();
    // The emergency stop: the film pauses and the output stays off, whatever re-arms it, until
    // the operator starts the film again.
    void EmergencyStop();
    bool EmergencyStopped() const { return m_emergencyStopped; }
    // Closing: a playing film is stopped first.
    void StopForClose();

    bool Playing() const;
    bool StartVisible() const { return m_startVisible; }
    // The film time of the last frame shown (truncated ms) or of the last seek, 0 after opening.
    int64_t FilmTime() const { return m_filmTime; }
    // The open film's length in ms; 0 while none is open.
    int64_t FilmLength() const;

    // The ruler's time, set as from outside (rounded ms of the frame).
    std::function<void(int64_t filmTime)> OnFollowTime;
    // The film opened: its rounded duration in ms (the ruler's maximum); -1 when closed.
    std::function<void(int64_t duration)> OnDuration;
    // Which of start and stop is visible changed.
    std::function<void(bool startVisible)> OnTransportChange;
    // Each frame shown, its film time (truncated ms), for a chase that judges the film by it.
    std::function<void(int64_t filmTime)> OnFrame;

private:
    void playerOpened();
    void stateChanged(TPlayerState newState);
    void frameProgress(int64_t frameTime);
    void setStartVisible(bool visible);

    TVideoPlayer& m_player;
    TEffectOutput& m_output;
    const TEditorDocument& m_document;
    bool m_startVisible = true;
    bool m_emergencyStopped = false;
    int64_t m_filmTime = 0;
};
