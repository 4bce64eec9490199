// The stages of an exact seek's landing as libmpv's events move them: each case drives the
// machine to a stage, gives it one event and checks where it went and what the player is told
// to do.

#include "media/MpvSeek.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using S = TMpvSeek;

// Each list takes a new machine one event further: asked, answered, seeking, landing. They have to
// be defined before the table that copies them.
const std::vector<S::TEvent> kSeekAsked = {S::se_Asked};
const std::vector<S::TEvent> kSeekAnswered = {S::se_Asked, S::se_Answered};
const std::vector<S::TEvent> kSeeking = {S::se_Asked, S::se_Answered, S::se_Started};
const std::vector<S::TEvent> kLanding = {S::se_Asked, S::se_Answered, S::se_Started,
                                         S::se_Restarted};

// The stage and answer are those expected after the event; what the machine answers on the way
// there is not compared.
struct TSeekCase
{
    const char* why;
    std::vector<S::TEvent> before;
    S::TEvent event;
    S::TStage stage;
    S::TAnswer answer;
};

// A restart counts as this seek's landing only after Asked, Answered and Started have come in that
// order; while settled, asked or answered it changes nothing. Asking again goes back to asked from
// any point, even from landing, so the position of the seek it replaces is never reported. For
// example, Asked, Answered, Started, Restarted, Asked and then a late PositionKnown stays at asked
// with no answer. A refusal or a reset settles the machine without reporting a position.
const TSeekCase kSeekCases[] = {
    {"the opening's restart", {}, S::se_Restarted, S::sk_Settled, S::sa_None},
    {"a late position", {}, S::se_PositionKnown, S::sk_Settled, S::sa_None},
    {"asked", {}, S::se_Asked, S::sk_Asked, S::sa_None},
    {"an earlier seek started", kSeekAsked, S::se_Started, S::sk_Asked, S::sa_None},
    {"an earlier seek landed", kSeekAsked, S::se_Restarted, S::sk_Asked, S::sa_None},
    {"the position of an earlier landing", kSeekAsked, S::se_PositionKnown, S::sk_Asked,
     S::sa_None},
    {"refused: nothing moves", kSeekAsked, S::se_Refused, S::sk_Settled, S::sa_None},
    {"answered", kSeekAsked, S::se_Answered, S::sk_Answered, S::sa_None},
    {"an earlier seek landed after the answer", kSeekAnswered, S::se_Restarted, S::sk_Answered,
     S::sa_None},
    {"libmpv starts it", kSeekAnswered, S::se_Started, S::sk_Seeking, S::sa_None},
    {"another one asked for", kSeekAnswered, S::se_Asked, S::sk_Asked, S::sa_None},
    {"landed: where does it stand", kSeeking, S::se_Restarted, S::sk_Landing, S::sa_AskPosition},
    {"asked again while seeking", kSeeking, S::se_Asked, S::sk_Asked, S::sa_None},
    {"the landing frame", kLanding, S::se_PositionKnown, S::sk_Settled, S::sa_ReportPosition},
    {"asked again before the position came", kLanding, S::se_Asked, S::sk_Asked, S::sa_None},
    {"the film closed on the way", kSeeking, S::se_Reset, S::sk_Settled, S::sa_None},
};

// A new machine for each row, which starts out settled.
TEST(MpvSeekTest, OnlyTheRestartAfterTheLastSeekStartedIsItsLanding)
{
    for (const TSeekCase& c : kSeekCases) {
        SCOPED_TRACE(c.why);
        S seek;
        for (S::TEvent event : c.before)
            seek.On(event);
        EXPECT_EQ(seek.On(c.event), c.answer);
        EXPECT_EQ(seek.Stage(), c.stage);
        // Settled() must agree with the stage in every row, so it is false for the whole way from
        // asking to the position.
        EXPECT_EQ(seek.Settled(), c.stage == S::sk_Settled);
    }
}

} // namespace
