// What a track allows: the lock keeps sections as they are but takes new ones, and where a
// section may lie among the others of its track.

#include "timeline/TrackRules.h"
#include "SectionSpans.h"

#include <gtest/gtest.h>

namespace {

TEST(TrackRules, ALockedTrackTakesNewSectionsOnly)
{
    struct Case
    {
        TTrackEdit edit;
        bool unlocked, locked;
    };
    const Case cases[] = {
        {TTrackEdit::AddSection, true, true},        {TTrackEdit::MoveSection, true, false},
        {TTrackEdit::EditSection, true, false},      {TTrackEdit::DeleteSection, true, false},
        {TTrackEdit::DuplicateSection, true, false},
    };
    TTimeLinePanelData track = TrackOf({SectionSpan(0, 100)});
    for (const Case& c : cases) {
        track.Lock = false;
        EXPECT_EQ(TTrackRules(track).Allows(c.edit), c.unlocked) << int(c.edit);
        track.Lock = true;
        EXPECT_EQ(TTrackRules(track).Allows(c.edit), c.locked) << int(c.edit);
    }
}

TEST(TrackRules, ASectionFitsWhereItSharesNoInstantWithAnother)
{
    // The third lies far outside any view: it counts all the same.
    const TTimeLinePanelData track =
        TrackOf({SectionSpan(1000, 1999), SectionSpan(3000, 3999), SectionSpan(50000, 51000)});
    struct Case
    {
        int64_t start, end, timeMax;
        bool fits;
        const char* why;
    };
    const Case cases[] = {
        {0, 999, 0, true, "at the film's start"},
        {-1, 500, 0, false, "before 0"},
        {500, 400, 0, false, "inside out"},
        {500, 500, 0, true, "a single instant"},
        {1500, 2500, 0, true, "over its own old place"},
        {2000, 2999, 0, true, "a millisecond before the next"},
        {2000, 3000, 0, false, "touching the next"},
        {3999, 4500, 0, false, "on the next's last instant"},
        {4000, 4999, 0, true, "a millisecond after the next"},
        {2500, 4500, 0, false, "around the next"},
        {49000, 50000, 0, false, "onto a section out of view"},
        {5000, 6000, 5999, false, "past the film's end"},
        {5000, 6000, 6000, true, "ending with the film"},
        {5000, 6000, 0, true, "no film length known"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TTrackRules(track).Fits(0, c.start, c.end, c.timeMax), c.fits) << c.why;
}

} // namespace
