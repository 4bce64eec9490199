#pragma once
// Draws a TMpvPlayer's film through libmpv's render API and paints the player's image
// overlays over it. A child widget (the editor's preview) or, with window flags, a top-level
// window (the projection). The player must outlive the widget.

#include "media/MpvPlayer.h"

#include <QOpenGLWidget>
#include <memory>

class QImage;

// A picture for an image overlay of a player.
TOverlayPicture OverlayPictureFromImage(const QImage& image);

class TMpvRenderWidget : public QOpenGLWidget
{
public:
    explicit TMpvRenderWidget(TMpvPlayer& player, QWidget* parent = nullptr,
                              Qt::WindowFlags flags = {});
    ~TMpvRenderWidget() override;

protected:
    TMpvPlayer& Player() const { return m_player; }
    void initializeGL() override;
    void paintGL() override;

private:
    void paintOverlays();

    TMpvPlayer& m_player;
    std::unique_ptr<TMpvRender> m_render;
};
