#pragma once
// The main window's work screen: loads "layout.xml" onto pnlScreen (LoadScreenLayout) and
// writes it back at close (SaveScreenLayout), runs the action of a pressed button or image
// (ElementClick → RunElementAction) and presses elements for Art-Net triggers
// (OnArtNetCommand). A trigger is only logged while the output is armed, a modal window is
// open or the main window is disabled; its press is posted to the event loop. The screen
// editor (OpenScreenEditor) works on the same elements; while it is open nothing runs, and
// closing it saves the layout, so a crash later loses none of the editing.

#include "screen/ElementAction.h"
#include "screen/ScreenLayoutFile.h"
#include "screen/ScreenTriggers.h"

#include <functional>
#include <memory>

class QWidget;
class TScreenDesigner;
class TWorkScreen;

class TMainScreen
{
public:
    struct THooks
    {
        TElementActionHooks Actions;
        std::function<bool()> IsArmed;
        std::function<void(const QString& line)> Log;
    };

    TMainScreen(QWidget* mainWindow, QWidget* panel, TScreenLayoutFile file, THooks hooks);
    ~TMainScreen();

    // True when the layout file's document element had any child.
    bool LoadScreenLayout();
    void SaveScreenLayout();
    void OnArtNetCommand(int universe, int channel);
    // A click on a button or an image: its action, waiting for the operator's start.
    void ElementClick(const TScreenElement& element);
    void RunElementAction(const TScreenElement& element, bool startAtOnce);

    // "Edytor ekranu".
    void OpenScreenEditor();

    TWorkScreen& Screen() { return *m_screen; }
    TScreenDesigner& Designer() { return *m_designer; }

private:
    bool isBusy() const;

    QWidget* m_mainWindow;
    TWorkScreen* m_screen;       // owned by the panel
    TScreenDesigner* m_designer; // owned by the panel
    TScreenLayoutFile m_file;
    THooks m_hooks;
    std::unique_ptr<TScreenTriggers> m_triggers;
};
