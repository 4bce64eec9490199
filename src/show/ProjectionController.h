#pragma once
// Runs a show: reads the scenario, places the film on the projection monitor, opens the film
// in the left player, arms the DMX output with the unmuted tracks once the player has opened
// the film, and drives the player window from the player's events until the film ends or the
// operator aborts. A film that cannot be opened never arms the output: the devices stay at
// rest and the window offers only "Zamknij". Every show ends with one line for the show
// journal (see Recorder). Main thread.
//
// With a chase chosen in the settings the show follows timecode instead (TShowChase): armed
// with the devices at rest until the timecode runs inside the film; the player window then
// shows the chase. A source that cannot be opened is reported and the show runs on its own
// clock. With timecode out on in the settings ("Chase", "TimecodeOut") a show sends
// ArtTimeCode of its film time while it plays (TShowTimecodeOut), to the target given.
//
// The right player is only placed (on the right half of a shared monitor); it is never given
// a film. The players are asked for when the first show gets as far as placing them: setting
// up a player loads the video stack, which a run without a show never needs.

#include "media/VideoPlayer.h"
#include "show/MonitorList.h"
#include "show/PlayerPanel.h"
#include "show/ShowChase.h"
#include "show/ShowOutput.h"
#include "show/ShowRecorder.h"
#include "show/ShowTimecodeOut.h"

#include <QCoreApplication>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

class TMemRegistry;

struct TShowPlayers
{
    TVideoPlayer& Left;
    TVideoPlayer& Right;
};

class TProjectionController
{
    Q_DECLARE_TR_FUNCTIONS(TProjectionController)

public:
    // Called once, by the first show that needs the players; they must outlive the controller.
    using TPlayersSource = std::function<TShowPlayers()>;

    // Takes over the left player's events once it has it. Nothing is owned.
    TProjectionController(TPlayersSource players, TPlayerPanel& panel, IShowOutput& output,
                          const IMonitorList& monitors, TMemRegistry& settings);
    // Players made already: taken over at once.
    TProjectionController(TVideoPlayer& left, TVideoPlayer& right, TPlayerPanel& panel,
                          IShowOutput& output, const IMonitorList& monitors,
                          TMemRegistry& settings);

    void OpenProjection(const QString& fileName, bool startAtOnce, const TShowOrigin& origin = {});
    // Ends the show the way given (for its journal line): the film closed, the output at rest.
    void StopProjection(TShowEnding ending = TShowEnding::Abort, const QString& reason = QString());
    // At once and without a question: the show ends as an emergency stop (cause says what
    // caused it), its window closes, and the output goes to rest even when no show was open.
    // True when a show was open.
    bool EmergencyStop(const QString& cause);
    // From a show's opening until it stops: at its end, aborted, or its film failed.
    bool IsArmed() const { return m_armed; }
    // The output carries the show's sections: from the film's opening until the show stops.
    bool IsOutputArmed() const { return m_armed && !m_pendingArming; }

    // The player window's buttons.
    void btPlayClick();
    void btPauseClick();
    void btStopClick();
    // "Przerwij" without the question (a remote operator confirmed on their side), or
    // "Zamknij" once the film has ended. Nothing while no player window is up.
    void AbortShow();
    // What the player window shows: the show's state for the remote control.
    const TPlayerPanel& Panel() const { return m_panel; }
    // The film of the current show, empty before the first one.
    QString FilmFileName() const;
    // In position units; 0 before the film has opened.
    int64_t FilmDuration() const;

    // ArtTimeCode as the engine's receiver hands it over, for shows that chase "artnet"; it
    // must outlive the controller. Without it such a show is reported and runs on its own.
    void SetArtNetTimecode(ITimecodeSource* source) { m_artNetTimecode = source; }
    // Where timecode out goes (the Art-Net output's destinations), asked at each show that
    // sends it; nothing given back (or no function): the show sends none.
    using TTimecodeOutTarget = std::function<std::optional<TTimecodeOutOptions>()>;
    void SetTimecodeOutTarget(TTimecodeOutTarget target)
    {
        m_timecodeOutTarget = std::move(target);
    }
    // The show's timecode out; nullptr while none is sent.
    const TShowTimecodeOut* TimecodeOut() const { return m_timecodeOut.get(); }

    // Called with every scenario opened for a show (the recent-files list).
    std::function<void(const QString& fileName)> OnAddRecentFile;
    // Where each show's journal line goes, with the output's counts.
    TShowRecorder& Recorder() { return m_recorder; }

private:
    void takePlayers();
    bool placePlayers();
    void startChase(const TScenario& scenario);
    void pollChase();
    void stopChase();
    void startTimecodeOut();
    void VideoGrabberLPlayerOpened();
    void VideoGrabberLPlayerStateChanged(TPlayerState newState);
    void VideoGrabberLFrameProgress(uint32_t frameNumber, int64_t frameTime);
    void VideoGrabberLPlayerEndOfStream();
    // film: the name shown, the file's name when the player failed, the whole name as typed
    // when it is no local file; error: the player's own text.
    void VideoGrabberLPlayerError(const QString& film, const QString& error = QString());

    TPlayersSource m_playersSource; // emptied once the players are taken
    TVideoPlayer* m_left = nullptr;
    TVideoPlayer* m_right = nullptr;
    TPlayerPanel& m_panel;
    IShowOutput& m_output;
    const IMonitorList& m_monitors;
    TMemRegistry& m_settings;
    bool m_armed = false;
    ITimecodeSource* m_artNetTimecode = nullptr;
    std::unique_ptr<ITimecodeSource> m_ltcSource; // of the show now chasing LTC
    std::unique_ptr<IChasedShow> m_chasedShow;
    std::unique_ptr<TShowChase> m_chase;
    QTimer m_chaseTimer;
    int m_chasePolls = 0;
    TTimecodeOutTarget m_timecodeOutTarget;
    std::unique_ptr<TShowTimecodeOut> m_timecodeOut;
    bool m_played = false; // the film has run in this show: a pause from here on is one
    std::optional<TScenario> m_pendingArming; // the opened show's, until its film has opened
    TShowRecorder m_recorder;
};
