#include "editor/EditorTestSupport.h"

#include "scenario/ScenarioFile.h"

#include <QDir>
#include <gtest/gtest.h>

TTimeLineSection NewSection(int64_t start, int64_t end, int32_t channel)
{
    TTimeLineSection section;
    section.StartPosition = start;
    section.EndPosition = end;
    section.OriginalLength = end - start;
    section.EfectName = QStringLiteral("Efekt %1").arg(channel);
    section.DmxChannel = channel;
    section.PointList = {{0, 0}, {int32_t(end - start) / 2, 255}};
    return section;
}

TScenario TwoTrackScenario()
{
    TScenario scenario;
    scenario.Title = QStringLiteral("Próba");
    scenario.LeftFileName = QStringLiteral("/films/próba.mp4");
    TTimeLinePanelData seats;
    seats.Caption = QStringLiteral("Fotele");
    seats.Sections = {NewSection(1000, 5000, 1), NewSection(20000, 25000, 1)};
    TTimeLinePanelData wind;
    wind.Caption = QStringLiteral("Wiatr");
    wind.Height = 100;
    wind.Sections = {NewSection(2000, 8000, 5)};
    scenario.TimeLinePanels = {seats, wind};
    scenario.Indicators = {{2000, QStringLiteral("Start"), kDefaultIndicatorColor},
                           {29000, QStringLiteral("Burza"), 255},
                           {44000, QStringLiteral("Rejs"), 32768}};
    return scenario;
}

QString TemporaryFolder()
{
    static QTemporaryDir dir;
    return dir.path();
}

QString WriteEditorScenario(const TScenario& scenario)
{
    static int counter = 0;
    const QString fileName =
        QDir(TemporaryFolder()).filePath(QStringLiteral("scenariusz%1.scr").arg(++counter));
    const TEditorTestMessages quiet; // the saved notice
    EXPECT_TRUE(WriteScenario(fileName, scenario));
    return fileName;
}
