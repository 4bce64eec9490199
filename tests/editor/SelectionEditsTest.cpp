// Edits of many sections at once: each is one undo step, the film's end refuses them with a
// notice, and the clipboard's form gives back exactly what was copied.

#include "editor/EditorTestSupport.h"

#include "editor/CommandStack.h"
#include "editor/EditorDocument.h"
#include "editor/EditorEdits.h"
#include "editor/SectionClipboard.h"
#include "editor/SelectionEdits.h"
#include "editor/TimeText.h"

#include <QMimeData>
#include <gtest/gtest.h>

namespace {

// Track 0 "Fotele": 1000-5000 and 20000-25000; track 1 "Wiatr": 2000-8000.
class SelectionEditsTest : public ::testing::Test
{
protected:
    // The scenario is loaded straight into the document, not through the command stack, so the
    // history is still empty when a test makes its first edit.
    void SetUp() override
    {
        document.Reset(TwoTrackScenario());
        before = document.Tracks();
    }

    // Start and end of the track's sections in their stored order, so a comparison checks the
    // order as well as the times.
    std::vector<std::pair<int64_t, int64_t>> spans(int track) const
    {
        std::vector<std::pair<int64_t, int64_t>> result;
        for (const TTimeLineSection& s : document.Track(track).Sections)
            result.emplace_back(s.StartPosition, s.EndPosition);
        return result;
    }
    // Counts on an empty stack before the edit under test: a count of 1 then proves that the whole
    // edit went in as a single command, and one Undo must restore the snapshot. A test that
    // prepares the document with edits has to clear the stack and take `before` again first.
    void expectOneUndoStepBack()
    {
        ASSERT_EQ(stack.Count(), 1u);
        stack.Undo();
        EXPECT_EQ(document.Tracks(), before);
    }

    TEditorTestMessages messages;
    TEditorDocument document;
    // Members are built in the order they are declared, and each of these three takes references
    // to the ones above it, so the order must stay.
    TCommandStack stack{document};
    TEditorEdits edits{document, stack};
    TSelectionEdits selection{document, stack, edits};
    TTimeLinePanelDataList before;
};

TEST_F(SelectionEditsTest, ShiftingMovesTheWholeSelectionInOneStep)
{
    // Track 0's first section goes from 1000-5000 to 11000-15000, short of its neighbour at 20000;
    // track 1's goes from 2000-8000 to 12000-18000.
    EXPECT_EQ(selection.Shift({{0, 0}, {1, 0}}, 10000), TPlacement::Fits);
    EXPECT_EQ(spans(0), (std::vector<std::pair<int64_t, int64_t>>{{11000, 15000}, {20000, 25000}}));
    EXPECT_EQ(spans(1), (std::vector<std::pair<int64_t, int64_t>>{{12000, 18000}}));
    expectOneUndoStepBack();

    // 1000-5000 would become 16000-20000. Ends count as occupied, so sharing the single
    // millisecond 20000 with the next section is already an overlap.
    EXPECT_EQ(selection.Shift({{0, 0}, {1, 0}}, 15000), TPlacement::Overlaps);
    // 1000 - 1001 gives a start of -1, one millisecond before the film.
    EXPECT_EQ(selection.Shift({{0, 0}}, -1001), TPlacement::BeforeStart);
    edits.SetFilmLength(30000);
    // 25000 + 5001 ends at 30001, one millisecond past the film length set above.
    EXPECT_EQ(selection.Shift({{0, 1}}, 5001), TPlacement::PastEnd);
    EXPECT_EQ(document.Tracks(), before);
    // Refused shifts leave nothing to undo, and neither does setting the film length.
    EXPECT_FALSE(stack.CanUndo());
    // Three shifts were refused, but the list holds one entry: overlapping and starting before
    // zero are reported through the return value alone.
    EXPECT_EQ(messages.shown, QStringList{"notice|Edytor|Efekt wykracza poza koniec filmu."});
}

TEST_F(SelectionEditsTest, DeletingSkipsLockedTracksAndUndoesInOneStep)
{
    edits.SetTrackLock(1, true);
    // Makes the locked track part of the starting state, so that the helper counts and undoes the
    // deletion alone.
    stack.Clear();
    before = document.Tracks();
    EXPECT_TRUE(selection.Delete({{0, 0}, {0, 1}, {1, 0}}));
    EXPECT_TRUE(document.Track(0).Sections.empty());
    EXPECT_EQ(document.Track(1).Sections.size(), 1u);
    expectOneUndoStepBack();
    EXPECT_FALSE(selection.Delete({{1, 0}})) << "only a locked one";
}

TEST_F(SelectionEditsTest, PastingKeepsRelativeTimesChannelsAndTracks)
{
    // Copied: 1000-5000 (ch 1) and 2000-8000 (ch 5) one track lower.
    const TPlacedSections copied = CopiedSections(document.Tracks(), {{0, 0}, {1, 0}});
    ASSERT_EQ(copied.size(), 2u);
    // Tracks in a copied block count from its topmost track, which here is track 0, so the number
    // looks the same as in the document.
    EXPECT_EQ(copied[1].Track, 1);
    // Times count from the earliest start in the block: 2000 - 1000 = 1000.
    EXPECT_EQ(copied[1].Section.StartPosition, 1000);

    const std::optional<TSectionRefs> added = selection.Paste(copied, 0, 40000);
    ASSERT_TRUE(added);
    // The returned references are the indexes after insertion: track 0 already had two sections
    // and track 1 had one.
    EXPECT_EQ(*added, (TSectionRefs{{0, 2}, {1, 1}}));
    EXPECT_EQ(spans(0).back(), (std::pair<int64_t, int64_t>{40000, 44000}));
    // The offset inside the block is kept: 40000 + 1000 = 41000, and the length of 6000 gives the
    // end.
    EXPECT_EQ(spans(1).back(), (std::pair<int64_t, int64_t>{41000, 47000}));
    EXPECT_EQ(document.Track(1).Sections.back().DmxChannel, 5);
    expectOneUndoStepBack();

    // Onto the last track: the second track it needs is added in the same step; the block
    // slides past what is in its way.
    ASSERT_TRUE(selection.Paste(copied, 1, 0));
    ASSERT_EQ(document.TrackCount(), 3);
    // At time 0 the first copy would cover 0-4000 and hit 2000-8000 on track 1. The first free
    // start is 8001, and the whole block moves by that much, so the second copy starts at 9001 on
    // the new track.
    EXPECT_EQ(spans(1).back(), (std::pair<int64_t, int64_t>{8001, 12001}));
    EXPECT_EQ(spans(2), (std::vector<std::pair<int64_t, int64_t>>{{9001, 15001}}));
    expectOneUndoStepBack();
    EXPECT_EQ(document.TrackCount(), 2);
}

// Sections taken from anywhere in a track (its first, its last, neighbours) come back to their
// places on undo and go again on redo; a reference named twice or to nothing is left alone.
TEST_F(SelectionEditsTest, DeletingScatteredSectionsPutsEachBackInItsPlace)
{
    // Ten sections on channels 1 to 10 go in behind the existing one on channel 5, so at indexes 1
    // to 10 the channel equals the index.
    for (int i = 0; i < 10; ++i)
        edits.AddSection(1, NewSection(30000 + i * 2000, 31000 + i * 2000, 1 + i));
    stack.Clear();
    before = document.Tracks();
    // Indexes refer to the track as it was before the deletion; taking out index 0 must not make
    // index 3 mean another section. {1, 4} is there twice, while {1, 99} and {5, 0} point at
    // nothing.
    const TSectionRefs refs = {{0, 1}, {1, 0}, {1, 3}, {1, 4}, {1, 4}, {1, 10}, {1, 99}, {5, 0}};
    ASSERT_TRUE(selection.Delete(refs));
    EXPECT_EQ(spans(0), (std::vector<std::pair<int64_t, int64_t>>{{1000, 5000}}));
    std::vector<int32_t> channels;
    for (const TTimeLineSection& s : document.Track(1).Sections)
        channels.push_back(s.DmxChannel);
    EXPECT_EQ(channels, (std::vector<int32_t>{1, 2, 5, 6, 7, 8, 9})) << "sections 0, 3, 4, 10 gone";
    const TTimeLinePanelDataList after = document.Tracks();
    expectOneUndoStepBack();
    stack.Redo();
    EXPECT_EQ(document.Tracks(), after);
}

// A step of many sections re-shows each track it touched once, in order, both ways.
TEST_F(SelectionEditsTest, AGroupStepAnnouncesEachTrackOnce)
{
    std::vector<TDocumentChange> seen;
    document.OnChange = [&](const TDocumentChange& change) { seen.push_back(change); };
    TPlacedSections block = CopiedSections(document.Tracks(), {{0, 0}, {0, 1}, {1, 0}});
    // The document has tracks 0 and 1 only, so an entry for track 2 forces the paste to insert a
    // track within the same step.
    block.push_back({2, block.front().Section});
    ASSERT_TRUE(selection.Paste(block, 0, 60000));
    // Track 0 receives two sections yet is announced once, and track 2 is announced as inserted
    // before its sections are.
    EXPECT_EQ(seen, (std::vector<TDocumentChange>{{TDocumentChange::TrackSections, 0},
                                                  {TDocumentChange::TrackSections, 1},
                                                  {TDocumentChange::TrackInserted, 2},
                                                  {TDocumentChange::TrackSections, 2}}));
    seen.clear();
    stack.Undo();
    // The exact reverse: the sections of track 2 are announced while that track still exists, and
    // its removal follows.
    EXPECT_EQ(seen, (std::vector<TDocumentChange>{{TDocumentChange::TrackSections, 2},
                                                  {TDocumentChange::TrackRemoved, 2},
                                                  {TDocumentChange::TrackSections, 1},
                                                  {TDocumentChange::TrackSections, 0}}));
    EXPECT_EQ(document.Tracks(), before);
}

TEST_F(SelectionEditsTest, DuplicatePlacesTheCopyAfterItselfAndTheFilmEndRefusesIt)
{
    const std::optional<TSectionRefs> added = selection.Duplicate({{0, 0}, {1, 0}});
    ASSERT_TRUE(added);
    // The selection covers 1000-8000 over both tracks, so the copy begins at 8001 and everything
    // moves by 7001: 1000 becomes 8001 and 2000 becomes 9001.
    EXPECT_EQ(spans(0)[2], (std::pair<int64_t, int64_t>{8001, 12001}));
    EXPECT_EQ(spans(1)[1], (std::pair<int64_t, int64_t>{9001, 15001}));
    expectOneUndoStepBack();

    // The copy's second section would end at 15001, past 14000.
    edits.SetFilmLength(14000);
    EXPECT_FALSE(selection.Duplicate({{0, 0}, {1, 0}}));
    // A section 5000 long pasted at 10000 ends at 15000. The gap on track 0 between 5000 and 20000
    // is free, so the film's end is the reason for the refusal.
    EXPECT_FALSE(selection.Paste(CopiedSections(document.Tracks(), {{0, 1}}), 0, 10000));
    EXPECT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(document.Tracks(), before);
}

TEST_F(SelectionEditsTest, SingleSectionEditsPastTheFilmsEndAreRefusedWithANotice)
{
    edits.SetFilmLength(26000);
    TTimeLineSection typed = document.Track(0).Sections[1];
    typed.EndPosition = 26001;
    EXPECT_FALSE(edits.ReplaceSection(0, 1, typed));
    EXPECT_FALSE(edits.MoveSection(0, 1, 21001, 26001));
    EXPECT_FALSE(edits.AddSection(1, NewSection(25000, 26001, 3)));
    // The effect's own times are 0-2000; placed at 24002 it would end at 26002.
    EXPECT_FALSE(edits.AddEffectSection(1, NewSection(0, 2000, 3), 24002));
    // An end equal to the film length still fits; the limit is inclusive.
    EXPECT_TRUE(edits.AddSection(1, NewSection(25000, 26000, 3)));
    EXPECT_EQ(messages.shown.size(), 4);
    EXPECT_EQ(stack.Count(), 1u);

    typed.StartPosition = 4000; // a typed start onto the first section
    typed.EndPosition = 9000;
    EXPECT_FALSE(edits.ReplaceSection(0, 1, typed));
    EXPECT_EQ(messages.shown.back(),
              QStringLiteral("notice|Edytor|Efekt nie mieści się w tym miejscu ścieżki."));
    // 5001 is the first free millisecond after the section that ends at 5000.
    typed.StartPosition = 5001;
    typed.EndPosition = 10001;
    EXPECT_TRUE(edits.ReplaceSection(0, 1, typed));
}

TEST(SectionClipboard, TheMimeFormGivesBackWhatWasCopiedAndTheTextFormReads)
{
    TTimeLinePanelDataList tracks = TwoTrackScenario().TimeLinePanels;
    // The ampersand and the spaces must survive being written to the clipboard's markup and read
    // back.
    tracks[1].Sections[0].ImageFileName = QStringLiteral("/ikony/wiatr & deszcz.png");
    const TPlacedSections copied = CopiedSections(tracks, {{0, 1}, {1, 0}});
    QMimeData mime;
    WriteSectionsMime(mime, copied);
    EXPECT_TRUE(mime.hasFormat(QStringLiteral("application/x-kinetra-sections")));
    EXPECT_EQ(ReadSectionsMime(mime), copied);
    // Times in the text are relative to the block as well: the earliest start is 2000, so
    // 20000-25000 reads as 18 to 23 seconds.
    EXPECT_EQ(mime.text(), QStringLiteral("00:00:18.000\t00:00:23.000\tDMX 1\tEfekt 1\n"
                                          "00:00:00.000\t00:00:06.000\tDMX 5\tEfekt 5\n"));

    QMimeData foreign;
    foreign.setText(mime.text());
    EXPECT_FALSE(ReadSectionsMime(foreign)) << "text alone is not ours";
    foreign.setData(QStringLiteral("application/x-kinetra-sections"), "<Sections><Sec");
    EXPECT_FALSE(ReadSectionsMime(foreign)) << "broken data";
}

TEST(TimeText, ReadsTheFormsAnAuthorTypes)
{
    // An empty `ms` means that the text must be refused.
    struct Case
    {
        const char* text;
        std::optional<int64_t> ms;
    };
    // Seconds typed alone may pass 59, but after a colon minutes and seconds must stay below 60,
    // while hours have no such limit. Comma and point both mark decimals, and digits past the
    // millisecond are cut off: 1.2345 gives 1234.
    const Case cases[] = {
        {"01:02:03.456", 3723456},
        {"2:03.5", 123500},
        {"75", 75000},
        {"75,25", 75250},
        {" 1.2345 ", 1234},
        {"0", 0},
        {"10:60.000", {}},
        {"1:60:00", {}},
        {"", {}},
        {"-5", {}},
        {"1:2:3:4", {}},
        {"12s", {}},
        {"3:", {}},
        {"100:00:00", 360000000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadTimeText(QString::fromUtf8(c.text)), c.ms) << c.text;
    // 90000000 ms is 25 hours, which shows that the hours do not wrap at a day.
    for (int64_t ms : {int64_t(0), int64_t(3723456), int64_t(90000000)})
        EXPECT_EQ(ReadTimeText(FormatTimeText(ms)), ms) << ms;
    EXPECT_EQ(FormatTimeText(90000000), QStringLiteral("25:00:00.000"));
}

} // namespace
