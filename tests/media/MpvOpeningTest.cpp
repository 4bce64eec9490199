// The stages of a film's opening as libmpv's events move them: each case drives the machine
// to a stage, gives it one event and checks where it went and what the player is told to do.

#include "media/MpvOpening.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using O = TMpvOpening;

// Each list leads a new machine from closed to one stage and is named after it. The tables below
// copy these lists while the program starts, in order of definition, so the lists must stay above
// them.
const std::vector<O::TEvent> kAsked = {O::oe_LoadAsked};
const std::vector<O::TEvent> kTaken = {O::oe_LoadAsked, O::oe_LoadTaken};
const std::vector<O::TEvent> kStarted = {O::oe_LoadAsked, O::oe_LoadTaken, O::oe_FileStarted};
const std::vector<O::TEvent> kProbing = {O::oe_LoadAsked, O::oe_LoadTaken, O::oe_FileStarted,
                                         O::oe_FileLoaded};
// Three of the four values the machine waits for, so it is still probing and one more opens the
// film.
const std::vector<O::TEvent> kProbedButOne = {O::oe_LoadAsked,  O::oe_LoadTaken,  O::oe_FileStarted,
                                              O::oe_FileLoaded, O::oe_ValueKnown, O::oe_ValueKnown,
                                              O::oe_ValueKnown};
// The fourth value opens the film. If the player comes to ask for more or fewer values, the count
// here, in the list above and in the one below must change with it.
const std::vector<O::TEvent> kOpen = {O::oe_LoadAsked,  O::oe_LoadTaken,  O::oe_FileStarted,
                                      O::oe_FileLoaded, O::oe_ValueKnown, O::oe_ValueKnown,
                                      O::oe_ValueKnown, O::oe_ValueKnown};
// The end only counts once the film is open, so all four values come before it.
const std::vector<O::TEvent> kEnded = {O::oe_LoadAsked,  O::oe_LoadTaken,  O::oe_FileStarted,
                                       O::oe_FileLoaded, O::oe_ValueKnown, O::oe_ValueKnown,
                                       O::oe_ValueKnown, O::oe_ValueKnown, O::oe_EndReached};

// One row: the events that set the stage, the event under test, then the stage and answer expected
// after it. Answers given to the events in before are not checked.
struct TOpeningCase
{
    // Names the row in a failure message, since all rows run in one test.
    const char* why;
    std::vector<O::TEvent> before;
    O::TEvent event;
    O::TStage stage;
    O::TAnswer answer;
};

// The same event means different things by stage. A file event seen before this film's own start
// belongs to the film before it, so FileLoaded changes nothing while asked or taken, and only
// after FileStarted leads to probing. A failure closes the opening and is reported while started
// or probing, but is left alone before that and once the film is open. Only the fourth ValueKnown
// reports the film opened; a fifth is ignored. EndReached is answered once, and Rewound takes the
// machine from ended back to open.
const TOpeningCase kOpeningCases[] = {
    {"no film: file events are not ours", {}, O::oe_FileLoaded, O::os_Closed, O::oa_None},
    {"no film: no end", {}, O::oe_EndReached, O::os_Closed, O::oa_None},
    {"a late answer of a closed opening", {}, O::oe_LoadTaken, O::os_Closed, O::oa_None},
    {"loadfile sent", {}, O::oe_LoadAsked, O::os_Asked, O::oa_None},
    {"the earlier film starting", kAsked, O::oe_FileStarted, O::os_Asked, O::oa_None},
    {"the earlier film loaded", kAsked, O::oe_FileLoaded, O::os_Asked, O::oa_None},
    {"the earlier film failing", kAsked, O::oe_FileFailed, O::os_Asked, O::oa_None},
    {"refused", kAsked, O::oe_LoadRefused, O::os_Closed, O::oa_ReportFailure},
    {"answered", kAsked, O::oe_LoadTaken, O::os_Taken, O::oa_None},
    {"the earlier film loaded after the answer", kTaken, O::oe_FileLoaded, O::os_Taken, O::oa_None},
    {"the earlier film ending after the answer", kTaken, O::oe_FileFailed, O::os_Taken, O::oa_None},
    {"this film starts", kTaken, O::oe_FileStarted, O::os_Started, O::oa_None},
    {"it cannot be opened", kStarted, O::oe_FileFailed, O::os_Closed, O::oa_ReportFailure},
    {"loaded: its values are asked", kStarted, O::oe_FileLoaded, O::os_Probing, O::oa_AskValues},
    {"a value in, others to come", kProbing, O::oe_ValueKnown, O::os_Probing, O::oa_None},
    {"it fails before all are in", kProbing, O::oe_FileFailed, O::os_Closed, O::oa_ReportFailure},
    {"no end before it is open", kProbing, O::oe_EndReached, O::os_Probing, O::oa_None},
    {"the last value in: open", kProbedButOne, O::oe_ValueKnown, O::os_Open, O::oa_ReportOpened},
    {"a value asked once more", kOpen, O::oe_ValueKnown, O::os_Open, O::oa_None},
    {"an error while playing is not an opening's", kOpen, O::oe_FileFailed, O::os_Open, O::oa_None},
    {"the end", kOpen, O::oe_EndReached, O::os_Ended, O::oa_ReportEnd},
    {"stopped before its end", kOpen, O::oe_Rewound, O::os_Open, O::oa_None},
    {"the end once per film", kEnded, O::oe_EndReached, O::os_Ended, O::oa_None},
    {"run again from the end", kEnded, O::oe_Rewound, O::os_Open, O::oa_None},
    {"another film asked for", kOpen, O::oe_LoadAsked, O::os_Asked, O::oa_None},
    {"closed while loading", kProbing, O::oe_Closed, O::os_Closed, O::oa_None},
    {"closed at its end", kEnded, O::oe_Closed, O::os_Closed, O::oa_None},
};

// Runs every row on a machine of its own, so no stage carries over from one row to the next and
// rows can be added or moved freely.
TEST(MpvOpeningTest, EachEventMovesTheStageAsLibmpvMeansIt)
{
    for (const TOpeningCase& c : kOpeningCases) {
        SCOPED_TRACE(c.why);
        O opening;
        for (O::TEvent event : c.before)
            opening.On(event);
        // The event is given here, inside the check; the stage has to be read after it.
        EXPECT_EQ(opening.On(c.event), c.answer);
        EXPECT_EQ(opening.Stage(), c.stage);
    }
}

// Checks the flag after every step and not just at the ends, so a stage left out of Loading()
// would show up.
TEST(MpvOpeningTest, LoadingLastsFromTheLoadfileUntilOpenOrFailed)
{
    O opening;
    EXPECT_FALSE(opening.Loading());
    // Goes through asked, taken, started and probing, with three values in; loading must hold
    // after each of the seven events.
    for (O::TEvent event : kProbedButOne) {
        opening.On(event);
        EXPECT_TRUE(opening.Loading()) << event;
    }
    // The fourth value opens the film, the first way loading ends.
    opening.On(O::oe_ValueKnown);
    EXPECT_FALSE(opening.Loading());
    // Asks for another film with the first still open, without closing it; the refusal that
    // follows is the second way loading ends.
    opening.On(O::oe_LoadAsked);
    opening.On(O::oe_LoadRefused);
    EXPECT_FALSE(opening.Loading());
}

} // namespace
