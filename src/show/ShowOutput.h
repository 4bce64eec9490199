#pragma once
// The DMX output as a show drives it, and the arming both the projection controller and the
// command-line player use, so that they arm the engine the same way.

#include "media/VideoPlayer.h"
#include "scenario/TimeLineTypes.h"

#include <cstdint>

class IShowOutput
{
public:
    virtual ~IShowOutput() = default;
    virtual void SetPlaying(bool playing) = 0;
    // Film time 0, no sections, all channels 0.
    virtual void ResetOutput() = 0;
    // The output owns the list from here on.
    virtual void SetSections(TSectionList sections) = 0;
    virtual void SetFilmTime(int64_t filmTime) = 0;
    // The film is paused: channels whose map rule says so go to rest.
    virtual void SetPaused(bool paused) = 0;
};

// Disarm, reset, hand over the sections of the unmuted tracks, arm: from here on the values
// of the sections active at film time 0 go out until the first frame is reported.
void ArmShowOutput(IShowOutput& output, const TScenario& scenario);
// The output goes back to rest (zeros without a channel map).
void DisarmShowOutput(IShowOutput& output);
// The output's paused flag as the player's state gives it: paused once the film has played
// in this show (played keeps that; false at each arming), for a film not yet started stands
// at its first frame, which is no pause.
void FollowPlayerState(IShowOutput& output, TPlayerState state, bool& played);

// A player position (100 ns) as film time in milliseconds, truncated towards zero.
inline int64_t FilmTimeOfPosition(int64_t position)
{
    return position / 10000;
}

// A player position as a date-time value in days, as the time displays take it.
inline double DaysOfPosition(int64_t position)
{
    return static_cast<double>(position) / 10'000'000.0 / 86'400.0;
}
