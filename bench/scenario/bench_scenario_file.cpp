// Reading and writing a 10k-section scenario against a bare pugixml parse (and save, also
// made durable) of the same file. The bare baselines use the very pugixml the program links.

#include "RatioReporter.h"
#include "core/Messages.h"
#include "core/XmlFile.h"
#include "scenario/ScenarioFile.h"

#include <QTemporaryDir>
#include <fcntl.h>
#include <malloc.h>
#include <random>
#include <unistd.h>
#include <vector>

namespace {

// The success notice of every save would flood the console.
class TSilentPresenter : public IMessagePresenter
{
public:
    void ShowNotice(const QString&, const QString&) override {}
    void ShowMessageDialog(const QString&, const QString&) override {}
    bool AskYesNo(const QString&, const QString&) override { return false; }
    int ShowErrorDialog(QObject*, const QString&, const QString& content, const QString&) override
    {
        std::fprintf(stderr, "error: %s\n", content.toUtf8().constData());
        return drOk;
    }
    int AskWithCheckBox(QObject*, const QString&, const QString&, const QString&, const QString&,
                        const QString&, const QString&, bool&) override
    {
        return drNo;
    }
    int ShowMessageBox(const QString&, const QString&, int) override { return drOk; }
};

// 20 tracks of 500 sections with eight points each, and 100 indicators.
TScenario LargeScenario()
{
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> value(0, 255), channel(1, 511);
    TScenario s;
    s.Title = QStringLiteral("Duży pokaz");
    s.LeftFileName = QStringLiteral("/filmy/duzy.mp4");
    for (int i = 0; i < 100; ++i)
        s.Indicators.push_back({i * 60000LL, QStringLiteral("Znacznik %1").arg(i), 0x9F5000});
    for (int t = 0; t < 20; ++t) {
        TTimeLinePanelData track;
        track.Caption = QStringLiteral("Ścieżka %1").arg(t + 1);
        for (int k = 0; k < 500; ++k) {
            TTimeLineSection section;
            section.StartPosition = k * 14000LL;
            section.EndPosition = section.StartPosition + 12000;
            section.OriginalLength = 12000;
            section.EfectName = QStringLiteral("Efekt %1").arg(k % 37);
            section.DmxChannel = channel(rng);
            for (int p = 0; p < 8; ++p)
                section.PointList.push_back({p * 1500, value(rng)});
            track.Sections.push_back(std::move(section));
        }
        s.TimeLinePanels.push_back(std::move(track));
    }
    return s;
}

struct TFixture
{
    TSilentPresenter presenter;
    QTemporaryDir folder;
    QString fileName;
    TScenario scenario = LargeScenario();

    TFixture()
    {
        SetMessagePresenter(&presenter);
        fileName = folder.path() + QStringLiteral("/large.scr");
        WriteScenario(fileName, scenario);
    }
};

TFixture& Fixture()
{
    static TFixture fixture;
    return fixture;
}

void BM_BareParse(benchmark::State& state)
{
    const QByteArray name = Fixture().fileName.toUtf8();
    for (auto _ : state) {
        pugi::xml_document doc;
        benchmark::DoNotOptimize(doc.load_file(name.constData()));
    }
}

// The same parse with the options the scenario reader loads with (a document only read).
void BM_BareParseReadOnly(benchmark::State& state)
{
    const QByteArray name = Fixture().fileName.toUtf8();
    for (auto _ : state) {
        pugi::xml_document doc;
        benchmark::DoNotOptimize(
            doc.load_file(name.constData(), XmlParseOptions(TXmlUse::ReadOnly)));
    }
}

void BM_ReadScenario(benchmark::State& state)
{
    for (auto _ : state) {
        TScenario s;
        benchmark::DoNotOptimize(ReadScenario(Fixture().fileName, s));
    }
}

void BM_BareSave(benchmark::State& state)
{
    pugi::xml_document doc;
    doc.load_file(Fixture().fileName.toUtf8().constData());
    const QByteArray name = (Fixture().folder.path() + QStringLiteral("/bare.scr")).toUtf8();
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.save_file(name.constData()));
}

// The bare save made durable as a careful program would: one fdatasync of the file, one of
// its folder.
void BM_BareSaveSynced(benchmark::State& state)
{
    pugi::xml_document doc;
    doc.load_file(Fixture().fileName.toUtf8().constData());
    const QByteArray folder = Fixture().folder.path().toUtf8();
    const QByteArray name = folder + "/bare-synced.scr";
    for (auto _ : state) {
        benchmark::DoNotOptimize(doc.save_file(name.constData()));
        for (const QByteArray& path : {name, folder}) {
            const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
            ::fdatasync(fd);
            ::close(fd);
        }
    }
}

void BM_WriteScenario(benchmark::State& state)
{
    const QString name = Fixture().folder.path() + QStringLiteral("/written.scr");
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteScenario(name, Fixture().scenario));
}

// The reads are compared by the medians of seven repetitions: a single run swings by a
// fifth on a busy machine.
BENCHMARK(BM_BareParse)->Unit(benchmark::kMillisecond)->Repetitions(7);
BENCHMARK(BM_BareParseReadOnly)->Unit(benchmark::kMillisecond)->Repetitions(7);
BENCHMARK(BM_ReadScenario)->Unit(benchmark::kMillisecond)->Repetitions(7);
BENCHMARK(BM_BareSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSaveSynced)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteScenario)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Freed memory stays in the process: otherwise whether glibc hands the 10 MB file buffer
    // back to the kernel (and takes fresh zeroed pages next time) depends on the order of
    // frees, which differs between the bare parse and ours and blurs what is compared.
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    // Repetitions of the read and of its baselines take turns, so a change in the machine's
    // load falls on both sides of a ratio (a flag given on the command line still wins).
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = int(args.size());
    return RunWithRatios(
        count, args.data(),
        {{"read 10k / bare parse", "BM_ReadScenario", "BM_BareParse"},
         {"read 10k / bare parse, read-only", "BM_ReadScenario", "BM_BareParseReadOnly"},
         {"write 10k / bare parse", "BM_WriteScenario", "BM_BareParse"},
         {"write 10k / bare save", "BM_WriteScenario", "BM_BareSave"},
         {"write 10k / bare save + 2 syncs", "BM_WriteScenario", "BM_BareSaveSynced"}});
}
