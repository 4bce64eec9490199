// One refresh of the live channel view (ten a second) against repainting its whole grid: a
// frame in which 16 channels changed, as a running show's do, takes the model's comparison
// and the repaint of those cells only; a frame that changed nothing takes the comparison
// alone. The map names all 512 channels, the grid shows them all.

#include "../scenario/RatioReporter.h"
#include "show/gui/ChannelGrid.h"

#include <QApplication>
#include <QImage>
#include <QRegion>

namespace {

TChannelMap fullMap()
{
    TChannelMap map;
    for (int c = 1; c <= kDmxChannelCount; ++c)
        map.push_back({c, QStringLiteral("Urządzenie %1").arg(c), c % 7, 255, 0, TPauseRule::Hold});
    return map;
}

struct TView
{
    TView() : grid(model)
    {
        grid.Apply(model.SetMap(fullMap()));
        image = QImage(grid.size(), QImage::Format_ARGB32_Premultiplied);
    }
    TChannelViewModel model;
    TChannelGrid grid;
    QImage image;
};

void BM_WholeGrid(benchmark::State& state)
{
    TView view;
    for (auto _ : state) {
        view.grid.render(&view.image);
        benchmark::DoNotOptimize(view.image.constBits());
    }
}

// changed: how many channels each frame changes (spread over the universe).
void BM_Refresh(benchmark::State& state)
{
    TView view;
    const int changed = int(state.range(0));
    TDmxFrame frame{};
    uint8_t tick = 0;
    for (auto _ : state) {
        ++tick;
        for (int i = 0; i < changed; ++i)
            frame[size_t(i * (kDmxChannelCount / std::max(changed, 1)))] = tick;
        const TChannelViewChange change = view.model.Update(frame);
        QRegion dirty;
        for (int cell : change.Cells)
            dirty += view.grid.CellRect(cell);
        if (!dirty.isEmpty())
            view.grid.render(&view.image, dirty.boundingRect().topLeft(), dirty);
        benchmark::DoNotOptimize(view.image.constBits());
    }
}

BENCHMARK(BM_WholeGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Refresh)->Arg(0)->Arg(16)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RunWithRatios(argc, argv,
                         {{"refresh, nothing new", "BM_WholeGrid", "BM_Refresh/0"},
                          {"refresh, 16 channels", "BM_WholeGrid", "BM_Refresh/16"}});
}
