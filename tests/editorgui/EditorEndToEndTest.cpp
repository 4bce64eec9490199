// The editor on a real X server with the real preview film and the real Art-Net engine: the
// demo scenario, with a track whose channels 509-510 carry the film time, previewed with live
// control; received on 127.0.0.2 every frame equals what kinetra-cli computes for the time it
// carries. A section dragged with the mouse and saved reads back with exactly its new times;
// closing the editor puts zeros on the wire. With the factory effects library, a click on a
// palette button puts its effect on the selected track at the ruler's time, its icon shows
// over the preview, and the saved scenario reads back with it. Screenshots of the editor at
// three zoom levels and of the palette are left in the build folder.

#include "EditorGuiSupport.h"
#include "e2e/ArtDmxCapture.h"
#include "support/FreePort.h"
#include "support/WaitFor.h"

#include "artnet/ArtNetThread.h"
#include "core/Paths.h"
#include "editor/gui/EditorWnd.h"
#include "editor/gui/LiveOutputButton.h"
#include "editor/gui/PaletteButton.h"
#include "scenario/ScenarioFile.h"
#include "show/ArtNetShowOutput.h"
#include "timeline/gui/BrevonItemsGroup.h"
#include "timeline/gui/TimeLineGroup.h"
#include "timeline/gui/TimeLinePanel.h"
#include "timeline/gui/TimeLineTimer.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>
#include <utility>

namespace {

constexpr int kTimeChannel = 509;

// The demo scenario beside the test's files, its film named with its full path, and one more
// track whose value is the film time in ms on two channels.
QString demoWithFilmTime()
{
    TScenario demo;
    EXPECT_TRUE(ReadScenario(QStringLiteral(KINETRA_DEMO_SCENARIO), demo));
    TTimeLineSection clock;
    clock.StartPosition = 0;
    clock.EndPosition = 60000;
    clock.OriginalLength = 60000;
    clock.EfectName = QStringLiteral("Czas filmu");
    clock.DmxChannel = kTimeChannel;
    clock.DmxChannelWidth = 2;
    clock.MaxValue = 65535;
    clock.PointList = {{0, 0}, {60000, 60000}};
    TTimeLinePanelData track;
    track.Caption = QStringLiteral("Czas");
    track.Sections = {clock};
    demo.TimeLinePanels.push_back(track);
    return WriteEditorScenario(demo);
}

std::array<uint8_t, 512> cliFrame(const QString& scenario, int time)
{
    QProcess cli;
    cli.start(QStringLiteral(KINETRA_CLI),
              {QStringLiteral("frame"), scenario, QStringLiteral("--at"), QString::number(time),
               QStringLiteral("--format"), QStringLiteral("csv")});
    std::array<uint8_t, 512> frame{};
    if (!cli.waitForFinished(10000))
        return frame;
    const QList<QByteArray> values = cli.readAllStandardOutput().trimmed().split(',');
    for (int i = 0; i < values.size() && i < 512; ++i)
        frame[size_t(i)] = uint8_t(values[i].toInt());
    return frame;
}

// Output on, every 20 ms, from 127.0.0.1 to 127.0.0.2 on port.
TArtNetOptions loopbackEngine(uint16_t port)
{
    TArtNetOptions options;
    options.Port = port;
    options.Enabled = true;
    options.Interval = 20;
    options.Destination = QStringLiteral("127.0.0.2");
    options.BindAddress = QStringLiteral("127.0.0.1");
    return options;
}

// The program runs while the frames are received.
bool ReceiveUntil(TArtDmxCapture& capture, const std::function<bool()>& condition, int ms)
{
    const double start = SteadyMs();
    while (!condition() && SteadyMs() - start < ms) {
        capture.Poll();
        QCoreApplication::processEvents();
    }
    return condition();
}

// Reads what has come until the socket is quiet a moment, and forgets it.
void DrainCapture(TArtDmxCapture& capture)
{
    for (size_t before = SIZE_MAX; before != capture.Frames.size();) {
        before = capture.Frames.size();
        capture.Poll();
    }
    capture.Frames.clear();
}

// The last frame received carries at least filmTime.
std::function<bool()> Carrying(TArtDmxCapture& capture, int filmTime)
{
    return [&capture, filmTime] {
        return !capture.Frames.empty() && capture.Frames.back().wide(kTimeChannel) >= filmTime;
    };
}

class EditorEndToEndTest : public ::testing::Test
{
protected:
    void open(IShowOutput* output)
    {
        environment.Output = output;
        editor = std::make_unique<TwndEditor>(environment);
        editor->resize(1280, 720);
        editor->show();
        editor->LoadScenario(fileName);
        ASSERT_TRUE(WaitFor([this] { return editor->Ruler()->TimeMax() > 0; }, 15000))
            << "the preview film did not open";
    }

    QPushButton* button(const char* name) const
    {
        return editor->findChild<QPushButton*>(QLatin1String(name));
    }

    void saveShot(const QString& name) const
    {
        RunEventsFor(300);
        editor->grab().save(QStringLiteral(KINETRA_SHOT_DIR "/") + name);
    }

    TEditorTestMessages messages;
    QString fileName = demoWithFilmTime();
    TEditorEnvironment environment;
    std::unique_ptr<TwndEditor> editor;
};

TEST_F(EditorEndToEndTest, LiveControlFollowsThePreviewAMovedSectionIsSavedClosingSendsZeros)
{
    const uint16_t port = FreeUdpPort();
    TArtDmxCapture capture("127.0.0.2", port);
    ASSERT_TRUE(capture.Bound());
    TArtNetThread engine(loopbackEngine(port));
    TArtNetShowOutput output(engine);
    open(&output);

    editor->btOptionsClick();
    editor->OptionsPopup()->findChild<QCheckBox*>(QStringLiteral("cbEffectRun"))->click();
    editor->OptionsPopup()->hide();
    const auto receiveUntil = [&capture](const std::function<bool()>& condition, int ms) {
        return ReceiveUntil(capture, condition, ms);
    };
    const auto carrying = [&capture](int filmTime) { return Carrying(capture, filmTime); };
    button("btPlayerStart")->click();
    ASSERT_TRUE(editor->Session().Transport().Playing());
    // Until the wire has carried 1.5 s of film in 40 frames at least (a busy machine starts the
    // film or the output later and may send fewer frames a second).
    const auto timedSpan = [&capture] {
        size_t count = 0;
        int first = 0, last = 0;
        for (const TCapturedFrame& frame : capture.Frames)
            if (const int time = frame.wide(kTimeChannel); time > 0) {
                first = count++ ? first : time;
                last = time;
            }
        return count >= 40 ? last - first : 0;
    };
    receiveUntil([&] { return timedSpan() >= 1500; }, 60000);
    button("btPlayerStop")->click();
    ASSERT_TRUE(WaitFor([this] { return !editor->Session().Transport().Playing(); }, 2000));

    std::vector<TCapturedFrame> timed;
    for (const TCapturedFrame& frame : capture.Frames)
        if (frame.wide(kTimeChannel) > 0)
            timed.push_back(frame);
    ASSERT_GE(timed.size(), 40u) << "frames carrying the film time";
    EXPECT_GE(timed.back().wide(kTimeChannel) - timed.front().wide(kTimeChannel), 1500);
    for (size_t i = 0; i < timed.size(); i += timed.size() / 12) {
        const int time = timed[i].wide(kTimeChannel);
        EXPECT_EQ(timed[i].data, cliFrame(fileName, time)) << "at film time " << time;
    }

    // Drag the first section of the first track 40 px to the right.
    TTimeLinePanel* track = editor->TrackGroup()->Track(0);
    const TTimeLineSection before = track->GetSection(0);
    const QPoint from = track->SectionRect(0).center();
    QTest::mousePress(track, Qt::LeftButton, {}, from);
    for (int dx = 5; dx <= 40; dx += 5)
        QTest::mouseMove(track, from + QPoint(dx, 0));
    QTest::mouseRelease(track, Qt::LeftButton, {}, from + QPoint(40, 0));
    const TTimeLineSection moved = editor->Session().Document().Track(0).Sections[0];
    EXPECT_GT(moved.StartPosition, before.StartPosition);
    EXPECT_EQ(moved.EndPosition - moved.StartPosition, before.EndPosition - before.StartPosition);
    EXPECT_EQ(track->GetSection(0), moved) << "the track shows the document";
    editor->findChild<QToolButton*>(QStringLiteral("btZapisz"))->click();
    EXPECT_TRUE(
        messages.shown.contains(QStringLiteral("notice|Informacja|Scenariusz został zapisany.")));
    TScenario back;
    ASSERT_TRUE(ReadScenario(fileName, back));
    EXPECT_EQ(back.TimeLinePanels[0].Sections[0].StartPosition, moved.StartPosition);
    EXPECT_EQ(back.TimeLinePanels[0].Sections[0].EndPosition, moved.EndPosition);

    // Live control armed again, once what the wire carried while it was off has been read
    // (zeros, until it stays quiet a moment); then the editor closes.
    DrainCapture(capture);
    button("btPlayerStart")->click();
    ASSERT_TRUE(receiveUntil(carrying(1), 5000)) << "the film time on the wire again";
    editor->close();
    ASSERT_FALSE(editor->isVisible());
    EXPECT_FALSE(engine.IsPlaying());
    // Frames sent before the close, or by a cycle begun before it, may still come with the
    // film's values; then zeros, and nothing else: at once a few times, then once a second.
    capture.Frames.clear();
    const auto firstZeros = [&] {
        return std::find_if(capture.Frames.begin(), capture.Frames.end(),
                            [](const TCapturedFrame& f) { return f.allZero(); });
    };
    receiveUntil([&] { return capture.Frames.end() - firstZeros() >= 3; }, 5000);
    ASSERT_GE(capture.Frames.end() - firstZeros(), 3) << "no zeros after the editor closed";
    for (auto frame = firstZeros(); frame != capture.Frames.end(); ++frame)
        EXPECT_TRUE(frame->allZero()) << "the film's values after zeros";
}

// The program's emergency stop reaches the real preview: the film pauses, the wire goes to
// rest and stays there when live control is ticked anew; the operator's Start sends the
// film's values again.
TEST_F(EditorEndToEndTest, TheEmergencyStopPausesTheFilmAndKeepsTheWireAtRest)
{
    const uint16_t port = FreeUdpPort();
    TArtDmxCapture capture("127.0.0.2", port);
    ASSERT_TRUE(capture.Bound());
    TArtNetThread engine(loopbackEngine(port));
    TArtNetShowOutput output(engine);
    std::function<void()> emergencyStop;
    environment.RegisterEmergencyStop = [&](std::function<void()> stop) {
        emergencyStop = std::move(stop);
    };
    open(&output);
    ASSERT_TRUE(emergencyStop);
    editor->LiveOutput()->click();
    button("btPlayerStart")->click();
    ASSERT_TRUE(ReceiveUntil(capture, Carrying(capture, 500), 30000)) << "the film's values";

    emergencyStop();
    EXPECT_FALSE(engine.IsPlaying());
    ASSERT_TRUE(WaitFor([this] { return !editor->Session().Transport().Playing(); }, 5000));
    // The film's last reports may still come after the pause was asked: the film has stopped
    // once the ruler shows one time across a stretch of events.
    int64_t stoppedAt = -1;
    ASSERT_TRUE(WaitFor(
        [&] {
            const int64_t seen = std::exchange(stoppedAt, editor->Ruler()->Time());
            RunEventsFor(200);
            return seen == stoppedAt && editor->Ruler()->Time() == stoppedAt;
        },
        10000));
    editor->LiveOutput()->click(); // off
    editor->LiveOutput()->click(); // and on again
    RunEventsFor(500);
    EXPECT_FALSE(engine.IsPlaying());
    EXPECT_LE(editor->Ruler()->Time() - stoppedAt, 100) << "the film went on";
    DrainCapture(capture); // what was sent before the stop
    const auto twoFrames = [&] { return capture.Frames.size() >= 2; };
    ASSERT_TRUE(ReceiveUntil(capture, twoFrames, 5000));
    for (const TCapturedFrame& frame : capture.Frames)
        EXPECT_EQ(frame.wide(kTimeChannel), 0) << "the wire is not at rest";

    button("btPlayerStart")->click();
    EXPECT_TRUE(ReceiveUntil(capture, Carrying(capture, int(stoppedAt) + 200), 30000))
        << "the operator's start sends the film's values again";
    editor->close();
}

TEST_F(EditorEndToEndTest, TheDemoAtThreeZoomLevels)
{
    open(nullptr);
    editor->Ruler()->ChangeTime(30000);
    saveShot(QStringLiteral("editor-whole-film.png"));
    for (int i = 0; i < 26; ++i)
        editor->Ruler()->ZoomIn();
    editor->Ruler()->ChangeTime(31000);
    saveShot(QStringLiteral("editor-10-seconds.png"));
    for (int i = 0; i < 24; ++i)
        editor->Ruler()->ZoomIn();
    editor->Ruler()->ChangeTime(30200);
    saveShot(QStringLiteral("editor-1-second.png"));
    EXPECT_GT(editor->Ruler()->TimeTo() - editor->Ruler()->TimeFrom(), 0);
}

TEST_F(EditorEndToEndTest, APaletteClickAddsTheEffectAtTheRulersTimeAndItsIconShows)
{
    const QString library = GetAppDataFolder(true) + QLatin1String("effects.xml");
    QFile::remove(library);
    ASSERT_TRUE(QFile::copy(QStringLiteral(KINETRA_FACTORY_EFFECTS), library));
    open(nullptr);
    QFile::remove(library); // read once, when the editor was made
    editor->Ruler()->ChangeTime(30000);
    RunEventsFor(300);

    // An effect whose picture no icon shows yet.
    const auto slotOf = [this](const QString& file) {
        for (int n = 0; n < TEffectIcons::kSlotCount; ++n)
            if (editor->EffectIcons().Slot(n).Active &&
                editor->EffectIcons().Slot(n).FileName == file)
                return n;
        return -1;
    };
    TPaletteButton* button = nullptr;
    for (QWidget* item : editor->Palette()->Items()) {
        auto* candidate = dynamic_cast<TPaletteButton*>(item);
        if (candidate && candidate->ShowsPicture() &&
            slotOf(candidate->Template().ImageFileName) < 0) {
            button = candidate;
            break;
        }
    }
    ASSERT_NE(button, nullptr) << "the factory library has effects with pictures";

    TTimeLinePanel* track = editor->TrackGroup()->Track(0);
    track->SetSelected(true);
    const int64_t at = editor->Ruler()->Time();
    const size_t before = editor->Session().Document().Track(0).Sections.size();
    QTest::mouseClick(button, Qt::LeftButton);
    const TSectionList& sections = editor->Session().Document().Track(0).Sections;
    ASSERT_EQ(sections.size(), before + 1);
    const TTimeLineSection added = sections.back();
    EXPECT_EQ(added.StartPosition, at);
    EXPECT_EQ(added.EndPosition - added.StartPosition,
              button->Template().EndPosition - button->Template().StartPosition);

    // The film stays paused: its icon shows over the same frame, and the film under it, once
    // the picture is drawn.
    const int slot = slotOf(added.ImageFileName);
    ASSERT_GE(slot, 0) << "the new section's icon";
    const QWidget* view = editor->findChild<QWidget*>(QStringLiteral("VideoGrabberL"));
    const QPoint icon = view->mapToGlobal(QPoint(slot * 64 + 10 + 32, 10 + 32));
    const QPoint film = view->mapToGlobal(QPoint(view->width() / 2, view->height() / 4));
    QImage screen;
    const auto lit = [&screen](QPoint at) { return (screen.pixel(at) & 0xFFFFFF) != 0; };
    const auto grabUntil = [&screen](const std::function<bool()>& drawn) {
        return WaitFor(
            [&] {
                screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
                return drawn();
            },
            5000);
    };
    grabUntil([&] { return lit(icon) && lit(film); });
    screen.save(QStringLiteral(KINETRA_SHOT_DIR "/editor-palette.png"));
    EXPECT_TRUE(lit(icon)) << "the icon over the black of the letterbox";
    EXPECT_TRUE(lit(film)) << "the film under the icons";

    // Muting the track takes the icon away, the film still paused.
    editor->Session().Edits().SetTrackMute(0, true);
    EXPECT_TRUE(grabUntil([&] { return !lit(icon); })) << "the icon of a muted track";
    EXPECT_TRUE(lit(film));
    editor->Session().Edits().SetTrackMute(0, false);

    editor->findChild<QToolButton*>(QStringLiteral("btZapisz"))->click();
    TScenario back;
    ASSERT_TRUE(ReadScenario(fileName, back));
    EXPECT_EQ(back.TimeLinePanels[0].Sections.back(), added);
}

} // namespace
