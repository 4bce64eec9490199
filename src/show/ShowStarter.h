#pragma once
// Every way into a show or into the scenario editor: a button or picture of the work screen
// clicked or pressed by an Art-Net trigger, "Odtwórz" and "Edytuj scenariusz" with their recent
// files, and the scenario named on the command line. Each caller has its own busy rules:
//
//   caller        refused while                                              the film
//   Click         output armed, modal window, main window disabled, screen   waits for Start
//                 editor open
//   Trigger       the same, but a main window disabled only by an ended      starts at once
//                 show's player window ("Zamknij") is free: the next show
//                 takes that window over; and after an emergency stop, until
//                 the operator has started a show again
//   Menu          output armed                                               waits for Start
//   StartUpFile   output armed                                               waits for Start
//   Remote        as a click; a button without a file is only answered,      starts at once
//                 never asked about on the booth's screen
//
// A remote request's opening is posted too: the network handler answers at once and never
// runs inside a dialog the opening may show.
// Triggers arrive as the engine's hand-over drains its queue on the main thread (the receiving
// thread never waits for them). A trigger's opening is posted to the event loop, so a window
// it opens (the modal editor) never holds up the delivery of the triggers after it; its rules
// are checked when it arrives and again when it runs. What fails on its way is logged as
// "Except: " + message and never shown. A request without a file is refused; from
// a screen element (only a button can name none) the operator is told "Przypisz plik".
// Main thread.

#include "show/ShowProjection.h"

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <memory>

class QObject;

enum class TShowCaller
{
    Click,
    Trigger,
    Menu,
    StartUpFile,
    Remote, // the web panel, the HTTP API or OSC
};

enum class TShowOpening
{
    Projection,
    Editing,
};

struct TShowRequest
{
    TShowCaller Caller = TShowCaller::Menu;
    TShowOpening Opening = TShowOpening::Projection;
    QString FileName;
    int TriggerUniverse = -1; // the trigger's, for the show journal
    int TriggerChannel = -1;
};

// How the journal tells the request's show started: a click or the menu as "button", the
// scenario named at start-up as "commandLine".
TShowOrigin ShowOriginOf(const TShowRequest& request);

enum class TShowStartAnswer
{
    Started,     // the opening ran; a missing or unreadable file it reported itself
    Posted,      // a trigger's or remote opening waits in the event loop, checked again there
    OutputArmed, // a show is open or the editor previews its effects
    ModalWindowOpen,
    MainWindowDisabled, // a show's player window is up
    ScreenEditing,      // the screen editor is open: elements only select
    EmergencyStopped,   // a trigger after an emergency stop, before the operator's next show
    NoFile,
    Failed, // a trigger's check threw; logged
};

// What makes the program busy, read at each request.
struct TShowBusyFacts
{
    bool OutputArmed = false;
    bool ShowEnded = false; // the player window still shows "Zamknij"
    bool ModalWindowOpen = false;
    bool MainWindowDisabled = false;
    bool ScreenEditing = false;
    bool EmergencyStopped = false; // since an emergency stop, until the operator starts a show
};

class TShowStarter
{
    Q_DECLARE_TR_FUNCTIONS(TShowStarter)

public:
    struct TSurroundings
    {
        std::function<TShowBusyFacts()> BusyFacts;
        // The editor, modal; the file the scenario was last held under, which goes to the
        // recent-files list.
        std::function<QString(const QString& fileName)> EditScenarioFile;
        std::function<void(const QString& fileName)> AddRecentFile;
        std::function<void(const QString& line)> Log;
    };

    TShowStarter(IShowProjection& projection, TSurroundings surroundings);
    // Trigger openings still waiting in the event loop are dropped.
    ~TShowStarter();

    TShowStartAnswer Start(const TShowRequest& request);

private:
    TShowStartAnswer post(const TShowRequest& request);
    TShowStartAnswer run(const TShowRequest& request);
    TShowStartAnswer refusal(TShowCaller caller) const;
    void logFailure(const char* what);

    IShowProjection& m_projection;
    TSurroundings m_surroundings;
    std::unique_ptr<QObject> m_context; // the posted openings' receiver
};
