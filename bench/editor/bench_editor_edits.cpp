// Editing many sections at once in the editor window (offscreen, a scripted preview) holding a
// 100k-section scenario: 20 tracks of 5 000 sections, 400 ms each, one a second. A rubber band
// over all tracks across 500 s selects 10 000 of them in the middle of the film; that
// selection is copied, pasted (at the ruler's time, so after the last section), moved as one
// (a drag of one of them), nudged, deleted and duplicated, and each edit is undone. Every
// figure is what the operator waits for: the window's handler and the repaint of the tracks
// that follows. The baseline is that repaint alone, with nothing changed; the summary prints
// each figure beside the 100 ms that selection and paste must keep to.

#include "../scenario/RatioReporter.h"
#include "SelfFigures.h"
#include "video/ScriptedPlayer.h"

#include "editor/SectionClipboard.h"
#include "editor/gui/EditorWnd.h"
#include "timeline/gui/TimeLineGroup.h"
#include "timeline/gui/TimeLinePanel.h"
#include "timeline/gui/TimeLineTimer.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int kTracks = 20;
constexpr int kPerTrack = 5000;
constexpr int64_t kSlot = 1000;  // one section a second on every track
constexpr int64_t kLength = 400; // leaving 600 ms free after each
constexpr int64_t kBandFrom = 2000 * kSlot;
constexpr int64_t kBandTo = 2500 * kSlot - 1; // 500 sections of every track
constexpr int kSelected = kTracks * 500;
constexpr double kGoalMs = 100;

TScenario Large()
{
    TScenario scenario;
    scenario.Title = QStringLiteral("Zaznaczanie");
    for (int t = 0; t < kTracks; ++t) {
        TTimeLinePanelData track;
        track.Caption = QStringLiteral("Ścieżka %1").arg(t + 1);
        track.Height = 40;
        for (int i = 0; i < kPerTrack; ++i) {
            TTimeLineSection s;
            s.StartPosition = i * kSlot;
            s.EndPosition = s.StartPosition + kLength;
            s.OriginalLength = kLength;
            s.EfectName = QStringLiteral("Efekt %1").arg(i % 37);
            s.DmxChannel = 1 + (t * 25 + i) % 500;
            for (int p = 0; p < 8; ++p)
                s.PointList.push_back({int32_t(p * kLength / 7), (i * 7 + p * 31) % 256});
            track.Sections.push_back(s);
        }
        scenario.TimeLinePanels.push_back(track);
    }
    return scenario;
}

// One editor window for the whole run: opening 100k sections takes seconds.
struct TEditorFixture
{
    TEditorFixture()
    {
        environment.CreatePreview = [](QWidget* parent) {
            TEditorPreview preview;
            preview.Player = std::make_unique<TScriptedPlayer>();
            preview.View = new QWidget(parent);
            return preview;
        };
        editor = std::make_unique<TwndEditor>(environment);
        editor->resize(1600, 1000);
        editor->show();
        editor->Session().Document().Reset(Large());
        Settle();
    }
    ~TEditorFixture() { editor->Session().Document().Reset(TScenario()); }

    TTimeLinePanel* Track(int index) const { return editor->TrackGroup()->Track(index); }
    TEditorSession& Session() const { return editor->Session(); }
    // The window's pending repaints, done.
    static void Settle() { QApplication::processEvents(); }
    void Band()
    {
        TTimeLineGroup* group = editor->TrackGroup();
        group->OnBand(group, 0, kTracks - 1, kBandFrom, kBandTo, false);
    }
    // A key of the focused track, as the track reports it.
    void Key(TTrackKey key) { Track(0)->OnKey(Track(0), key); }
    // A shortcut of the window.
    void Shortcut(Qt::Key key) { QTest::keyClick(editor.get(), key, Qt::ControlModifier); }
    void Undo()
    {
        Shortcut(Qt::Key_Z);
        Settle();
    }
    // The first selected section of track 0 dragged later by delta, as the track reports it.
    void Drag(int64_t delta)
    {
        const int index = Session().Selection().InTrack(0).front();
        TTimeLineSection moved = Track(0)->GetSection(index);
        moved.StartPosition += delta;
        moved.EndPosition += delta;
        Track(0)->OnSectionChange(Track(0), index, moved);
    }

    TEditorEnvironment environment;
    std::unique_ptr<TwndEditor> editor;
};

// Made on first use, gone before the application.
std::unique_ptr<TEditorFixture> g_fixture;

TEditorFixture& Fixture()
{
    if (!g_fixture)
        g_fixture = std::make_unique<TEditorFixture>();
    return *g_fixture;
}

std::map<std::string, double>& Medians()
{
    static std::map<std::string, double> ms;
    return ms;
}

// Times what runs between setUp and tearDown, once per iteration; the median goes to the
// summary. A benchmark whose work did not happen (a refused edit) is marked as failed.
template <class Setup, class Work, class Check, class Teardown>
void Timed(benchmark::State& state, const char* name, Setup setUp, Work work, Check check,
           Teardown tearDown)
{
    std::vector<double> ms;
    for (auto _ : state) {
        setUp();
        TEditorFixture::Settle();
        const double t0 = NowMs();
        work();
        TEditorFixture::Settle();
        const double took = NowMs() - t0;
        state.SetIterationTime(took / 1000);
        ms.push_back(took);
        const bool done = check();
        tearDown();
        if (!done) {
            state.SkipWithError("the edit did not happen");
            return;
        }
    }
    std::sort(ms.begin(), ms.end());
    Medians()[name] = ms.empty() ? 0 : ms[ms.size() / 2];
}

void Nothing() {}

// The undo of what edit does, timed.
template <class Edit, class Check>
void TimedUndo(benchmark::State& state, const char* name, Edit edit, Check check)
{
    Timed(
        state, name, edit, [] { Fixture().Undo(); }, check, Nothing);
}

int Selected()
{
    return Fixture().Session().Selection().Count();
}

size_t Sections()
{
    size_t count = 0;
    for (const TTimeLinePanelData& track : Fixture().Session().Document().Tracks())
        count += track.Sections.size();
    return count;
}

constexpr size_t kAll = size_t(kTracks) * kPerTrack;

void BM_Repaint(benchmark::State& state)
{
    TEditorFixture& f = Fixture();
    Timed(
        state, "repaint", Nothing,
        [&] {
            for (TTimeLinePanel* track : f.editor->TrackGroup()->Tracks())
                track->update();
        },
        [] { return true; }, Nothing);
}

void BM_Band(benchmark::State& state)
{
    TEditorFixture& f = Fixture();
    Timed(
        state, "band", [&] { f.Session().Selection().Clear(); }, [&] { f.Band(); },
        [] { return Selected() == kSelected; }, Nothing);
}

void BM_ClearSelection(benchmark::State& state)
{
    TEditorFixture& f = Fixture();
    Timed(
        state, "clear", [&] { f.Band(); }, [&] { f.Key(TTrackKey::ClearSelection); },
        [] { return Selected() == 0; }, Nothing);
}

void BM_Copy(benchmark::State& state)
{
    TEditorFixture& f = Fixture();
    Timed(
        state, "copy", [&] { f.Band(); }, [&] { f.Key(TTrackKey::Copy); },
        [] {
            const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
            return mime && mime->hasFormat(QLatin1String(kSectionsMimeType));
        },
        Nothing);
}

// After the last section (the ruler stands at 0, the band's sections are all in the way).
void BM_Paste(benchmark::State& state)
{
    TEditorFixture& f = Fixture();
    f.Band();
    f.Key(TTrackKey::Copy);
    Timed(
        state, "paste", Nothing, [&] { f.Key(TTrackKey::Paste); },
        [] { return Sections() == kAll + kSelected; }, [&] { f.Undo(); });
}

void BM_PasteUndo(benchmark::State& state)
{
    TEditorFixture& f = Fixture();
    f.Band();
    f.Key(TTrackKey::Copy);
    TimedUndo(
        state, "paste undone", [&] { f.Key(TTrackKey::Paste); }, [] { return Sections() == kAll; });
}

// Sections of the selection: where the first one of track 0 starts.
int64_t FirstSelectedStart()
{
    TEditorFixture& f = Fixture();
    const std::vector<int> indexes = f.Session().Selection().InTrack(0);
    return indexes.empty() ? -1 : f.Track(0)->GetSection(indexes.front()).StartPosition;
}

void BM_Move(benchmark::State& state)
{
    TEditorFixture& f = Fixture();
    Timed(
        state, "move", [&] { f.Band(); }, [&] { f.Drag(300); },
        [] { return FirstSelectedStart() == kBandFrom + 300; }, [&] { f.Undo(); });
}

void BM_MoveUndo(benchmark::State& state)
{
    TEditorFixture& f = Fixture();
    TimedUndo(
        state, "move undone",
        [&] {
            f.Band();
            f.Drag(300);
        },
        [] { return FirstSelectedStart() == kBandFrom; });
}

// One pixel's time at the ruler's scale: whole-film zoom makes that seconds, more than the
// 600 ms free after each section, so the ruler is zoomed in first.
void BM_Nudge(benchmark::State& state)
{
    TEditorFixture& f = Fixture();
    TTimeLineTimer* ruler = f.editor->Ruler();
    for (int i = 0; i < 200 && ruler->TimeTo() - ruler->TimeFrom() > 60000; ++i)
        ruler->ZoomIn();
    Timed(
        state, "nudge", [&] { f.Band(); }, [&] { f.Key(TTrackKey::NudgeForwardFine); },
        [] { return FirstSelectedStart() > kBandFrom; }, [&] { f.Undo(); });
    ruler->ZoomToFit(0, kPerTrack * kSlot);
}

void BM_Delete(benchmark::State& state)
{
    TEditorFixture& f = Fixture();
    Timed(
        state, "delete", [&] { f.Band(); }, [&] { f.Key(TTrackKey::Delete); },
        [] { return Sections() == kAll - kSelected; }, [&] { f.Undo(); });
}

void BM_DeleteUndo(benchmark::State& state)
{
    TEditorFixture& f = Fixture();
    TimedUndo(
        state, "delete undone",
        [&] {
            f.Band();
            f.Key(TTrackKey::Delete);
        },
        [] { return Sections() == kAll; });
}

void BM_Duplicate(benchmark::State& state)
{
    TEditorFixture& f = Fixture();
    Timed(
        state, "duplicate", [&] { f.Band(); }, [&] { f.Shortcut(Qt::Key_D); },
        [] { return Sections() == kAll + kSelected; }, [&] { f.Undo(); });
}

#define EDIT_BENCHMARK(name)                                                                       \
    BENCHMARK(name)->UseManualTime()->Iterations(5)->Repetitions(3)->Unit(benchmark::kMillisecond)
EDIT_BENCHMARK(BM_Repaint);
EDIT_BENCHMARK(BM_Band);
EDIT_BENCHMARK(BM_ClearSelection);
EDIT_BENCHMARK(BM_Copy);
EDIT_BENCHMARK(BM_Paste);
EDIT_BENCHMARK(BM_PasteUndo);
EDIT_BENCHMARK(BM_Move);
EDIT_BENCHMARK(BM_MoveUndo);
EDIT_BENCHMARK(BM_Nudge);
EDIT_BENCHMARK(BM_Delete);
EDIT_BENCHMARK(BM_DeleteUndo);
EDIT_BENCHMARK(BM_Duplicate);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::printf("%zu sections on %d tracks, %d selected by the band\n", kAll, kTracks, kSelected);
    const std::string base = "BM_Repaint/iterations:5/manual_time";
    std::vector<TRatioReporter::TRatio> ratios;
    for (const char* name :
         {"BM_Band", "BM_ClearSelection", "BM_Copy", "BM_Paste", "BM_PasteUndo", "BM_Move",
          "BM_MoveUndo", "BM_Nudge", "BM_Delete", "BM_DeleteUndo", "BM_Duplicate"})
        ratios.push_back({name, base, std::string(name) + "/iterations:5/manual_time"});
    const int result = RunWithRatios(argc, argv, ratios);
    g_fixture.reset();
    std::printf("\nmedian per edit with the repaint after it (goal for selection and paste "
                "<= %.0f ms)\n",
                kGoalMs);
    for (const auto& [name, ms] : Medians()) {
        const bool goal = name == "band" || name == "paste";
        std::printf("%-14s %8.1f ms%s\n", name.c_str(), ms,
                    goal ? (ms <= kGoalMs ? "  (met)" : "  (missed)") : "");
    }
    return result;
}
