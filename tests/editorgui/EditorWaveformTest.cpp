// The editor's sound lane and its live-output switch, offscreen: the left film's sound is
// read off the main thread into the lane and drawn on the ruler's scale, kept beside the film,
// and given up when the editor closes; the bar's switch and the options' box stay in step.

#include "EditorGuiSupport.h"
#include "support/AccessibleTree.h"
#include "support/TestWav.h"
#include "support/WaitFor.h"

#include "editor/gui/EditorWnd.h"
#include "editor/gui/LiveOutputButton.h"
#include "editor/gui/WaveformLane.h"
#include "media/PeakFile.h"
#include "timeline/gui/TimeLineTimer.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds an editor window around a scripted preview player and a recording output, with its sound
// files written to a temporary folder. Each test calls open() with a film path, which saves a
// scenario naming that film, loads it and shows the window. The sound tests then wait for the lane
// to finish, or look at it while it is still reading. Drawing is judged from pixels: the lane is
// rendered to an image and the bright rows in one column are counted. The editor is built from the
// environment, so it is destroyed before the other members.
class EditorWaveformTest : public ::testing::Test
{
protected:
    // The environment is filled in before the editor is constructed from it. The player pointer
    // starts out null, so a test may use it only after this call.
    void open(const QString& film)
    {
        environment.Output = &output;
        environment.CreatePreview = ScriptedPreview(player);
        editor = std::make_unique<TwndEditor>(environment);
        TScenario scenario = TwoTrackScenario();
        scenario.LeftFileName = film;
        editor->LoadScenario(WriteEditorScenario(scenario));
        editor->resize(1400, 900);
        editor->show();
    }

    // A prepared "No" keeps a question about unsaved changes from holding up the teardown. The
    // reset does nothing when a test has already closed its editor.
    void TearDown() override
    {
        messages.messageBoxAnswer = drNo;
        editor.reset();
    }

    TWaveformLane* lane() const { return editor->Waveform(); }

    // The rows the lane paints in its outline colour in the column the ruler puts timeMs at.
    int outlineHeightAt(int64_t timeMs) const
    {
        QImage image(lane()->size(), QImage::Format_RGB32);
        lane()->render(&image);
        // The lane and the ruler are separate widgets, so both left edges are mapped into the
        // window and subtracted. The difference turns a ruler x into a lane x even if the two do
        // not start at the same column.
        const int left = editor->Ruler()->mapTo(editor.get(), QPoint(0, 0)).x() -
                         lane()->mapTo(editor.get(), QPoint(0, 0)).x();
        const int x = left + int(editor->Ruler()->TimeToX(timeMs));
        int rows = 0;
        // Each comparison adds 0 or 1, so a row counts when its blue part is above 192. A change
        // of the lane's colours can break this threshold although the drawing is right.
        for (int y = 0; y < image.height(); ++y)
            rows += QColor(image.pixel(x, y)).blue() > 0xc0;
        return rows;
    }

    QTemporaryDir dir;
    TEditorTestMessages messages;
    TRecordingShowOutput output;
    TScriptedPlayer* player = nullptr;
    TEditorEnvironment environment;
    std::unique_ptr<TwndEditor> editor;
};

TEST_F(EditorWaveformTest, TheFilmsSoundIsDrawnUnderTheRulerWhereItIsLoud)
{
    const QString film = dir.filePath(QStringLiteral("film.wav"));
    WriteTestWav(film, 20, 3000);
    open(film);
    ASSERT_TRUE(WaitFor([&] { return lane()->Peaks() != nullptr; }, 20000))
        << lane()->StatusText().toStdString();
    EXPECT_TRUE(lane()->StatusText().isEmpty());
    EXPECT_TRUE(QFile::exists(PeakFileBeside(film)));
    // The 20 seconds written to the file come back as 20000 ms.
    EXPECT_EQ(lane()->Peaks()->DurationMs(), 20000);
    // The ruler opens at 100 ms a pixel: the burst fills the lane, the tone barely shows.
    EXPECT_GT(outlineHeightAt(3050), TWaveformLane::kHeight * 3 / 4);
    // At 100 ms a pixel this column lies 100 pixels from time zero, well clear of the burst near 3
    // s.
    EXPECT_LT(outlineHeightAt(10000), 6);
    // Zoomed out, the burst is still there.
    for (int i = 0; i < 30; ++i)
        editor->Ruler()->ZoomOut();
    EXPECT_GT(outlineHeightAt(3050), TWaveformLane::kHeight * 3 / 4);
}

TEST_F(EditorWaveformTest, SaysWhyThereIsNoOutline)
{
    const QString notAFilm = dir.filePath(QStringLiteral("notes.mp4"));
    QFile file(notAFilm);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a film");
    file.close();
    struct TCase
    {
        QString film;
        QString status;
    };
    const TCase cases[] = {
        {QString(), QStringLiteral("Brak filmu")},
        {dir.filePath(QStringLiteral("gone.mp4")),
         QStringLiteral("Brak pliku filmu: nie ma czego pokazać")},
        {notAFilm, QStringLiteral("Nie udało się odczytać dźwięku filmu")},
    };
    for (const TCase& c : cases) {
        open(c.film);
        // This also passes at once for a case in which nothing is being loaded, such as the empty
        // film name.
        EXPECT_TRUE(WaitFor([&] { return !lane()->Loading(); }, 10000));
        EXPECT_EQ(lane()->StatusText(), c.status) << c.film.toStdString();
        EXPECT_EQ(lane()->accessibleDescription(), c.status);
        EXPECT_EQ(lane()->Peaks(), nullptr);
        // The editor is closed here so that the next case does not build its window while this one
        // still exists.
        editor.reset();
    }
}

TEST_F(EditorWaveformTest, ClosingTheEditorWhileTheSoundIsReadStopsTheWork)
{
    const QString film = dir.filePath(QStringLiteral("long.wav"));
    // Five minutes of sound keep the reader busy long enough for the checks right after open() to
    // find it still loading. A much shorter file could be finished by then and make the test
    // unsteady.
    WriteTestWav(film, 300, -1);
    open(film);
    EXPECT_TRUE(lane()->Loading());
    EXPECT_TRUE(lane()->StatusText().startsWith(QStringLiteral("Wczytywanie dźwięku filmu")));
    editor.reset();
    EXPECT_FALSE(QFile::exists(PeakFileBeside(film)));
}

TEST_F(EditorWaveformTest, TheBarsSwitchAndTheOptionsBoxShowOneLiveOutput)
{
    open(QString());
    player->FilmOpened(600'000'000, 1500);
    TLiveOutputButton* live = editor->LiveOutput();
    auto* box = editor->OptionsPopup()->findChild<QCheckBox*>(QStringLiteral("cbEffectRun"));
    ASSERT_NE(live, nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(live->isVisible()) << "on the bar, without opening the options";
    EXPECT_EQ(live->accessibleName(), QStringLiteral("Sterowanie efektami"));
    EXPECT_EQ(live->text(), QStringLiteral("Efekty: wył."));

    // Calls recorded while the scenario was loading are dropped, so the list compared below holds
    // just what the switch caused.
    output.calls.clear();
    ASSERT_TRUE(DoAccessibleAction(live, QAccessibleActionInterface::toggleAction()));
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(live->text(), QStringLiteral("Efekty: na żywo"));
    EXPECT_EQ(output.calls, QStringList({"off", "reset", "sections 3", "time 0", "on"}));

    output.calls.clear();
    // setChecked() emits toggled but not clicked, so the two controls have to be linked by the
    // change of state and not by a click.
    box->setChecked(false); // the options' box switches the bar's too
    EXPECT_FALSE(live->isChecked());
    EXPECT_EQ(live->text(), QStringLiteral("Efekty: wył."));
    EXPECT_TRUE(output.calls.contains(QStringLiteral("off")));
    EXPECT_FALSE(output.calls.contains(QStringLiteral("on")));
}

} // namespace
