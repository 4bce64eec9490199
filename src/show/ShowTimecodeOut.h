#pragma once
// Timecode out of one show: the sender (TTimecodeOut) is made once the film has opened, of
// the type its frame rate gives, and follows the frames the player reports; it sends while
// the film plays, and stops at a pause, at the end and when the show stops (destroyed).
// Main thread.

#include "media/VideoPlayer.h"
#include "timecode/TimecodeOut.h"

#include <memory>

class TShowTimecodeOut
{
public:
    // target's Type and TimecodeStartMs are the film's, set at FilmOpened.
    explicit TShowTimecodeOut(TTimecodeOutOptions target) : m_target(std::move(target)) {}

    void FilmOpened(const TVideoPlayer& player, int64_t timecodeStartMs);
    void FilmTime(int64_t filmTime);
    void PlayerState(TPlayerState state);

    // nullptr before the film opened.
    const TTimecodeOut* Sender() const { return m_sender.get(); }

private:
    TTimecodeOutOptions m_target;
    std::unique_ptr<TTimecodeOut> m_sender;
};
