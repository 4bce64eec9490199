// The main window's work screen: what its elements and triggers may do in this program.
#include "app/MainScreen.h"
#include "app/MainWnd.h"

#include "core/FileLogMsg.h"
#include "core/Paths.h"
#include "screen/gui/ElementPropertyDialogs.h"
#include "screen/gui/ScreenDesigner.h"
#include "screen/gui/TwndPropertyEditor.h"

void TwndMain::startScreen()
{
    TMainScreen::THooks hooks;
    hooks.Actions.OpenProjection = [this](const QString& file, bool startAtOnce) {
        if (m_projection)
            m_projection->OpenProjection(file, startAtOnce);
    };
    hooks.Actions.EditScenarioFile = [this](const QString& file) {
        return runScenarioEditor(file);
    };
    hooks.Actions.AddRecentFile = [this](const QString& file) { m_recentFiles.Add(file); };
    // Once the window has closed its engine, nothing is pressed any more.
    hooks.IsArmed = [this] { return !m_engine || m_engine->IsPlaying(); };
    hooks.Log = [this](const QString& line) { m_log->Log(line); };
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
