// Two editor windows on a real X server driven by real pointer and key events (xdotool,
// XTest), as an author works: a rubber band drawn over two tracks selects the three sections
// it touches, Ctrl+C copies them, and Ctrl+V in the other editor puts them at its ruler's time
// on its selected track, keeping their distances and channels (the second track it needs is
// added). A section dragged near another track's section edge snaps onto it, and a guide line
// shows while it is held. Screenshots are left in the build folder.

#include "EditorGuiSupport.h"
#include "support/WaitFor.h"

#include "editor/gui/EditorWnd.h"
#include "scenario/ScenarioFile.h"
#include "timeline/gui/TimeLineGroup.h"
#include "timeline/gui/TimeLinePanel.h"
#include "timeline/gui/TimeLineTimer.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

// The demo film (60 s) with track 0: 10-20 s and 30-40 s on channel 1; track 1: 15-25 s on
// channel 5.
QString scenarioWithSections(bool withSections)
{
    TScenario scenario;
    scenario.Title = QStringLiteral("Zaznaczanie");
    scenario.LeftFileName = QStringLiteral(KINETRA_DEMO_FILM);
    TTimeLinePanelData seats;
    seats.Caption = QStringLiteral("Fotele");
    TTimeLinePanelData wind;
    wind.Caption = QStringLiteral("Wiatr");
    if (withSections) {
        seats.Sections = {NewSection(10000, 20000, 1), NewSection(30000, 40000, 1)};
        wind.Sections = {NewSection(15000, 25000, 5)};
        scenario.TimeLinePanels = {seats, wind};
    } else {
        scenario.TimeLinePanels = {seats};
    }
    return WriteEditorScenario(scenario);
}

// Runs xdotool with the words given while the event loop goes on.
bool xdotool(const QStringList& args)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), args);
    return WaitFor([&] { return process.state() == QProcess::NotRunning; }, 15000) &&
           process.exitCode() == 0;
}

QStringList pointerPath(QPoint from, QPoint to, int steps)
{
    QStringList args;
    for (int step = 1; step <= steps; ++step) {
        const QPoint p = from + (to - from) * step / steps;
        args << "mousemove" << QString::number(p.x()) << QString::number(p.y()) << "sleep"
             << "0.03";
    }
    return args;
}

QStringList pointerDown(QPoint at)
{
    return {"mousemove",
            QString::number(at.x()),
            QString::number(at.y()),
            "sleep",
            "0.2",
            "mousedown",
            "1",
            "sleep",
            "0.1"};
}

class EditorSelectionEndToEndTest : public ::testing::Test
{
protected:
    std::unique_ptr<TwndEditor> open(const QString& fileName, QRect geometry)
    {
        auto editor = std::make_unique<TwndEditor>(environment);
        editor->setWindowState(Qt::WindowNoState);
        editor->setGeometry(geometry);
        editor->show();
        editor->LoadScenario(fileName);
        EXPECT_TRUE(WaitFor([&] { return editor->Ruler()->TimeMax() > 0; }, 15000))
            << "the preview film did not open";
        RunEventsFor(300);
        return editor;
    }
    static QPoint at(TTimeLinePanel* track, int64_t time, int y = 50)
    {
        return track->mapToGlobal(QPoint(int(track->TimeToX(time)), y));
    }
    static void shot(TwndEditor& editor, const char* name)
    {
        RunEventsFor(200);
        editor.grab().save(QStringLiteral(KINETRA_SHOT_DIR "/") + QLatin1String(name));
    }

    TEditorTestMessages messages;
    TEditorEnvironment environment;
};

TEST_F(EditorSelectionEndToEndTest, RubberBandCopyPasteBetweenEditorsAndSnapping)
{
    auto source = open(scenarioWithSections(true), QRect(0, 0, 1280, 720));
    TTimeLinePanel* seats = source->TrackGroup()->Track(0);
    TTimeLinePanel* wind = source->TrackGroup()->Track(1);
    EXPECT_LT(source->Ruler()->TimeTo() - source->Ruler()->TimeFrom(), 120000)
        << "the whole 60 s film is shown";
    EXPECT_GE(source->Ruler()->TimeTo(), 60000);

    // From empty track body before the first section to after the wind section on track 1.
    ASSERT_TRUE(xdotool(pointerDown(at(seats, 5000)) +
                        pointerPath(at(seats, 5000), at(wind, 26000), 10) +
                        QStringList{"sleep", "0.1", "mouseup", "1"}));
    ASSERT_TRUE(WaitFor([&] { return source->Session().Selection().Count() == 2; }, 3000))
        << source->Session().Selection().Count();
    EXPECT_EQ(source->Session().Selection().Refs(), (TSectionRefs{{0, 0}, {1, 0}}));
    shot(*source, "selection-band.png");
    // Ctrl+click adds the second section of track 0.
    ASSERT_TRUE(xdotool({"mousemove", QString::number(at(seats, 35000).x()),
                         QString::number(at(seats, 35000).y()), "sleep", "0.1", "keydown", "ctrl",
                         "click", "1", "keyup", "ctrl", "sleep", "0.1", "key", "ctrl+c"}));
    ASSERT_TRUE(WaitFor([&] { return source->Session().Selection().Count() == 3; }, 3000));

    auto target = open(scenarioWithSections(false), QRect(1280, 0, 1024, 700));
    target->Ruler()->ChangeTime(12000);
    TTimeLinePanel* targetTrack = target->TrackGroup()->Track(0);
    const QPoint header = targetTrack->mapToGlobal(QPoint(60, 8));
    ASSERT_TRUE(xdotool({"mousemove", QString::number(header.x()), QString::number(header.y()),
                         "sleep", "0.1", "click", "1", "sleep", "0.2", "key", "ctrl+v"}));
    const TEditorDocument& pasted = target->Session().Document();
    ASSERT_TRUE(WaitFor([&] { return pasted.TrackCount() == 2; }, 5000));
    ASSERT_EQ(pasted.Track(0).Sections.size(), 2u);
    EXPECT_EQ(pasted.Track(0).Sections[0].StartPosition, 12000);
    EXPECT_EQ(pasted.Track(0).Sections[1].StartPosition, 32000);
    ASSERT_EQ(pasted.Track(1).Sections.size(), 1u);
    EXPECT_EQ(pasted.Track(1).Sections[0].StartPosition, 17000);
    EXPECT_EQ(pasted.Track(1).Sections[0].DmxChannel, 5);
    shot(*target, "selection-pasted.png");
    target->Session().Stack().Undo();
    EXPECT_EQ(pasted.TrackCount(), 1) << "the paste was one step";

    // The second seats section dragged left until its start lies 2 px right of the wind
    // section's end (25 s): it snaps onto it, with the guide line shown while held.
    source->Ruler()->SetSnapToIndicators(false);
    const QPoint grab = at(seats, 35000);
    const int toEdge = int(seats->TimeToX(25000) - seats->TimeToX(30000)) + 2;
    ASSERT_TRUE(xdotool(pointerDown(grab) + pointerPath(grab, grab + QPoint(toEdge, 0), 12)));
    ASSERT_TRUE(WaitFor([&] { return source->Ruler()->SnapGuide() == 25000; }, 3000))
        << source->Ruler()->SnapGuide();
    shot(*source, "selection-snap.png");
    ASSERT_TRUE(xdotool({"mouseup", "1"}));
    const TEditorDocument& moved = source->Session().Document();
    ASSERT_TRUE(WaitFor([&] { return moved.Track(0).Sections[1].StartPosition != 30000; }, 3000));
    EXPECT_EQ(moved.Track(0).Sections[1].StartPosition, 25000);
    EXPECT_EQ(moved.Track(0).Sections[1].EndPosition, 35000);

    messages.messageBoxAnswer = drNo;
    source.reset();
    target.reset();
}

} // namespace
