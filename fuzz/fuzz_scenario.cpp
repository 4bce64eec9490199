// Any bytes as a scenario file: reading must never crash, whatever the XML holds (wrong
// types, huge numbers, deep nesting), and what it reads must compose a frame and survive a
// write and a second read unchanged.
#include "core/Messages.h"
#include "scenario/DmxFrame.h"
#include "scenario/ScenarioFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {

// Read and write errors are expected here; nobody needs to see them.
class TSilentPresenter final : public IMessagePresenter
{
public:
    void ShowNotice(const QString&, const QString&) override {}
    void ShowMessageDialog(const QString&, const QString&) override {}
    bool AskYesNo(const QString&, const QString&) override { return false; }
    int ShowErrorDialog(QObject*, const QString&, const QString&, const QString&) override
    {
        return drOk;
    }
    int AskWithCheckBox(QObject*, const QString&, const QString&, const QString&, const QString&,
                        const QString&, const QString&, bool&) override
    {
        return drNo;
    }
    int ShowMessageBox(const QString&, const QString&, int) override { return drOk; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TSilentPresenter presenter;
    static QTemporaryDir folder;
    static bool installed = (SetMessagePresenter(&presenter), true);
    (void)installed;

    const QString input = folder.filePath("input.scr");
    QFile file(input);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();

    TScenario scenario;
    if (!ReadScenario(input, scenario))
        return 0;
    const TSectionList sections = BuildOutputList(scenario.TimeLinePanels);
    TDmxFrame plain{}, indexed{};
    const TDmxComposer composer(sections);
    for (const TTimeLineSection& s : sections) {
        ComposeDmxFrame(sections, s.StartPosition, plain);
        composer.Compose(s.StartPosition, indexed);
        if (plain != indexed)
            std::abort();
    }

    const QString copy = folder.filePath("copy.scr");
    if (!WriteScenario(copy, scenario))
        return 0; // times beyond 32 bits are refused, as they should be
    TScenario again;
    if (!ReadScenario(copy, again) || !(again == scenario))
        std::abort();
    return 0;
}
