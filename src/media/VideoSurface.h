#pragma once
// Where a player's picture is shown. The desktop program's projection window implements it;
// the player shows it before a film is loaded (so that rendering is ready when the first
// frame comes), hides it when the film is closed, and asks it to draw again when an image
// overlay changes. Main thread only.

class TVideoPlayer;

class IVideoSurface
{
public:
    virtual ~IVideoSurface() = default;
    // Reads Display_Embedded, Display_Monitor and DisplayLocation of the player.
    virtual void ShowDisplay(const TVideoPlayer& player) = 0;
    virtual void HideDisplay() = 0;
    virtual void OverlaysChanged() = 0;
};
