#include "app/MainScreen.h"

#include "screen/ElementAction.h"
#include "screen/ScreenTriggers.h"
#include "screen/gui/ScreenDesigner.h"
#include "screen/gui/WorkScreen.h"

#include <QWidget>
#include <algorithm>

TMainScreen::TMainScreen(QWidget* mainWindow, QWidget* panel, TScreenLayoutFile file, THooks hooks)
    : m_mainWindow(mainWindow), m_screen(new TWorkScreen(panel)), m_file(std::move(file)),
      m_hooks(std::move(hooks))
{
    m_designer = new TScreenDesigner(*m_screen);
    m_designer->OnEditorClosed = [this] { SaveScreenLayout(); };
    m_screen->OnElementClick = [this](const TScreenElement& element) { ElementClick(element); };
}

TMainScreen::~TMainScreen() = default;

bool TMainScreen::LoadScreenLayout()
{
    const TScreenLayoutRead read = m_file.Load(m_screen->Panel()->size(), m_mainWindow);
    m_screen->SetElements(read.Elements);
    announceTriggerUniverses();
    return read.HadContent;
}

void TMainScreen::SaveScreenLayout()
{
    m_file.Save(m_screen->Elements(), m_screen->Panel()->size(), m_mainWindow);
    announceTriggerUniverses();
}

void TMainScreen::announceTriggerUniverses()
{
    if (!m_hooks.WatchUniverses)
        return;
    std::vector<uint16_t> universes;
    for (const TScreenElement& e : m_screen->Elements()) {
        if (HasAction(e.Kind) && e.ArtnetUniverse >= 0 && e.ArtnetUniverse <= 0x7FFF &&
            e.ArtnetChannel >= 0)
            universes.push_back(static_cast<uint16_t>(e.ArtnetUniverse));
    }
    std::sort(universes.begin(), universes.end());
    universes.erase(std::unique(universes.begin(), universes.end()), universes.end());
    m_hooks.WatchUniverses(std::move(universes));
}

void TMainScreen::OpenScreenEditor()
{
    m_designer->OpenScreenEditor();
}

void TMainScreen::OnArtNetCommand(int universe, int channel)
{
    m_hooks.Log(QStringLiteral("OnArtNetCommand %1 / %2").arg(universe).arg(channel));
    const std::vector<TScreenElement> elements = m_screen->Elements();
    const int found = FindTriggeredElement(elements, universe, channel);
    if (found >= 0)
        press(elements[size_t(found)], TShowCaller::Trigger, universe, channel);
}

void TMainScreen::ElementClick(const TScreenElement& element)
{
    press(element, TShowCaller::Click);
}

void TMainScreen::press(const TScreenElement& element, TShowCaller caller, int universe,
                        int channel)
{
    if (const std::optional<TElementPress> pressed = ElementPress(element))
        m_hooks.Start({caller, pressed->Edit ? TShowOpening::Editing : TShowOpening::Projection,
                       pressed->FileName, universe, channel});
}
