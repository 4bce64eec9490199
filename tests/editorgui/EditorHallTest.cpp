// The editor window in a hall: the channel map's names in the track labels and the sections'
// accessible texts, sections that compete for a channel marked, the live channel view that
// "Kanały" opens (the tracks at the preview's time while live control is off), and the
// program's emergency stop reaching the preview.

#include "EditorGuiSupport.h"
#include "support/AccessibleTree.h"
#include "support/WaitFor.h"

#include "editor/gui/EditorWnd.h"
#include "show/gui/ChannelGrid.h"
#include "show/gui/ChannelViewWnd.h"
#include "timeline/gui/TimeLineGroup.h"
#include "timeline/gui/TimeLinePanel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

TChannelMap hallMap()
{
    return {{5, QStringLiteral("Wiatr"), 0, 255, 0, TPauseRule::Hold},
            {9, QStringLiteral("Woda"), 30, 255, 0, TPauseRule::Hold}};
}

class EditorHallTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        environment.Output = &output;
        environment.CreatePreview = ScriptedPreview(player);
        environment.ChannelMap = hallMap();
        environment.CreateChannelView = [](TChannelFrameSource source, QWidget* parent) {
            auto* view = new TwndChannels(std::move(source), parent);
            view->SetChannelMap(hallMap());
            return view;
        };
        environment.RegisterEmergencyStop = [this](std::function<void()> stop) {
            emergencyStop = std::move(stop);
        };
        editor = std::make_unique<TwndEditor>(environment);
        editor->LoadScenario(WriteEditorScenario(TwoTrackScenario()));
        editor->show();
        player->FilmOpened(600'000'000, 1500);
    }

    void TearDown() override
    {
        messages.messageBoxAnswer = drNo;
        editor.reset();
    }

    TEditorTestMessages messages;
    TRecordingShowOutput output;
    TScriptedPlayer* player = nullptr;
    TEditorEnvironment environment;
    std::function<void()> emergencyStop; // what the editor registered
    std::unique_ptr<TwndEditor> editor;
};

TEST_F(EditorHallTest, TrackLabelsNameTheMappedChannel)
{
    TTimeLinePanel* seats = editor->TrackGroup()->Track(0); // channel 1, not in the map
    TTimeLinePanel* wind = editor->TrackGroup()->Track(1);  // channel 5 "Wiatr"
    for (TTimeLinePanel* track : {seats, wind})
        track->SetTime(4000);
    EXPECT_TRUE(seats->ValueText().startsWith(QStringLiteral("DMX 1 = ")))
        << seats->ValueText().toStdString();
    EXPECT_TRUE(wind->ValueText().startsWith(QStringLiteral("DMX 5 — Wiatr = ")))
        << wind->ValueText().toStdString();
    EXPECT_TRUE(wind->SectionDescription(0).contains(QStringLiteral("DMX 5 — Wiatr, początek")))
        << wind->SectionDescription(0).toStdString();
}

// A section on channel 5 beside "Wiatr"'s 2000-8000 competes with it: both are marked, on
// their two tracks, until the edit is undone; a muted track competes with none.
TEST_F(EditorHallTest, SectionsThatCompeteForAChannelAreMarked)
{
    TTimeLinePanel* seats = editor->TrackGroup()->Track(0);
    TTimeLinePanel* wind = editor->TrackGroup()->Track(1);
    const auto marked = [&](TTimeLinePanel* track) {
        std::vector<int> sections;
        for (int i = 0; i < track->SectionCount(); ++i)
            if (track->IsSectionInConflict(i))
                sections.push_back(i);
        return sections;
    };
    EXPECT_TRUE(marked(seats).empty());
    EXPECT_TRUE(marked(wind).empty());

    editor->Session().Edits().AddSection(0, NewSection(6000, 7000, 5));
    EXPECT_EQ(marked(seats), (std::vector<int>{2})) << "the section added";
    EXPECT_EQ(marked(wind), (std::vector<int>{0}));
    EXPECT_TRUE(wind->SectionDescription(0).endsWith(QStringLiteral(", konflikt kanałów")));
    EXPECT_FALSE(seats->SectionDescription(0).contains(QStringLiteral("konflikt")));

    editor->Session().Edits().SetTrackMute(1, true);
    EXPECT_TRUE(marked(seats).empty());
    editor->Session().Stack().Undo();
    EXPECT_EQ(marked(wind), (std::vector<int>{0}));
    editor->Session().Stack().Undo();
    EXPECT_TRUE(marked(seats).empty());
    EXPECT_TRUE(marked(wind).empty());
}

TEST_F(EditorHallTest, ChannelsOpensTheLiveViewOfTheTracksAtThePreviewsTime)
{
    QToolButton* channels = editor->ChannelsButton();
    ASSERT_NE(channels, nullptr);
    EXPECT_EQ(channels->accessibleName(), QStringLiteral("Podgląd kanałów DMX"));
    player->Frame(100, 40'000'000); // 4 s: both tracks' first sections run
    ASSERT_TRUE(DoAccessibleAction(channels, QAccessibleActionInterface::toggleAction()));
    auto* view = qobject_cast<TwndChannels*>(editor->ChannelView());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    const TChannelViewModel& model = view->Model();
    EXPECT_TRUE(model.Cell(0).Active);
    EXPECT_TRUE(model.Cell(4).Active);
    EXPECT_EQ(model.Cell(8).Value, 30) << "an unused channel at its rest value";
    EXPECT_FALSE(model.Cell(8).Active);
    EXPECT_TRUE(view->Grid()->accessibleDescription().contains(QStringLiteral("DMX 5 — Wiatr = ")))
        << view->Grid()->accessibleDescription().toStdString();
    // Each cell shown is an accessible child with its text.
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(view->Grid());
    ASSERT_EQ(grid->childCount(), kDmxChannelCount);
    EXPECT_EQ(grid->child(8)->text(QAccessible::Name),
              QStringLiteral("DMX 9 — Woda: 30, spoczynek"));
    EXPECT_EQ(grid->indexOfChild(grid->child(8)), 8);
    EXPECT_EQ(view->SourceLabel()->text(),
              QStringLiteral("Wyjście DMX wyłączone: wartości obliczone"));

    // Only the rows in use: channels 1-16 hold both tracks and the map's two entries.
    const int allRows = view->Grid()->height();
    ASSERT_TRUE(
        DoAccessibleAction(view->OnlyUsedBox(), QAccessibleActionInterface::toggleAction()));
    EXPECT_EQ(model.Rows(), (std::vector<int>{0}));
    EXPECT_LT(view->Grid()->height(), allRows);
    EXPECT_EQ(grid->childCount(), TChannelViewModel::kColumns);

    // The film moves on past the sections: the view follows at its next refresh.
    player->Frame(300, 120'000'000);
    view->Refresh();
    EXPECT_FALSE(model.Cell(0).Active);
    EXPECT_EQ(model.ActiveCount(), 0);

    ASSERT_TRUE(DoAccessibleAction(channels, QAccessibleActionInterface::toggleAction()));
    EXPECT_FALSE(view->isVisible());
}

} // namespace

namespace {

// The program's emergency stop pauses the preview and keeps its output at rest: ticking live
// control anew does not arm it, the operator's Start does; closing takes the stop back.
TEST_F(EditorHallTest, TheEmergencyStopPausesThePreviewUntilTheOperatorStartsIt)
{
    ASSERT_TRUE(emergencyStop);
    QAbstractButton* start = editor->findChild<QAbstractButton*>(QStringLiteral("btPlayerStart"));
    const QString toggle = QAccessibleActionInterface::toggleAction();
    ASSERT_TRUE(DoAccessibleAction(editor->LiveOutput(), toggle));
    ASSERT_TRUE(DoAccessibleAction(start, QAccessibleActionInterface::pressAction()));
    ASSERT_TRUE(WaitFor([&] { return player->PlayerState() == ps_Playing; }, 4000))
        << "the accessible press clicks after its animation";
    ASSERT_TRUE(output.playing);

    emergencyStop();
    EXPECT_EQ(player->PlayerState(), ps_Paused);
    EXPECT_FALSE(output.playing);
    EXPECT_TRUE(start->isVisible());
    for (int i = 0; i < 2; ++i) // live control off and on again
        ASSERT_TRUE(DoAccessibleAction(editor->LiveOutput(), toggle));
    EXPECT_TRUE(editor->LiveOutput()->isChecked());
    EXPECT_FALSE(output.playing);

    ASSERT_TRUE(DoAccessibleAction(start, QAccessibleActionInterface::pressAction()));
    EXPECT_TRUE(WaitFor([&] { return output.playing; }, 4000));
    editor.reset();
    EXPECT_FALSE(emergencyStop) << "the closed editor's stop was taken back";
}

} // namespace
