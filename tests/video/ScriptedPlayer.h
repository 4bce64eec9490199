#pragma once
// A video player whose film is played by the test: operations are recorded and change the
// state as a real player would; the film's own events are raised by the test.

#include "media/VideoPlayer.h"

#include <QStringList>

class TScriptedPlayer final : public TVideoPlayer
{
public:
    bool OpenPlayer() override
    {
        calls << QStringLiteral("open ") + PlayerFileName;
        return true;
    }
    void RunPlayer() override
    {
        calls << QStringLiteral("run");
        setState(ps_Playing);
    }
    void PausePlayer() override
    {
        calls << QStringLiteral("pause");
        setState(ps_Paused);
    }
    void StopPlayer() override
    {
        calls << QStringLiteral("stop");
        setState(ps_Stopped);
    }
    void StopComponent() override
    {
        calls << QStringLiteral("close");
        setState(ps_Closed);
    }
    void SeekPlayer(int64_t position) override { calls << QStringLiteral("seek %1").arg(position); }
    TPlayerState PlayerState() const override { return m_state; }
    int64_t Duration() const override { return m_duration; }
    int64_t FrameCount() const override { return m_frames; }
    double FrameRate() const override { return m_frameRate; }

    void FilmOpened(int64_t duration, int64_t frames, double frameRate = 25)
    {
        m_duration = duration;
        m_frames = frames;
        m_frameRate = frameRate;
        if (OnPlayerOpened)
            OnPlayerOpened(*this);
        setState(ps_Stopped);
    }
    void Frame(uint32_t number, int64_t time)
    {
        if (OnFrameProgress)
            OnFrameProgress(*this, number, time, number);
    }
    void Error(const QString& message)
    {
        if (OnPlayerError)
            OnPlayerError(*this, message);
    }
    void EndOfStream()
    {
        if (OnPlayerEndOfStream)
            OnPlayerEndOfStream(*this);
    }
    void setState(TPlayerState state)
    {
        const TPlayerState old = m_state;
        m_state = state;
        if (OnPlayerStateChanged)
            OnPlayerStateChanged(*this, old, state);
    }

    QStringList calls;

private:
    TPlayerState m_state = ps_Closed;
    int64_t m_duration = 0;
    int64_t m_frames = 0;
    double m_frameRate = 0;
};
