#pragma once
// The main window's work screen: loads "layout.xml" onto pnlScreen (LoadScreenLayout) and
// writes it back at close (SaveScreenLayout), and turns a click on a button or an image
// (ElementClick) and an Art-Net trigger (OnArtNetCommand) into a request to the show starter,
// which holds the busy rules of both. Every trigger is logged ("OnArtNetCommand U / C"). The
// screen editor (OpenScreenEditor) works on the same elements; closing it saves the layout,
// so a crash later loses none of the editing.

#include "screen/ScreenElement.h"
#include "screen/ScreenLayoutFile.h"
#include "show/ShowStarter.h"

#include <functional>
#include <vector>

class QWidget;
class TScreenDesigner;
class TWorkScreen;

class TMainScreen
{
public:
    struct THooks
    {
        std::function<void(const TShowRequest& request)> Start; // the show starter
        std::function<void(const QString& line)> Log;
        // The universes the elements' triggers watch, each time the layout is loaded or
        // saved after editing.
        std::function<void(std::vector<uint16_t> universes)> WatchUniverses;
    };

    TMainScreen(QWidget* mainWindow, QWidget* panel, TScreenLayoutFile file, THooks hooks);
    ~TMainScreen();

    // True when the layout file's document element had any child.
    bool LoadScreenLayout();
    void SaveScreenLayout();
    // Called as the engine's hand-over drains its queue; the opening is posted by the starter.
    void OnArtNetCommand(int universe, int channel);
    // A click on a button or an image: its action, waiting for the operator's start.
    void ElementClick(const TScreenElement& element);

    // "Edytor ekranu".
    void OpenScreenEditor();

    TWorkScreen& Screen() { return *m_screen; }
    TScreenDesigner& Designer() { return *m_designer; }

private:
    // universe and channel: the trigger's, -1 for a click.
    void press(const TScreenElement& element, TShowCaller caller, int universe = -1,
               int channel = -1);
    void announceTriggerUniverses();

    QWidget* m_mainWindow;
    TWorkScreen* m_screen;       // owned by the panel
    TScreenDesigner* m_designer; // owned by the panel
    TScreenLayoutFile m_file;
    THooks m_hooks;
};
