#pragma once
// Everything a show needs on screen, for the main window to own: the two players (the left
// one plays, the right one is only placed), their projection windows, the player window and
// the projection controller between them.

#include "media/MpvPlayer.h"
#include "show/ArtNetShowOutput.h"
#include "show/PlayerPanel.h"
#include "show/ProjectionController.h"

#include <memory>

class QWidget;
class TMemRegistry;
class TwndPlayer;
class TwndProjection;

class TProjectionWndSet
{
public:
    // mainWindow is disabled while the player window is shown. The log receives the
    // players' failures and decoder notes.
    TProjectionWndSet(TArtNetThread& engine, TMemRegistry& settings, QWidget* mainWindow,
                      TMpvPlayer::TLogSink log = {});
    ~TProjectionWndSet();

    void OpenProjection(const QString& fileName, bool startAtOnce);
    void StopProjection();
    // While armed, Art-Net triggers are to be ignored.
    bool IsArmed() const { return m_controller.IsArmed(); }
    // Called with every scenario opened for a show, for the recent-files list.
    void SetOnAddRecentFile(std::function<void(const QString&)> handler);

    TwndPlayer& PlayerWindow() { return *m_playerWnd; }
    TwndProjection& LeftProjection() { return *m_leftWnd; }
    TMpvPlayer& LeftPlayer() { return m_left; }
    TProjectionController& Controller() { return m_controller; }

private:
    class TScreens;

    std::unique_ptr<TScreens> m_screens;
    TArtNetShowOutput m_output;
    TMpvPlayer m_left;
    TMpvPlayer m_right;
    TPlayerPanel m_panel;
    TProjectionController m_controller;
    std::unique_ptr<TwndProjection> m_leftWnd;
    std::unique_ptr<TwndProjection> m_rightWnd;
    std::unique_ptr<TwndPlayer> m_playerWnd;
};
