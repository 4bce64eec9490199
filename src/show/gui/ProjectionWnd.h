#pragma once
// The projection window of one player: frameless, black, without a cursor, filling the
// player's display location on its monitor, with the film and the player's image overlays.

#include "media/VideoSurface.h"
#include "media/gui/MpvRenderWidget.h"

class TwndProjection final : public TMpvRenderWidget, public IVideoSurface
{
public:
    // Attaches itself to the player, which must have been made for the render API and must
    // outlive the window.
    explicit TwndProjection(TMpvPlayer& player);
    ~TwndProjection() override;

    void ShowDisplay(const TVideoPlayer& player) override;
    void HideDisplay() override;
    void OverlaysChanged() override { update(); }
};
