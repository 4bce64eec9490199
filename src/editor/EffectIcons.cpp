#include "editor/EffectIcons.h"

#include "scenario/DmxFrame.h"

#include <algorithm>
#include <cmath>

void TEffectIcons::Reset()
{
    for (int n = 0; n < kSlotCount; ++n) {
        m_overlays.SelectImageOverlay(n);
        m_overlays.SetImageOverlayEnabled(false);
        m_slots[size_t(n)].Active = false;
        m_slots[size_t(n)].FileName.clear();
    }
}

void TEffectIcons::Update(int track, int index, const TTimeLineSection& section, int32_t value,
                          const TIconPicture& picture)
{
    if (!picture || track < 0)
        return;
    if (value < 1) {
        for (int n = 0; n < kSlotCount; ++n) {
            TEffectIconSlot& slot = m_slots[size_t(n)];
            if (!slot.Active || slot.Track != track || slot.Section != index)
                continue;
            m_overlays.SelectImageOverlay(n);
            if (m_overlays.Slot(n).Enabled)
                m_overlays.SetImageOverlayEnabled(false);
            slot.Active = false;
        }
        return;
    }
    if (const int n = slotWithFile(section.ImageFileName); n >= 0) {
        TEffectIconSlot& slot = m_slots[size_t(n)];
        m_overlays.SelectImageOverlay(n);
        if (!slot.Active) {
            m_overlays.SetImageOverlayEnabled(true);
            slot.Active = true;
        }
        m_overlays.SetImageOverlay_AlphaBlendValue(EffectIconAlpha(section, value));
        slot.Track = track;
        slot.Section = index;
        return;
    }
    if (const int n = freeSlot(); n >= 0) {
        m_slots[size_t(n)] = {section.ImageFileName, track, index, true};
        show(n, section, value, picture);
    }
}

void TEffectIcons::show(int n, const TTimeLineSection& section, int32_t value,
                        const TIconPicture& picture)
{
    m_overlays.SelectImageOverlay(n);
    m_overlays.SetImageOverlayPicture(picture());
    m_overlays.SetImageOverlay_Transparent(true);
    m_overlays.SetImageOverlay_AlphaBlend(true);
    m_overlays.SetImageOverlay_AlphaBlendValue(EffectIconAlpha(section, value));
    m_overlays.SetImageOverlay_Width(kIconSize);
    m_overlays.SetImageOverlay_Height(kIconSize);
    m_overlays.SetImageOverlay_LeftLocation(n * kIconSize + kIconLeft);
    m_overlays.SetImageOverlay_TopLocation(kIconTop);
    m_overlays.SetImageOverlayEnabled(true);
}

void TEffectIcons::Rebuild(const TTimeLinePanelDataList& tracks, int64_t time,
                           const std::function<TIconPicture(int track, int index)>& picture)
{
    // Every slot lets go of its section but keeps its picture, so that an icon still showing
    // afterwards stays in its place; those left unclaimed are switched off at the end.
    for (TEffectIconSlot& slot : m_slots) {
        slot.Active = false;
        slot.Track = -1;
        slot.Section = -1;
    }
    for (size_t t = 0; t < tracks.size(); ++t) {
        if (tracks[t].Mute)
            continue; // every value 0: nothing to show
        const TSectionList& sections = tracks[t].Sections;
        for (size_t i = 0; i < sections.size(); ++i) {
            const TTimeLineSection& s = sections[i];
            if (s.ImageFileName.isEmpty() || time < s.StartPosition || time > s.EndPosition)
                continue;
            const auto value = int32_t(EvaluateSection(s, time)); // low 32 bits, as tracks give
            if (value >= 1)
                Update(int(t), int(i), s, value, picture(int(t), int(i)));
        }
    }
    for (int n = 0; n < kSlotCount; ++n) {
        if (m_slots[size_t(n)].Active || !m_overlays.Slot(n).Enabled)
            continue;
        m_overlays.SelectImageOverlay(n);
        m_overlays.SetImageOverlayEnabled(false);
    }
}

int TEffectIcons::slotWithFile(const QString& fileName) const
{
    for (int n = 0; n < kSlotCount; ++n) {
        const QString& held = m_slots[size_t(n)].FileName;
        if (!held.isEmpty() && held.compare(fileName, Qt::CaseInsensitive) == 0)
            return n;
    }
    return -1;
}

int TEffectIcons::freeSlot() const
{
    for (int n = 0; n < kSlotCount; ++n)
        if (m_slots[size_t(n)].FileName.isEmpty())
            return n;
    for (int n = 0; n < kSlotCount; ++n)
        if (!m_slots[size_t(n)].Active)
            return n;
    return -1;
}

int EffectIconAlpha(const TTimeLineSection& section, int32_t value)
{
    const double span = double(section.MaxValue) - double(section.MinValue);
    if (span <= 0)
        return 255;
    const double fraction = std::clamp((double(value) - section.MinValue) / span, 0.0, 1.0);
    const double alpha =
        TEffectIcons::kFaintestAlpha + fraction * (255 - TEffectIcons::kFaintestAlpha);
    return int(std::nearbyint(alpha));
}
