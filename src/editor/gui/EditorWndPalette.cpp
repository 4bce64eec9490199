// The editor window's effect palette (a click or a drop puts an effect on a track) and the
// effect icons over the preview film.
#include "editor/gui/EditorWnd.h"

#include "editor/gui/PaletteButton.h"
#include "editor/gui/PaletteDropFilter.h"
#include "media/gui/MpvRenderWidget.h"
#include "scenario/EffectsLibrary.h"
#include "timeline/gui/BrevonItemsGroup.h"
#include "timeline/gui/TimeLineGroup.h"
#include "timeline/gui/TimeLinePanel.h"
#include "timeline/gui/TimeLineTimer.h"

#include <QImage>
#include <algorithm>

void TwndEditor::LoadEffectPalette()
{
    // A missing library is an empty palette; a damaged one has already been reported, and
    // the effects read before the fault stay.
    const TSectionList effects = LoadEffects();
    for (size_t i = 0; i < effects.size(); ++i) {
        auto* button = new TPaletteButton(int(i), effects[i]);
        button->OnClick = [this](TPaletteButton* clicked) { paletteClick(clicked); };
        m_palette->AddItem(button);
    }
    m_palette->Arrange();

    m_paletteDrop = new TPaletteDropFilter(this);
    m_paletteDrop->Accepts = [this](int index) { return paletteButton(index) != nullptr; };
    m_paletteDrop->OnDrop = [this](QWidget* target, int index, QPoint pos) {
        paletteDrop(target, index, pos);
    };
}

void TwndEditor::ReleasePalette()
{
    m_palette->Clear();
}

TPaletteButton* TwndEditor::paletteButton(int index) const
{
    for (QWidget* item : m_palette->Items())
        if (auto* button = dynamic_cast<TPaletteButton*>(item); button && button->Index() == index)
            return button;
    return nullptr;
}

void TwndEditor::paletteClick(TPaletteButton* button)
{
    const int selected = m_tracks->SelectedIndex();
    if (selected >= 0)
        AddEffectSection(button->Template(), m_tracks->Track(selected), -1);
}

void TwndEditor::paletteDrop(QWidget* target, int index, QPoint pos)
{
    TPaletteButton* button = paletteButton(index);
    auto* track = dynamic_cast<TTimeLinePanel*>(target);
    if (!button || !track)
        return;
    // The ruler's mapping, so that the effect starts where the ruler shows that time.
    const int x = m_ruler->mapFromGlobal(track->mapToGlobal(pos)).x();
    AddEffectSection(button->Template(), track, std::max<int64_t>(m_ruler->XToTime(x), 0));
}

void TwndEditor::AddEffectSection(const TTimeLineSection& effect, TTimeLinePanel* track,
                                  int64_t time)
{
    m_session->Edits().AddEffectSection(trackIndex(track), effect,
                                        time < 0 ? m_ruler->Time() : time);
}

void TwndEditor::ResetEffectIcons()
{
    m_icons->Reset();
}

void TwndEditor::UpdateEffectOverlay(TTimeLinePanel* track, int index,
                                     const TTimeLineSection& section, const QImage& image,
                                     int32_t value)
{
    TIconPicture picture;
    if (!image.isNull())
        picture = [image] { return OverlayPictureFromImage(image); };
    m_icons->Update(trackIndex(track), index, section, value, picture);
    repaintIcons();
}

void TwndEditor::rebuildEffectIcons()
{
    m_icons->Rebuild(m_session->Document().Tracks(), m_ruler->Time(),
                     [this](int track, int index) -> TIconPicture {
                         const QImage image = m_tracks->Track(track)->SectionPicture(index);
                         if (image.isNull())
                             return {};
                         return [image] { return OverlayPictureFromImage(image); };
                     });
    repaintIcons();
}

void TwndEditor::repaintIcons()
{
    // A paused film draws no new frame that would show the change. Once per turn of the
    // event loop, however many sections changed; a queued update alone was seen to leave
    // the picture unchanged in the program until its next frame.
    if (m_iconRepaintQueued)
        return;
    m_iconRepaintQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_iconRepaintQueued = false;
            if (!m_session->Transport().Playing())
                m_preview.View->repaint();
        },
        Qt::QueuedConnection);
}
