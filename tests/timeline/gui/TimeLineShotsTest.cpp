// The demo scenario on a ruler and its tracks, as the editor lays them out, at three zoom
// levels. With KINETRA_TIMELINE_SHOTS set to a folder the pictures are saved there to be
// looked at; either way each must show the scale, the indicators and the section curves.

#include "scenario/ScenarioFile.h"
#include "support/QtTestApp.h"
#include "timeline/gui/TimeLineColors.h"
#include "timeline/gui/TimeLineGroup.h"
#include "timeline/gui/TimeLinePanel.h"
#include "timeline/gui/TimeLineTimer.h"

#include <QDir>
#include <QVBoxLayout>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// The ruler above the track group, lined up with the tracks' drawing area, and the ticker.
// The tracks show the scenario's, which outlives the view.
class TTimelineView : public QWidget
{
public:
    explicit TTimelineView(const TScenario& scenario)
    {
        setStyleSheet(QStringLiteral("background: #1d2024;"));
        resize(1200, 470);
        ruler = new TTimeLineTimer(this);
        group = new TTimeLineGroup(this);
        ticker = new QWidget(this);
        ticker->setStyleSheet(QStringLiteral("background: #ff8000;"));
        group->setGeometry(0, TTimeLineTimer::kHeight + 2, width(),
                           height() - TTimeLineTimer::kHeight - 2);
        ruler->setGeometry(group->Margin(), 1, group->TrackWidth(), TTimeLineTimer::kHeight);
        ticker->setGeometry(0, 33, 1, height() - 33);
        ruler->CreateCursor();
        ruler->SetTicker(ticker);
        ruler->SetTickerOffset(group->Margin() + TTimeRuler::kCursorTip);
        ruler->SetTimeMax(60000);
        for (const TIndicator& i : scenario.Indicators)
            ruler->AddIndicator(i.Desc, i.Time, i.Color);
        ruler->OnRangeChange = [this](TTimeLineTimer*, int64_t from, int64_t to) {
            for (TTimeLinePanel* t : group->Tracks())
                t->SetRange(from, to);
        };
        group->SetSource(&scenario.TimeLinePanels);
        for (size_t i = 0; i < scenario.TimeLinePanels.size(); ++i) {
            TTimeLinePanel* track = group->AddTrack();
            track->SetRuler(ruler);
            track->SetTimeMax(60000);
        }
        show();
        ruler->SetTimeFrom(0);
        group->Track(1)->SetSelected(true);
    }

    void ShowAt(int zoomIns, int zoomOuts, int64_t from, int64_t time)
    {
        for (int i = 0; i < zoomIns; ++i)
            ruler->ZoomIn();
        for (int i = 0; i < zoomOuts; ++i)
            ruler->ZoomOut();
        ruler->SetTimeFrom(from);
        ruler->SetTime(time);
        for (TTimeLinePanel* t : group->Tracks())
            t->SetTime(time);
    }

    TTimeLineTimer* ruler;
    TTimeLineGroup* group;
    QWidget* ticker;
};

// Pixels close to a colour (antialiased lines blend into their background).
int countColour(const QImage& image, const QColor& colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int d = std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                          std::abs(c.blue() - colour.blue());
            n += d < 60 ? 1 : 0;
        }
    }
    return n;
}

TEST(TimeLineShots, DemoScenarioAtThreeZoomLevels)
{
    TScenario scenario;
    ASSERT_TRUE(ReadScenario(QStringLiteral(KINETRA_DEMO_SCENARIO), scenario));
    struct Shot
    {
        const char* name;
        int zoomIns, zoomOuts;
        int64_t from, time;
    };
    // The whole 60 s film, 1 s labels, 100 ms labels.
    const Shot shots[] = {{"whole", 4, 0, 0, 31000},
                          {"seconds", 26, 0, 28000, 31000},
                          {"detail", 52, 0, 30500, 31000}};
    const QString folder = qEnvironmentVariable("KINETRA_TIMELINE_SHOTS");
    for (const Shot& shot : shots) {
        TTimelineView view(scenario);
        view.ShowAt(shot.zoomIns, shot.zoomOuts, shot.from, shot.time);
        const QImage image = view.grab().toImage();
        if (!folder.isEmpty())
            image.save(QDir(folder).filePath(QStringLiteral("timeline-%1.png").arg(shot.name)));
        const QImage ruler = view.ruler->grab().toImage();
        EXPECT_GT(countColour(ruler, TimeLineColors::kCursor), 50) << shot.name;
        EXPECT_GT(countColour(ruler, TimeLineColors::kTick), 20) << shot.name;
        const QImage track = view.group->Track(0)->grab().toImage();
        EXPECT_GT(countColour(track, TimeLineColors::kCurve), 30) << shot.name;
    }
}

} // namespace
