#include "media/ImageOverlays.h"

#include <algorithm>

template <typename F> void TImageOverlays::change(F&& apply)
{
    apply(m_slots[static_cast<size_t>(m_selected)]);
    if (OnChanged)
        OnChanged();
}

void TImageOverlays::SelectImageOverlay(int index)
{
    if (index >= 0 && index < kSlotCount)
        m_selected = index;
}

void TImageOverlays::SetImageOverlayPicture(TOverlayPicture picture)
{
    change([&](TImageOverlay& o) { o.Picture = std::move(picture); });
}

void TImageOverlays::SetImageOverlayEnabled(bool value)
{
    change([&](TImageOverlay& o) { o.Enabled = value; });
}

void TImageOverlays::SetImageOverlay_Transparent(bool value)
{
    change([&](TImageOverlay& o) { o.Transparent = value; });
}

void TImageOverlays::SetImageOverlay_AlphaBlend(bool value)
{
    change([&](TImageOverlay& o) { o.AlphaBlend = value; });
}

void TImageOverlays::SetImageOverlay_AlphaBlendValue(int value)
{
    change([&](TImageOverlay& o) { o.AlphaBlendValue = std::clamp(value, 0, 255); });
}

void TImageOverlays::SetImageOverlay_Width(int value)
{
    change([&](TImageOverlay& o) { o.Width = value; });
}

void TImageOverlays::SetImageOverlay_Height(int value)
{
    change([&](TImageOverlay& o) { o.Height = value; });
}

void TImageOverlays::SetImageOverlay_LeftLocation(int value)
{
    change([&](TImageOverlay& o) { o.LeftLocation = value; });
}

void TImageOverlays::SetImageOverlay_TopLocation(int value)
{
    change([&](TImageOverlay& o) { o.TopLocation = value; });
}

bool TImageOverlays::AnyEnabled() const
{
    return std::any_of(m_slots.begin(), m_slots.end(),
                       [](const TImageOverlay& o) { return o.Enabled && !o.Picture.IsEmpty(); });
}

TOverlayPicture BlendedOverlayPicture(const TImageOverlay& overlay)
{
    const TOverlayPicture& src = overlay.Picture;
    if (src.IsEmpty() || src.Pixels.size() < static_cast<size_t>(src.Width) * src.Height)
        return {};
    const uint32_t key = src.Pixels[static_cast<size_t>(src.Height - 1) * src.Width] & 0xFFFFFFu;
    const uint32_t blend =
        overlay.AlphaBlend ? static_cast<uint32_t>(overlay.AlphaBlendValue) : 255u;

    TOverlayPicture out{src.Width, src.Height, {}};
    out.Pixels.reserve(src.Pixels.size());
    for (size_t i = 0; i < static_cast<size_t>(src.Width) * src.Height; ++i) {
        const uint32_t p = src.Pixels[i];
        uint32_t a = (p >> 24) * blend / 255u;
        if (overlay.Transparent && (p & 0xFFFFFFu) == key)
            a = 0;
        const auto pre = [a](uint32_t c) { return (c * a + 127u) / 255u; };
        out.Pixels.push_back(a << 24 | pre((p >> 16) & 0xFF) << 16 | pre((p >> 8) & 0xFF) << 8 |
                             pre(p & 0xFF));
    }
    return out;
}
