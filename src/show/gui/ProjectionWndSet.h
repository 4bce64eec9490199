#pragma once
// Everything a show needs on screen, for the main window to own: the two players (the left
// one plays, the right one is only placed), their projection windows, the player window and
// the projection controller between them. Four times a second it asks the engine whether the
// output reaches the network: the player window says so, and a failure is told as a notice
// (TDmxOutputWatch). The players and their windows are made when the
// first show needs them (or when asked for): a program start without a show neither loads
// libmpv nor starts its players. Every show's line goes to the data folder's show journal,
// with what the engine's socket counted for it.

#include "media/MpvPlayer.h"
#include "scenario/ChannelMap.h"
#include "show/ArtNetShowOutput.h"
#include "show/DmxOutputWatch.h"
#include "show/PlayerPanel.h"
#include "show/ProjectionController.h"
#include "show/ShowProjection.h"

#include <memory>

class QTimer;
class QWidget;
class TShowOutputTally;
class TMemRegistry;
class TwndPlayer;
class TwndProjection;

class TProjectionWndSet final : public IShowProjection
{
public:
    // mainWindow is disabled while the player window is shown. The log receives the
    // players' failures and decoder notes, and a journal line that cannot be written. The
    // tally (may be null: no frames counted) counts at the engine's socket.
    TProjectionWndSet(TArtNetThread& engine, TMemRegistry& settings, QWidget* mainWindow,
                      TMpvPlayer::TLogSink log = {},
                      std::shared_ptr<const TShowOutputTally> tally = nullptr);
    ~TProjectionWndSet() override;

    void OpenProjection(const QString& fileName, bool startAtOnce,
                        const TShowOrigin& origin = {}) override;
    void StopProjection(TShowEnding ending = TShowEnding::Abort, const QString& reason = QString());
    // See TProjectionController::EmergencyStop.
    bool EmergencyStop(const QString& cause) { return m_controller.EmergencyStop(cause); }
    // From an opening's arming until the show stops (at its end, or aborted).
    bool IsArmed() const { return m_controller.IsArmed(); }
    // The film has ended and the player window still offers "Zamknij".
    bool ShowEnded() const { return m_panel.Visible() && m_panel.StopMode() == sbClose; }
    // Called with every scenario opened for a show, for the recent-files list.
    void SetOnAddRecentFile(std::function<void(const QString&)> handler);
    // The player window's "STOP"; unset: EmergencyStop.
    void SetOnEmergencyStop(std::function<void()> handler);
    // The names and rest values of the player window's live channel view.
    void SetChannelMap(const TChannelMap& map);

    TwndPlayer& PlayerWindow() { return *m_playerWnd; }
    // These two make the players when there are none yet.
    TwndProjection& LeftProjection();
    TMpvPlayer& LeftPlayer();
    TProjectionController& Controller() { return m_controller; }
    // Whether the players have been made.
    bool HasPlayers() const { return m_players != nullptr; }

private:
    class TScreens;
    struct TPlayers;
    TPlayers& players();
    void watchOutput();
    // Each show's line to the data folder's journal, with what the tally counted for it.
    void connectJournal(std::shared_ptr<const TShowOutputTally> tally);

    std::unique_ptr<TScreens> m_screens;
    TArtNetShowOutput m_output;
    TMpvPlayer::TLogSink m_log;
    TPlayerPanel m_panel;
    TProjectionController m_controller;
    std::unique_ptr<TwndPlayer> m_playerWnd;
    TArtNetThread& m_engine;
    TDmxOutputWatch m_outputWatch;
    std::unique_ptr<QTimer> m_outputTimer;
    // Goes first: the players' events reach the controller and the panel.
    std::unique_ptr<TPlayers> m_players;
};
