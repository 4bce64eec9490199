// The editor window's selection of sections and its clipboard: the tracks report clicks,
// the rubber band and their keys, the window's shortcuts and menus ask for cut, copy, paste
// and duplicate; each becomes a selection change or one edit of the document.
#include "editor/gui/EditorWnd.h"

#include "editor/SectionClipboard.h"
#include "timeline/SnapTargets.h"
#include "timeline/gui/TimeLineGroup.h"
#include "timeline/gui/TimeLinePanel.h"
#include "timeline/gui/TimeLineTimer.h"
#include "widgets/NoticeBox.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <cmath>

namespace {

// The sign nudgeSelection multiplies its step by: back is towards earlier times, forward towards
// later ones.
constexpr int kNudgeBack = -1;
constexpr int kNudgeForward = 1;

} // namespace

// Connects what concerns the whole window once; what belongs to a single track is bound by
// bindTrackSelection as each track is made.
void TwndEditor::bindSelection()
{
    const auto shortcut = [this](const char* keys, auto action) {
        // The window is the parent, so it deletes the shortcuts, and they work wherever the focus
        // is inside it.
        auto* s = new QShortcut(QKeySequence(QLatin1String(keys)), this);
        connect(s, &QShortcut::activated, this, action);
    };
    shortcut("Ctrl+X", [this] { copySelection(true); });
    shortcut("Ctrl+C", [this] { copySelection(false); });
    shortcut("Ctrl+V", [this] { pasteSections(); });
    shortcut("Ctrl+D", [this] { duplicateSelection(); });
    shortcut("Ctrl+S", [this] { btZapiszClick(); });
    SetNoticeAnchor(m_pnlVideo); // the save notice and others keep off the timeline
    m_tracks->OnWheelZoom = [this](TTimeLineGroup*, int x, int delta) {
        m_ruler->ZoomAround(x, delta > 0);
    };
    m_tracks->OnWheelScroll = [this](TTimeLineGroup*, int delta) { m_ruler->WheelScroll(delta); };
    // The ruler gets a function instead of a list, so each time it asks, the edges are those of
    // the document as it then stands.
    m_ruler->SetSnapEdges([this] { return SectionEdges(m_session->Document().Tracks()); });
    // The selection works on the document's tracks, so the band arrives as track indices and
    // times, not as widgets or pixels.
    m_tracks->OnBand = [this](TTimeLineGroup*, int first, int last, int64_t from, int64_t to,
                              bool add) {
        m_session->Selection().Band(m_session->Document().Tracks(), first, last, from, to, add);
        selectionChanged();
    };
}

// All tracks share the session's one selection, which lets a section on one track be selected
// together with sections on another.
void TwndEditor::bindTrackSelection(TTimeLinePanel* track)
{
    track->SetSelection(&m_session->Selection());
    track->OnSectionClick = [this](TTimeLinePanel* sender, int index, TSelectGesture gesture) {
        // The index is looked up at the click, because inserting or removing a track shifts those
        // after it.
        m_session->Selection().Click({trackIndex(sender), index}, gesture,
                                     m_session->Document().Tracks());
        selectionChanged();
    };
    track->OnKey = [this](TTimeLinePanel* sender, TTrackKey key) { trackKey(sender, key); };
}

// Every track is repainted, not just the one that was clicked, since a plain click can also
// deselect sections elsewhere.
void TwndEditor::selectionChanged()
{
    for (TTimeLinePanel* track : m_tracks->Tracks())
        track->update();
}

// Cases that break end in the repaint below. Those that return either leave the selection alone or
// call a method that repaints by itself.
void TwndEditor::trackKey(TTimeLinePanel* track, TTrackKey key)
{
    TSectionSelection& selection = m_session->Selection();
    switch (key) {
    case TTrackKey::SelectAll:
        selection.SelectAll(m_session->Document().Tracks(), trackIndex(track));
        break;
    case TTrackKey::ClearSelection:
        selection.Clear();
        break;
    case TTrackKey::Delete:
        deleteSelection();
        break;
    case TTrackKey::NudgeBack:
    case TTrackKey::NudgeForward:
    case TTrackKey::NudgeBackFine:
    case TTrackKey::NudgeForwardFine:
        // Splits the four keys into a direction and a size: NudgeBackFine becomes -1 with fine
        // set, NudgeForward becomes 1 without it.
        nudgeSelection(key == TTrackKey::NudgeBack || key == TTrackKey::NudgeBackFine
                           ? kNudgeBack
                           : kNudgeForward,
                       key == TTrackKey::NudgeBackFine || key == TTrackKey::NudgeForwardFine);
        return;
    case TTrackKey::Edit: {
        // A negative index means no section has the focus, and the key then does nothing.
        const int index = track->FocusedSection();
        if (index >= 0)
            editSection(track, index, track->GetSection(index));
        return;
    }
    case TTrackKey::Cut:
    case TTrackKey::Copy:
        copySelection(key == TTrackKey::Cut);
        return;
    case TTrackKey::Paste:
        pasteSections();
        return;
    }
    selectionChanged();
}

// A drag of one selected section among others moves them all by the same time.
void TwndEditor::moveSection(int track, int index, const TTimeLineSection& changed)
{
    const TSectionSelection& selection = m_session->Selection();
    const TTimeLineSection& before = m_session->Document().Track(track).Sections[size_t(index)];
    // An unchanged length tells a move from a resize: 1000–3000 dragged to 1500–3500 keeps its
    // 2000 and shifts the selection by 500, while 1000–3500 changes this section alone.
    const bool moved =
        changed.EndPosition - changed.StartPosition == before.EndPosition - before.StartPosition;
    if (moved && selection.Count() > 1 && selection.Contains({track, index})) {
        // The whole shift is one call, so the distances between the selected sections stay as they
        // are.
        m_session->SelectionEdits().Shift(selection.Refs(),
                                          changed.StartPosition - before.StartPosition);
        return;
    }
    m_session->Edits().MoveSection(track, index, changed.StartPosition, changed.EndPosition);
}

// One grid step is the ruler's labelled interval; a fine step is one pixel's time.
void TwndEditor::nudgeSelection(int direction, bool fine)
{
    const TSectionSelection& selection = m_session->Selection();
    if (selection.Empty())
        return;
    const int64_t span = m_ruler->TimeTo() - m_ruler->TimeFrom();
    // A span of 60000 across 1200 pixels gives a fine step of 50. A span of 500 would round to 0
    // and move nothing, so the step is at least 1; the inner qMax guards against a ruler without
    // width.
    const int64_t step =
        fine ? std::max<int64_t>(1,
                                 int64_t(std::nearbyint(double(span) / qMax(1, m_ruler->width()))))
             : m_ruler->Ruler().Scale().TickInterval();
    m_session->SelectionEdits().Shift(selection.Refs(), direction * step);
}

void TwndEditor::deleteSelection()
{
    TSectionSelection& selection = m_session->Selection();
    // Selected sections are named by track and index. Once they are deleted those names would
    // point at others or at nothing, so the selection is emptied; if nothing was deleted it stays.
    if (m_session->SelectionEdits().Delete(selection.Refs()))
        selection.Clear();
    selectionChanged();
}

void TwndEditor::copySelection(bool cut)
{
    const TSectionSelection& selection = m_session->Selection();
    const TPlacedSections copied = CopiedSections(m_session->Document().Tracks(), selection.Refs());
    // With nothing selected the clipboard keeps what it held.
    if (copied.empty())
        return;
    auto* mime = new QMimeData;
    WriteSectionsMime(*mime, copied);
    // The clipboard takes ownership of the object, so it must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(mime);
    // Cutting deletes only after the copy is on the clipboard, and goes through the same path as
    // the Delete key.
    if (cut)
        deleteSelection();
}

// At the ruler's time on the selected track (the first one when none is).
void TwndEditor::pasteSections()
{
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    // Content without readable sections, such as plain text from another program, gives no block,
    // and the paste quietly does nothing.
    const std::optional<TPlacedSections> block = mime ? ReadSectionsMime(*mime) : std::nullopt;
    if (!block || m_session->Document().TrackCount() == 0)
        return;
    // A negative index, for no selected track, becomes 0; the check above has made sure that a
    // first track exists.
    const int track = std::max(m_tracks->SelectedIndex(), 0);
    const std::optional<TSectionRefs> added =
        m_session->SelectionEdits().Paste(*block, track, m_ruler->Time());
    // The pasted sections become the selection, ready to be moved or deleted. A refused paste
    // leaves the old selection in place.
    if (added)
        m_session->Selection().Set(*added);
    selectionChanged();
}

// Goes past the clipboard, so what was copied before stays there. As with a paste, the new
// sections become the selection.
void TwndEditor::duplicateSelection()
{
    const std::optional<TSectionRefs> added =
        m_session->SelectionEdits().Duplicate(m_session->Selection().Refs());
    if (added)
        m_session->Selection().Set(*added);
    selectionChanged();
}

// "Cały film" and the selection's zoom beside the zoom buttons; each presses its action.
void TwndEditor::buildViewButtons(QWidget* parent, QBoxLayout* bar)
{
    // The button shows its action's text, icon and hint, and the action is its child, so both go
    // together.
    const auto button = [&](const char* name, const QString& text, const QString& hint,
                            void (TwndEditor::*act)()) {
        auto* b = new QToolButton(parent);
        auto* action = new QAction(text, b);
        // An action without text gets an icon, as otherwise its button would be blank.
        if (text.isEmpty())
            action->setIcon(style()->standardIcon(QStyle::SP_TitleBarMaxButton));
        action->setToolTip(hint);
        b->setDefaultAction(action);
        b->setObjectName(QString::fromLatin1(name));
        b->setAccessibleName(hint);
        // Reached with Tab but not by a click, so clicking leaves the focus, and with it the track
        // keys, where it was.
        b->setFocusPolicy(Qt::TabFocus);
        connect(action, &QAction::triggered, this, act);
        bar->addWidget(b);
    };
    button("btZoomFilm", tr("Cały film"), tr("Pokaż cały film"), &TwndEditor::zoomToFilm);
    button("btZoomSelection", QString(), tr("Pokaż zaznaczone efekty"),
           &TwndEditor::zoomToSelection);
}

// The film, or without one everything the tracks hold.
void TwndEditor::zoomToFilm()
{
    // A film length above 0 is used as it is. Otherwise the latest section end counts: sections
    // ending at 4000 and 9000 show 0 to 9000.
    int64_t end = m_ruler->TimeMax();
    if (end <= 0)
        for (const TTimeLinePanelData& track : m_session->Document().Tracks())
            for (const TTimeLineSection& s : track.Sections)
                end = std::max(end, s.EndPosition);
    m_ruler->ZoomToFit(0, end);
}

void TwndEditor::zoomToSelection()
{
    const std::optional<TTimeSpan> span =
        SpanOf(m_session->Document().Tracks(), m_session->Selection().Refs());
    // An empty selection has no span, and the view then stays as it is.
    if (span)
        m_ruler->ZoomToFit(span->From, span->To);
}
