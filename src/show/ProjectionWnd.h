#pragma once
// The projection window of one player: frameless, black, without a cursor, filling the
// player's display location on its monitor, with the film drawn through libmpv's render API
// and the player's image overlays painted over it.

#include "MpvPlayer.h"
#include "VideoSurface.h"

#include <QOpenGLWidget>

struct mpv_render_context;
class QImage;

// A picture for an image overlay of a player.
TOverlayPicture OverlayPictureFromImage(const QImage& image);

class TwndProjection final : public QOpenGLWidget, public IVideoSurface
{
public:
    // Attaches itself to the player, which must have been made for the render API and must
    // outlive the window.
    explicit TwndProjection(TMpvPlayer& player);
    ~TwndProjection() override;

    void ShowDisplay(const TVideoPlayer& player) override;
    void HideDisplay() override;
    void OverlaysChanged() override { update(); }

protected:
    void initializeGL() override;
    void paintGL() override;

private:
    void paintOverlays();

    TMpvPlayer& m_player;
    mpv_render_context* m_render = nullptr;
};
