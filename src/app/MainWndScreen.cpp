// The main window's work screen: its elements and triggers ask the show starter.
#include "app/MainScreen.h"
#include "app/MainWnd.h"

#include "core/FileLogMsg.h"
#include "core/Paths.h"
#include "screen/gui/ElementPropertyDialogs.h"
#include "screen/gui/PropertyEditorWnd.h"
#include "screen/gui/ScreenDesigner.h"

void TwndMain::startScreen()
{
    TMainScreen::THooks hooks;
    hooks.Start = [this](const TShowRequest& request) { startShow(request); };
    hooks.Log = [this](const QString& line) { m_log->Log(line); };
    hooks.WatchUniverses = [this](std::vector<uint16_t> universes) {
        if (m_engine)
            m_engine->SetTriggerUniverses(std::move(universes));
    };
    m_screen = std::make_unique<TMainScreen>(
        this, m_pnlScreen, TScreenLayoutFile(GetAppDataFolder(false), m_setup.programFolder),
        std::move(hooks));
    m_screen->Designer().EditProperties = [this](TScreenElement& element) {
        // Made at the first use, one window for the rest of the run; it restores its
        // remembered place as it is made.
        if (!m_propertyEditor)
            m_propertyEditor = std::make_unique<TwndPropertyEditor>(&m_store);
        return EditElementProperties(*m_propertyEditor, element, this);
    };
}
