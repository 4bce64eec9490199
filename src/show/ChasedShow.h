#pragma once
// What a chase drives: the film and the DMX output of an armed show. The player's adapter is
// what the projection controller and the command-line player both use.

#include "media/VideoPlayer.h"
#include "show/ShowOutput.h"

#include <cstdint>

class IChasedShow
{
public:
    virtual ~IChasedShow() = default;
    virtual void ChaseSeek(int64_t filmTime) = 0;
    // The film plays and the devices follow it.
    virtual void ChasePlay() = 0;
    // The film pauses; the devices keep the values of the film time it stopped at.
    virtual void ChasePause() = 0;
    // The film is held and the devices go to rest (all channels 0); the show stays armed.
    virtual void ChaseRest() = 0;
};

class TPlayerChasedShow final : public IChasedShow
{
public:
    TPlayerChasedShow(TVideoPlayer& player, IShowOutput& output)
        : m_player(player), m_output(output)
    {
    }

    void ChaseSeek(int64_t filmTime) override
    {
        m_player.SeekPlayer(filmTime * (kPositionUnitsPerSecond / 1000));
    }
    void ChasePlay() override
    {
        m_output.SetPlaying(true);
        m_player.RunPlayer();
    }
    void ChasePause() override { m_player.PausePlayer(); }
    void ChaseRest() override
    {
        m_player.PausePlayer();
        m_output.SetPlaying(false);
    }

private:
    TVideoPlayer& m_player;
    IShowOutput& m_output;
};
