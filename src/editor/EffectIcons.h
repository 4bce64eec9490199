#pragma once
// The effect icons over the preview film: ten slots, slot n drawn by image overlay n of the
// preview player, each showing the picture of a section that is active at the ruler's time.
// A slot remembers its picture file, the track and section it follows, and whether it shows.
//
// Sections sharing a picture file (compared without regard to case) share one slot, which
// follows the section that changed last. A new picture takes the first slot that never had
// one, else the first slot switched off; with ten pictures showing, an eleventh is not shown.
//
// Slots name their section by track and section index, so an edit that removes, inserts or
// reorders tracks or sections leaves them pointing at the wrong section (an icon that never
// goes off, or one that another section switches off). After every such edit the window
// calls Rebuild, which binds the slots afresh from the values at the current time.

#include "media/ImageOverlays.h"
#include "scenario/TimeLineTypes.h"

#include <QString>
#include <array>
#include <functional>

struct TEffectIconSlot
{
    QString FileName;
    int Track = -1;
    int Section = -1;
    bool Active = false;
    friend bool operator==(const TEffectIconSlot&, const TEffectIconSlot&) = default;
};

// Gives a section's picture when a slot needs it; an empty function: the section has none.
using TIconPicture = std::function<TOverlayPicture()>;

class TEffectIcons
{
public:
    static constexpr int kSlotCount = TImageOverlays::kSlotCount;
    static constexpr int kIconSize = 64;
    static constexpr int kIconLeft = 10;
    static constexpr int kIconTop = 10;
    // The opacity of a section at its lowest value above 0, so that a faint effect still
    // shows; its highest value (and a section without a value span) is fully opaque.
    static constexpr int kFaintestAlpha = 64;

    explicit TEffectIcons(TImageOverlays& overlays) : m_overlays(overlays) {}

    // ResetEffectIcons: every overlay off, every slot inactive without a file.
    void Reset();
    // UpdateEffectOverlay: the section at index of track (its index in the track list, -1
    // for a track not in it) has the value now.
    void Update(int track, int index, const TTimeLineSection& section, int32_t value,
                const TIconPicture& picture);
    // Every slot unbound and inactive, then Update for every section of the tracks with its
    // value at time (0 on a muted track); picture(track, index) gives that section's picture
    // source. A picture still showing keeps its slot; the overlays of slots no section took
    // again are switched off.
    void Rebuild(const TTimeLinePanelDataList& tracks, int64_t time,
                 const std::function<TIconPicture(int track, int index)>& picture);

    const TEffectIconSlot& Slot(int n) const { return m_slots.at(size_t(n)); }

private:
    int slotWithFile(const QString& fileName) const;
    int freeSlot() const;
    void show(int n, const TTimeLineSection& section, int32_t value, const TIconPicture& picture);

    TImageOverlays& m_overlays;
    std::array<TEffectIconSlot, kSlotCount> m_slots{};
};

// The overlay's alpha (0 invisible .. 255 opaque) for a section's value: rising with the value
// from kFaintestAlpha just above MinValue to 255 at MaxValue, rounded half to even; 255 when
// MaxValue is not above MinValue.
int EffectIconAlpha(const TTimeLineSection& section, int32_t value);
