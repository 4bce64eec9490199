// The editor's effect palette and preview icons offscreen, with a scripted preview film: the
// palette built from the data folder's effects.xml, a click and a drop putting an effect on a
// track (saved, read back, undone), and the icons of the sections at the ruler's time on the
// preview player's overlays, also after the track under them is deleted.

#include "EditorGuiSupport.h"
#include "support/FileWriting.h"

#include "core/Paths.h"
#include "editor/gui/EditorWnd.h"
#include "editor/gui/PaletteButton.h"
#include "scenario/ScenarioFile.h"
#include "timeline/gui/BrevonItemsGroup.h"
#include "timeline/gui/TimeLineGroup.h"
#include "timeline/gui/TimeLinePanel.h"
#include "timeline/gui/TimeLineTimer.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString iconFile(const char* name, QColor colour)
{
    const QString path = QDir(TemporaryFolder()).filePath(QLatin1String(name));
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(colour);
    EXPECT_TRUE(image.save(path));
    return path;
}

QByteArray effect(const char* element, const char* name, int length, const QString& picture)
{
    return QStringLiteral("<%1><StartPosition>1000</StartPosition><EndPosition>%2</EndPosition>"
                          "<EfectName>%3</EfectName><DmxChannel>4</DmxChannel>"
                          "<OriginalLength>%4</OriginalLength><ImageFileName>%5</ImageFileName>"
                          "<PointList><Point><Position>0</Position><Value>200</Value></Point>"
                          "</PointList></%1>")
        .arg(QLatin1String(element))
        .arg(1000 + length)
        .arg(QString::fromUtf8(name))
        .arg(length)
        .arg(picture)
        .toUtf8();
}

QString libraryFile()
{
    return GetAppDataFolder(true) + QLatin1String("effects.xml");
}

// Another document element, "Effect" in three letter cases, a picture that loads, one that
// does not, none, and one that is missing.
void writeLibrary()
{
    const QString broken = QDir(TemporaryFolder()).filePath(QStringLiteral("broken.png"));
    WriteFile(broken, "not a picture");
    WriteFile(libraryFile(),
              "<?xml version=\"1.0\"?><Biblioteka>" +
                  effect("Effect", "Wiatr", 4000, iconFile("wind.png", Qt::blue)) +
                  effect("effect", "Fotel - wstrząs", 1500, QString()) + "<Note>pominięty</Note>" +
                  effect("EFFECT", "Dym", 2000, broken) +
                  effect("Effect", "Zapach", 3000, QStringLiteral("/nie/ma/scent.png")) +
                  "</Biblioteka>");
}

class EditorPaletteTest : public ::testing::Test
{
protected:
    void SetUp() override { writeLibrary(); }

    void TearDown() override
    {
        messages.messageBoxAnswer = drNo;
        editor.reset();
        QFile::remove(libraryFile());
    }

    void open(const TScenario& scenario = TwoTrackScenario())
    {
        environment.CreatePreview = ScriptedPreview(player);
        editor = std::make_unique<TwndEditor>(environment);
        fileName = WriteEditorScenario(scenario);
        editor->LoadScenario(fileName);
        editor->show();
        QApplication::setActiveWindow(editor.get());
        QApplication::processEvents();
        player->FilmOpened(600'000'000, 1500);
    }

    std::vector<TPaletteButton*> buttons() const
    {
        std::vector<TPaletteButton*> out;
        for (QWidget* item : editor->Palette()->Items())
            out.push_back(dynamic_cast<TPaletteButton*>(item));
        return out;
    }

    const TSectionList& sections(int track) const
    {
        return editor->Session().Document().Track(track).Sections;
    }

    // What a drag of a palette button brings over a track.
    static QMimeData* paletteDrag(int index) { return PaletteMimeData(index); }

    TEditorTestMessages messages;
    TScriptedPlayer* player = nullptr;
    TEditorEnvironment environment;
    std::unique_ptr<TwndEditor> editor;
    QString fileName;
};

TEST_F(EditorPaletteTest, OneButtonPerEffectWithItsPictureOrItsName)
{
    open();
    const std::vector<TPaletteButton*> palette = buttons();
    ASSERT_EQ(palette.size(), 4u);
    const QStringList names = {"Wiatr", "Fotel - wstrząs", "Dym", "Zapach"};
    for (size_t i = 0; i < palette.size(); ++i) {
        ASSERT_NE(palette[i], nullptr);
        EXPECT_EQ(palette[i]->size(), QSize(74, 74));
        EXPECT_EQ(palette[i]->toolTip(), names[int(i)]);
        EXPECT_EQ(palette[i]->accessibleName(), names[int(i)]);
        EXPECT_FALSE(palette[i]->objectName().isEmpty());
        EXPECT_EQ(palette[i]->Template().EfectName, names[int(i)]);
        EXPECT_EQ(palette[i]->ShowsPicture(), i == 0) << names[int(i)].toStdString();
        // The name shows with the picture too, and both fit the button.
        EXPECT_EQ(palette[i]->ShownName(), names[int(i)]);
        if (palette[i]->ShowsPicture()) {
            EXPECT_EQ(palette[i]->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
            EXPECT_LE(palette[i]->iconSize().height() + palette[i]->fontMetrics().height(), 74 - 6);
        }
    }
    // Three to a row in the 272 px palette.
    EXPECT_EQ(palette[0]->pos(), QPoint(4, 4));
    EXPECT_EQ(palette[1]->pos(), QPoint(82, 4));
    EXPECT_EQ(palette[2]->pos(), QPoint(160, 4));
    EXPECT_EQ(palette[3]->pos(), QPoint(4, 82));
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join('\n').toStdString();
}

TEST_F(EditorPaletteTest, AMissingLibraryIsAnEmptyPaletteADamagedOneIsReported)
{
    QFile::remove(libraryFile());
    open();
    EXPECT_TRUE(buttons().empty());
    EXPECT_TRUE(messages.shown.isEmpty());
    editor.reset();

    WriteFile(libraryFile(), "<?xml version=\"1.0\"?><Effects><Effect><EfectName>A</Eff");
    open();
    EXPECT_TRUE(buttons().empty());
    ASSERT_EQ(messages.shown.filter(QStringLiteral("error|Błąd wczytywania efektów|")).size(), 1)
        << messages.shown.join('\n').toStdString();
}

TEST_F(EditorPaletteTest, AClickAddsTheEffectToTheSelectedTrackAtTheRulersTime)
{
    open();
    editor->Ruler()->SetTime(12000);
    TPaletteButton* fotel = buttons()[1];
    QTest::mouseClick(fotel, Qt::LeftButton);
    EXPECT_EQ(sections(0).size(), 2u) << "no track selected: nothing";
    EXPECT_EQ(sections(1).size(), 1u);

    editor->TrackGroup()->Track(1)->SetSelected(true);
    // A press moved by 5 px is still a click.
    QTest::mousePress(fotel, Qt::LeftButton, {}, QPoint(30, 30));
    QTest::mouseMove(fotel, QPoint(35, 35));
    QTest::mouseRelease(fotel, Qt::LeftButton, {}, QPoint(35, 35));
    ASSERT_EQ(sections(1).size(), 2u);
    TTimeLineSection expected = fotel->Template();
    expected.StartPosition = 12000;
    expected.EndPosition = 13500;
    EXPECT_EQ(sections(1)[1], expected);
    EXPECT_EQ(editor->TrackGroup()->Track(1)->SectionCount(), 2) << "the track shows it";
    EXPECT_TRUE(editor->Session().Document().Modified());

    ASSERT_TRUE(editor->Session().SaveScenario());
    TScenario back;
    ASSERT_TRUE(ReadScenario(fileName, back));
    ASSERT_EQ(back.TimeLinePanels[1].Sections.size(), 2u);
    EXPECT_EQ(back.TimeLinePanels[1].Sections[1], expected);

    QTest::keyClick(editor.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(sections(1).size(), 1u) << "undone";
}

TEST_F(EditorPaletteTest, ATrackTakesOnlyPaletteButtonsAndAddsTheEffectAtTheDropTime)
{
    open();
    TTimeLinePanel* track = editor->TrackGroup()->Track(0);
    const QPoint at(200, track->height() / 2);

    QMimeData text;
    text.setText(QStringLiteral("Wiatr"));
    QDragEnterEvent foreign(at, Qt::CopyAction, &text, Qt::LeftButton, {});
    QApplication::sendEvent(track, &foreign);
    EXPECT_FALSE(foreign.isAccepted()) << "not a palette button";
    std::unique_ptr<QMimeData> unknown(paletteDrag(9));
    QDragEnterEvent noSuchButton(at, Qt::CopyAction, unknown.get(), Qt::LeftButton, {});
    QApplication::sendEvent(track, &noSuchButton);
    EXPECT_FALSE(noSuchButton.isAccepted()) << "no such palette button";

    std::unique_ptr<QMimeData> wind(paletteDrag(0));
    QDragEnterEvent enter(at, Qt::CopyAction, wind.get(), Qt::LeftButton, {});
    QApplication::sendEvent(track, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, wind.get(), Qt::LeftButton, {});
    QApplication::sendEvent(track, &drop);
    ASSERT_EQ(sections(0).size(), 3u);
    const TTimeLineSection added = sections(0)[2];
    EXPECT_EQ(added.EfectName, QStringLiteral("Wiatr"));
    EXPECT_EQ(added.EndPosition - added.StartPosition, 4000);
    // Where the ruler shows that time, above the drop point.
    const int rulerX = editor->Ruler()->mapFromGlobal(track->mapToGlobal(at)).x();
    EXPECT_NEAR(double(editor->Ruler()->TimeToX(added.StartPosition)), rulerX, 1.0);
    EXPECT_NEAR(double(added.StartPosition), double(track->XToTime(at.x())),
                double(track->XToTime(1) - track->XToTime(0)) + 1);
}

TEST_F(EditorPaletteTest, TheIconsOfTheSectionsAtTheRulersTimeShowOverThePreview)
{
    TScenario scenario = TwoTrackScenario();
    const QString wind = iconFile("track-wind.png", Qt::green);
    scenario.TimeLinePanels[1].Sections[0].ImageFileName = wind; // 2000-8000, 255 at 5000
    scenario.TimeLinePanels[1].Sections[0].MaxValue = 255;
    open(scenario);
    const TImageOverlays& overlays = player->ImageOverlays();
    EXPECT_FALSE(overlays.AnyEnabled());

    editor->Ruler()->SetTime(5000);
    ASSERT_TRUE(overlays.Slot(0).Enabled);
    EXPECT_EQ(overlays.Slot(0).Picture.Width, 16);
    EXPECT_EQ(overlays.Slot(0).LeftLocation, 10);
    EXPECT_EQ(overlays.Slot(0).AlphaBlendValue, 255);
    EXPECT_EQ(editor->EffectIcons().Slot(0).FileName, wind);

    editor->Ruler()->SetTime(9000);
    EXPECT_FALSE(overlays.Slot(0).Enabled) << "after its section";
    editor->Ruler()->SetTime(5000);
    EXPECT_TRUE(overlays.Slot(0).Enabled);

    // The track above it goes: the icon follows its section to its new index.
    editor->Session().Edits().DeleteTrack(0);
    ASSERT_TRUE(overlays.Slot(0).Enabled);
    EXPECT_EQ(editor->EffectIcons().Slot(0).Track, 0);
    // Its own track goes: the icon goes with it.
    editor->Session().Edits().DeleteTrack(0);
    EXPECT_FALSE(overlays.AnyEnabled());
    editor->Session().Stack().Undo();
    EXPECT_TRUE(overlays.Slot(0).Enabled) << "back with the track";
}

} // namespace
