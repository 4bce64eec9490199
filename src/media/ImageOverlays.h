#pragma once
// The image overlays of a video player: ten slots, each a picture drawn over the video at its
// own place and size, with an optional transparency key and alpha blend. Pictures are plain
// pixel buffers so that this layer needs no picture classes of the user interface.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// 0xAARRGGBB per pixel, not premultiplied, rows top to bottom.
struct TOverlayPicture
{
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Pixels;
    bool IsEmpty() const { return Width <= 0 || Height <= 0; }
    friend bool operator==(const TOverlayPicture&, const TOverlayPicture&) = default;
};

struct TImageOverlay
{
    TOverlayPicture Picture;
    bool Enabled = false;
    bool Transparent = false;  // the picture's bottom-left colour becomes transparent
    bool AlphaBlend = false;   // the whole picture is blended with AlphaBlendValue
    int AlphaBlendValue = 255; // 0 invisible .. 255 opaque
    int Width = 0;             // pixels of the display; 0 = the picture's own size
    int Height = 0;
    int LeftLocation = 0;
    int TopLocation = 0;
};

class TImageOverlays
{
public:
    static constexpr int kSlotCount = 10;

    // Every setter below works on the selected slot; an index outside 0..9 is ignored.
    void SelectImageOverlay(int index);
    int SelectedImageOverlay() const { return m_selected; }

    void SetImageOverlayPicture(TOverlayPicture picture);
    void SetImageOverlayEnabled(bool value);
    void SetImageOverlay_Transparent(bool value);
    void SetImageOverlay_AlphaBlend(bool value);
    void SetImageOverlay_AlphaBlendValue(int value); // clamped to 0..255
    void SetImageOverlay_Width(int value);
    void SetImageOverlay_Height(int value);
    void SetImageOverlay_LeftLocation(int value);
    void SetImageOverlay_TopLocation(int value);

    const TImageOverlay& Slot(int index) const { return m_slots.at(index); }
    bool AnyEnabled() const;

    // Raised after every change, so that a display can draw again while the film is paused.
    std::function<void()> OnChanged;

private:
    template <typename F> void change(F&& apply);

    std::array<TImageOverlay, kSlotCount> m_slots{};
    int m_selected = 0;
};

// The slot's picture as it is to be drawn: the transparency key and the alpha blend applied,
// premultiplied 0xAARRGGBB, at the picture's own size. Empty when the slot has no picture.
TOverlayPicture BlendedOverlayPicture(const TImageOverlay& overlay);
