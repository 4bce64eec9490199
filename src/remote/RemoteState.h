#pragma once
// What the remote control reports of the program: the show's state, its scenario and film,
// the film's time and length, and the output. Read as a snapshot from the projection
// controller each time it is asked for (cheap, main thread).

#include <QJsonObject>
#include <QString>

class TProjectionController;

enum class TRemoteShowState
{
    Idle,   // no player window
    Loaded, // the film waits for Start
    Playing,
    Paused,
    Ended, // the player window offers "Zamknij"
    // No show, after an emergency stop, until the operator starts one at the screen (the
    // Art-Net triggers are held back till then).
    EmergencyStopped,
};

struct TRemoteState
{
    TRemoteShowState Show = TRemoteShowState::Idle;
    QString Scenario;         // the scenario's title
    QString Film;             // the film's file name, without folders
    double FilmTime = 0;      // seconds
    double FilmLength = 0;    // seconds; 0 until the film has opened
    bool OutputArmed = false; // the DMX output carries the show
    // Whether its frames reach the network, and why not, as the player window says it.
    QString OutputStatus;
    friend bool operator==(const TRemoteState&, const TRemoteState&) = default;
};

// "idle", "loaded", "playing", "paused", "ended", "emergencyStop".
QString RemoteStateName(TRemoteShowState state);
QJsonObject RemoteStateJson(const TRemoteState& state);
TRemoteState RemoteStateOf(const TProjectionController& controller);
