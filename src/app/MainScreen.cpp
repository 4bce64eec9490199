#include "app/MainScreen.h"

#include "screen/gui/ScreenDesigner.h"
#include "screen/gui/WorkScreen.h"

#include <QApplication>
#include <QWidget>

TMainScreen::TMainScreen(QWidget* mainWindow, QWidget* panel, TScreenLayoutFile file, THooks hooks)
    : m_mainWindow(mainWindow), m_screen(new TWorkScreen(panel)), m_file(std::move(file)),
      m_hooks(std::move(hooks))
{
    m_designer = new TScreenDesigner(*m_screen);
    m_designer->OnEditorClosed = [this] { SaveScreenLayout(); };
    m_hooks.Actions.IsScreenEditing = [this] { return m_designer->IsEditing(); };
    m_screen->OnElementClick = [this](const TScreenElement& element) { ElementClick(element); };
    m_triggers = std::make_unique<TScreenTriggers>(TScreenTriggers::THooks{
        m_hooks.Log, [this] { return isBusy(); }, [this] { return m_screen->Elements(); },
        [this](const TScreenElement& element) { RunElementAction(element, true); }});
}

TMainScreen::~TMainScreen() = default;

bool TMainScreen::LoadScreenLayout()
{
    const TScreenLayoutRead read = m_file.Load(m_screen->Panel()->size(), m_mainWindow);
    m_screen->SetElements(read.Elements);
    return read.HadContent;
}

void TMainScreen::SaveScreenLayout()
{
    m_file.Save(m_screen->Elements(), m_screen->Panel()->size(), m_mainWindow);
}

void TMainScreen::OpenScreenEditor()
{
    m_designer->OpenScreenEditor();
}

void TMainScreen::OnArtNetCommand(int universe, int channel)
{
    m_triggers->OnArtNetCommand(universe, channel);
}

void TMainScreen::ElementClick(const TScreenElement& element)
{
    RunElementAction(element, false);
}

void TMainScreen::RunElementAction(const TScreenElement& element, bool startAtOnce)
{
    ::RunElementAction(element, startAtOnce, m_hooks.Actions);
}

bool TMainScreen::isBusy() const
{
    return (m_hooks.IsArmed && m_hooks.IsArmed()) || QApplication::activeModalWidget() ||
           !m_mainWindow->isEnabled();
}
