// Every kind of edit through the command history: undone to the end, the document equals the
// file it was loaded from; redone to the end, it equals the edited document again.

#include "editor/EditorTestSupport.h"

#include "editor/CommandStack.h"
#include "editor/EditorDocument.h"
#include "editor/EditorEdits.h"
#include "scenario/ScenarioFile.h"

#include <gtest/gtest.h>

namespace {

class EditorUndoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fileName = WriteEditorScenario(TwoTrackScenario());
        ASSERT_TRUE(document.Load(fileName));
        ASSERT_TRUE(ReadScenario(fileName, loaded));
    }

    TEditorTestMessages messages;
    QString fileName;
    TScenario loaded;
    TEditorDocument document;
    TCommandStack stack{document};
    TEditorEdits edits{document, stack};
};

TEST_F(EditorUndoTest, UndoingEveryEditGivesTheLoadedFileAndRedoingGivesTheEditedOne)
{
    TTimeLineSection added = NewSection(40000, 45000, 7);
    TTimeLineSection edited = document.Track(0).Sections[0];
    edited.EfectName = QStringLiteral("Wiatr mocny");
    edited.PointList.push_back({500, 200});

    edits.AddSection(1, added);
    edits.MoveSection(0, 1, 21000, 26000); // moved
    edits.MoveSection(1, 0, 1000, 9000);   // resized
    edits.ReplaceSection(0, 0, edited);    // edited in the dialog
    edits.DeleteSection(1, 1);             // the one added above
    edits.AddTrack();
    edits.DuplicateTrack(0);
    edits.RenameTrack(2, QStringLiteral("  Nowa  "));
    edits.SetTrackMute(0, true);
    edits.SetTrackLock(1, true);
    edits.SetTrackCollapsed(3, true);
    edits.SetTrackHeight(2, 64);
    edits.DeleteTrack(1);
    EXPECT_TRUE(edits.AddIndicator(33000, QStringLiteral("Nowy"), 255));
    EXPECT_TRUE(edits.MoveIndicator(0, 3000));
    edits.SetIndicatorDesc(1, QStringLiteral(" Opis "));
    edits.SetIndicatorColor(1, 0x00FF00);
    edits.DeleteIndicator(2);
    edits.ChangeBasicData(QStringLiteral("Inny tytuł"), QStringLiteral("/films/a.mp4"),
                          QStringLiteral("/films/b.mp4"), QStringLiteral("h264"));
    ASSERT_EQ(stack.Count(), 19u) << "one command per edit";

    const TScenario editedScenario = document.Scenario();
    EXPECT_EQ(editedScenario.TimeLinePanels.size(), 3u);
    EXPECT_EQ(editedScenario.TimeLinePanels[1].Caption, QStringLiteral("Nowa"));
    EXPECT_EQ(editedScenario.Indicators[1].Desc, QStringLiteral("Opis"));

    while (stack.CanUndo())
        stack.Undo();
    EXPECT_EQ(document.Scenario(), loaded);
    while (stack.CanRedo())
        stack.Redo();
    EXPECT_EQ(document.Scenario(), editedScenario);
}

TEST_F(EditorUndoTest, AnEditThatChangesNothingMakesNoCommand)
{
    const TTimeLineSection& first = document.Track(0).Sections[0];
    edits.MoveSection(0, 0, first.StartPosition, first.EndPosition);
    edits.ReplaceSection(0, 0, first);
    edits.RenameTrack(0, document.Track(0).Caption + QStringLiteral("  "));
    edits.SetTrackMute(0, document.Track(0).Mute);
    edits.SetIndicatorColor(0, document.Indicators()[0].Color);
    edits.MoveIndicator(0, document.Indicators()[0].Time);
    EXPECT_EQ(stack.Count(), 0u);
    EXPECT_FALSE(document.Modified());
}

TEST_F(EditorUndoTest, ALockedTrackKeepsItsSectionsButTakesNewOnes)
{
    edits.SetTrackLock(0, true);
    const TSectionList before = document.Track(0).Sections;
    EXPECT_FALSE(edits.MoveSection(0, 0, 100, 200));
    EXPECT_FALSE(edits.ReplaceSection(0, 0, NewSection(0, 10, 2)));
    EXPECT_FALSE(edits.DeleteSection(0, 0));
    EXPECT_EQ(document.Track(0).Sections, before);
    edits.AddSection(0, NewSection(50000, 51000, 3));
    EXPECT_EQ(document.Track(0).Sections.size(), before.size() + 1);
}

TEST_F(EditorUndoTest, IndicatorsNeverShareATime)
{
    const int64_t taken = document.Indicators()[1].Time;
    EXPECT_FALSE(edits.AddIndicator(taken, QString()));
    EXPECT_TRUE(document.Modified()) << "the operator asked for an indicator";
    EXPECT_FALSE(edits.MoveIndicator(0, taken)) << "a drop on another's time goes back";
    EXPECT_FALSE(edits.MoveIndicator(0, -1));
    EXPECT_EQ(document.Scenario().Indicators, loaded.Indicators);
    EXPECT_EQ(stack.Count(), 0u);
}

TEST_F(EditorUndoTest, SectionTimesThatCannotBeAreRefused)
{
    EXPECT_FALSE(edits.MoveSection(0, 0, -10, 500));
    EXPECT_FALSE(edits.MoveSection(0, 0, 600, 500));
    EXPECT_FALSE(edits.MoveSection(0, 0, 19000, 21000)) << "onto the track's other section";
    EXPECT_FALSE(edits.MoveSection(0, 9, 0, 500));
    EXPECT_FALSE(edits.MoveSection(9, 0, 0, 500));
    EXPECT_EQ(stack.Count(), 0u);
}

TEST_F(EditorUndoTest, ANewEditForgetsWhatCouldHaveBeenRedone)
{
    edits.AddTrack();
    edits.AddTrack();
    stack.Undo();
    EXPECT_TRUE(stack.CanRedo());
    edits.RenameTrack(0, QStringLiteral("X"));
    EXPECT_FALSE(stack.CanRedo());
    EXPECT_EQ(stack.Count(), 2u);
    EXPECT_EQ(stack.UndoText(), QStringLiteral("Zmiana tytułu ścieżki"));
}

TEST_F(EditorUndoTest, UndoAndRedoCountAsChangesUntilSaved)
{
    edits.AddTrack();
    EXPECT_TRUE(document.Save(fileName));
    EXPECT_FALSE(document.Modified());
    stack.Undo();
    EXPECT_TRUE(document.Modified());
    EXPECT_TRUE(stack.CanRedo()) << "saving keeps the history";
}

TEST_F(EditorUndoTest, EveryChangeIsAnnouncedForTheWidgetConcerned)
{
    std::vector<TDocumentChange> seen;
    document.OnChange = [&](const TDocumentChange& change) { seen.push_back(change); };
    edits.AddTrack();
    edits.SetTrackMute(2, true);
    edits.MoveSection(1, 0, 0, 100);
    edits.AddIndicator(100, QString());
    edits.DeleteTrack(0);
    edits.ChangeBasicData(QStringLiteral("T"), QString(), QString(), QString());
    stack.Undo();
    const std::vector<TDocumentChange> expected{
        {TDocumentChange::TrackInserted, 2}, {TDocumentChange::TrackHeader, 2},
        {TDocumentChange::TrackSections, 1}, {TDocumentChange::Indicators, -1},
        {TDocumentChange::TrackRemoved, 0},  {TDocumentChange::BasicData, -1},
        {TDocumentChange::BasicData, -1}};
    EXPECT_EQ(seen, expected);
}

TEST_F(EditorUndoTest, TheRulersReportOfAChangedIndicatorFollowsTheSameRules)
{
    TIndicator moved = document.Indicators()[0];
    moved.Time = document.Indicators()[2].Time;
    EXPECT_FALSE(edits.ChangeIndicator(0, moved));
    moved.Time = 2500;
    EXPECT_TRUE(edits.ChangeIndicator(0, moved));
    TIndicator described = document.Indicators()[1];
    described.Desc = QStringLiteral("  Grzmot ");
    edits.ChangeIndicator(1, described);
    TIndicator coloured = document.Indicators()[2];
    coloured.Color = 0x123456;
    edits.ChangeIndicator(2, coloured);
    EXPECT_EQ(document.Indicators()[0].Time, 2500);
    EXPECT_EQ(document.Indicators()[1].Desc, QStringLiteral("Grzmot"));
    EXPECT_EQ(document.Indicators()[2].Color, 0x123456);
    EXPECT_EQ(stack.UndoText(), QStringLiteral("Zmiana koloru znacznika"));
    EXPECT_EQ(stack.Count(), 3u);
}

TEST_F(EditorUndoTest, APaletteEffectIsACopyOfItsTemplateAtTheTimeAndCanBeUndone)
{
    TTimeLineSection effect = NewSection(3000, 7000, 9);
    effect.OriginalLength = 5000; // the curve's own length differs from the span
    effect.StretchMode = 1;
    effect.ImageFileName = QStringLiteral("/icons/wind.png");
    effect.DmxChannelWidth = 2;
    effect.MinValue = 10;
    effect.MaxValue = 900;

    edits.AddEffectSection(1, effect, 42000);
    edits.AddEffectSection(0, effect, -10);
    TTimeLineSection atTime = effect;
    atTime.StartPosition = 42000;
    atTime.EndPosition = 46000;
    TTimeLineSection atZero = effect;
    atZero.StartPosition = 0;
    atZero.EndPosition = 4000;
    ASSERT_EQ(document.Track(1).Sections.size(), 2u);
    EXPECT_EQ(document.Track(1).Sections[1], atTime);
    EXPECT_EQ(document.Track(0).Sections.back(), atZero) << "a time before 0 counts as 0";
    EXPECT_TRUE(document.Modified());
    EXPECT_EQ(stack.UndoText(), QStringLiteral("Dodanie efektu"));

    stack.Undo();
    stack.Undo();
    EXPECT_EQ(document.Tracks(), loaded.TimeLinePanels);
}

TEST_F(EditorUndoTest, ADuplicatedSectionTakesTheFirstFreePlaceAfterIt)
{
    // Track 0 holds 1000-5000 and 20000-25000; with 7000-8000 added, the copy of the first
    // (4000 ms) does not fit at 5001 and goes to 8001.
    edits.AddSection(0, NewSection(7000, 8000, 1));
    ASSERT_TRUE(edits.DuplicateSection(0, 0));
    const TSectionList& sections = document.Track(0).Sections;
    ASSERT_EQ(sections.size(), 4u);
    EXPECT_EQ(sections[3].StartPosition, 8001);
    EXPECT_EQ(sections[3].EndPosition, 12001);
    EXPECT_EQ(sections[3].PointList, sections[0].PointList);
    edits.SetTrackLock(0, true);
    EXPECT_FALSE(edits.DuplicateSection(0, 0));
    while (stack.CanUndo())
        stack.Undo();
    EXPECT_EQ(document.Scenario(), loaded);
}

} // namespace
