// Painting the work screen: a full paint of a 1280 × 663 panel with 200 elements (50 each of
// buttons with icons, pictures, texts and clocks showing seconds) against the empty panel,
// one clock tick (every clock gets a new text, then the whole panel is painted) and one tick
// as the running program has it (only the changed clocks repainted) against the same
// baseline. A frame at 25 fps is 40 ms; the ratio says how much the elements add.
#include "../scenario/RatioReporter.h"

#include "screen/gui/WorkScreen.h"
#include "widgets/Theme.h"

#include <QApplication>
#include <QDateTime>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

namespace {

const QSize kPanel(1280, 663);

struct TScreenFixture
{
    QTemporaryDir folder;
    QWidget panel;
    std::unique_ptr<TWorkScreen> screen;
    QImage target{kPanel, QImage::Format_ARGB32_Premultiplied};

    explicit TScreenFixture(int elements)
    {
        panel.resize(kPanel);
        panel.setAutoFillBackground(true);
        screen = std::make_unique<TWorkScreen>(&panel);
        QImage icon(32, 32, QImage::Format_ARGB32);
        icon.fill(Qt::transparent);
        QPainter(&icon).fillRect(4, 4, 24, 24, Qt::yellow);
        const QString iconFile = folder.filePath("icon.png");
        icon.save(iconFile);

        std::vector<TScreenElement> list;
        for (int i = 0; i < elements; ++i) {
            const auto kind = static_cast<TScreenElementKind>(i % 4);
            TScreenElement e = NewScreenElement(kind);
            e.Left = (i % 10) * 125;
            e.Top = (i / 10) * 32;
            e.Width = 120;
            e.Height = 30;
            e.Caption = QStringLiteral("Pokaz %1").arg(i);
            e.PictureFileName = kind == TScreenElementKind::Button ? iconFile : QString();
            e.DateTimeFormat = QStringLiteral("hh:nn:ss");
            e.Font.Color = 0xFFFFFF;
            list.push_back(e);
        }
        screen->SetElements(list);
        panel.show();
    }
    void paint() { panel.render(&target); }
};

void BM_PaintEmptyScreen(benchmark::State& state)
{
    TScreenFixture fixture(0);
    for (auto _ : state)
        fixture.paint();
}

void BM_PaintScreen200(benchmark::State& state)
{
    TScreenFixture fixture(200);
    for (auto _ : state)
        fixture.paint();
}

void BM_ClockTickScreen200(benchmark::State& state)
{
    TScreenFixture fixture(200);
    QDateTime now = QDateTime::currentDateTime();
    for (auto _ : state) {
        now = now.addSecs(1);
        fixture.screen->RefreshClocks(now);
        fixture.paint();
    }
}

// What the running program pays each second: only the clocks whose text changed are painted,
// into the window's backing store.
void BM_ClockTickRepaint200(benchmark::State& state)
{
    TScreenFixture fixture(200);
    QCoreApplication::processEvents();
    QDateTime now = QDateTime::currentDateTime();
    for (auto _ : state) {
        now = now.addSecs(1);
        fixture.screen->RefreshClocks(now);
        QCoreApplication::processEvents();
    }
}

BENCHMARK(BM_PaintEmptyScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintScreen200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClockTickScreen200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClockTickRepaint200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Theme::Apply(app);
    return RunWithRatios(argc, argv,
                         {{"empty / 200 elements", "BM_PaintEmptyScreen", "BM_PaintScreen200"},
                          {"empty / clock tick", "BM_PaintEmptyScreen", "BM_ClockTickScreen200"},
                          {"empty / clock tick, changed clocks only", "BM_PaintEmptyScreen",
                           "BM_ClockTickRepaint200"}});
}
