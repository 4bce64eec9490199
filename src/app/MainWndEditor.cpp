// The main window's way into the scenario editor: "Nowy scenariusz" (after the basic data),
// and "Edytuj scenariusz", whose chosen file goes to the show starter as its recent sub-list's
// and the screen's edit buttons do; the starter runs the editor here (runScenarioEditor). The
// file the editor returns goes to the top of the recent-files list.
#include "app/MainWnd.h"

#include "app/AppMenuModel.h"

#include "editor/gui/BasicDataWnd.h"
#include "editor/gui/EditorEnvironment.h"
#include "show/ArtNetShowOutput.h"
#include "show/gui/ChannelViewWnd.h"

#include <QAction>
#include <optional>

namespace {

// The editor drives the running engine as a show does, for the time it is open.
template <typename TRun>
QString withEditorEnvironment(TwndMain& main, TMemRegistry& store, TArtNetThread* engine,
                              std::function<void()>& emergencyStop, ITimecodeSource* artNetTimecode,
                              TRun run)
{
    std::optional<TArtNetShowOutput> output;
    if (engine)
        output.emplace(*engine);
    TEditorEnvironment environment;
    environment.Store = &store;
    environment.Output = output ? &*output : nullptr;
    environment.ChannelMap = main.ChannelMap();
    if (engine)
        environment.LiveFrames = EngineFrames(*engine);
    environment.CreateChannelView = [map = main.ChannelMap()](TChannelFrameSource source,
                                                              QWidget* parent) {
        auto* view = new TwndChannels(std::move(source), parent);
        view->SetChannelMap(map);
        return view;
    };
    environment.ArtNetTimecode = artNetTimecode;
    environment.Parent = &main;
    environment.RegisterEmergencyStop = [&emergencyStop](std::function<void()> stop) {
        emergencyStop = std::move(stop);
    };
    return run(environment);
}

} // namespace

void TwndMain::buildEditorActions()
{
    Action(miNowyScenariusz)->setEnabled(true);
    connect(Action(miNowyScenariusz), &QAction::triggered, this,
            &TwndMain::actNowyScenariuszExecute);
    Action(miEdytujScenariusz)->setEnabled(true);
    connect(Action(miEdytujScenariusz), &QAction::triggered, this,
            &TwndMain::actEdytujScenariuszExecute);
}

void TwndMain::actNowyScenariuszExecute()
{
    QString title, left, right, codec;
    if (!EditBasicData(this, title, left, right, codec))
        return;
    m_recentFiles.Add(
        withEditorEnvironment(*this, m_store, m_engine.get(), m_editorEmergencyStop,
                              m_artNetTimecode.get(), [&](const TEditorEnvironment& environment) {
                                  return EditNewScenario(environment, title, left, right, codec);
                              }));
}

void TwndMain::actEdytujScenariuszExecute()
{
    if (const std::optional<QString> file = ExecuteOpenDialog())
        startShow({TShowCaller::Menu, TShowOpening::Editing, *file});
}

QString TwndMain::runScenarioEditor(const QString& fileName)
{
    return withEditorEnvironment(*this, m_store, m_engine.get(), m_editorEmergencyStop,
                                 m_artNetTimecode.get(),
                                 [&](const TEditorEnvironment& environment) {
                                     return EditScenarioFile(environment, fileName);
                                 });
}
