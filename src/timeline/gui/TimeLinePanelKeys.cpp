// The track's keys, the sections' selected and focused look, and what the accessible children
// of the sections do: the focused track takes Ctrl+A, Esc, Delete, the arrows and Enter and
// reports them; Tab and Shift+Tab walk its sections in time order before leaving the track.

#include "timeline/gui/TimeLinePanel.h"

#include "core/DateTimeText.h"
#include "scenario/ChannelLabel.h"

#include <QKeyEvent>
#include <algorithm>

void TTimeLinePanel::SetSelection(const TSectionSelection* selection)
{
    // Only the pointer is kept, so the selection must outlive its use here; a later change inside
    // it is not noticed and needs a repaint from outside.
    m_selection = selection;
    update();
}

bool TTimeLinePanel::IsSectionSelected(int index) const
{
    // A selected section is known by track index and section index together, so the answer follows
    // m_index when the group renumbers its tracks.
    return m_selection && m_selection->Contains({m_index, index});
}

void TTimeLinePanel::SetChannelMap(const TChannelMap* map)
{
    m_channelMap = map;
    // The value label is made with the map, so it is rebuilt at once; the section labels follow
    // with the repaint.
    UpdateValues();
    update();
}

void TTimeLinePanel::SetConflicts(std::vector<int> sections)
{
    if (sections == m_conflicts)
        return;
    m_conflicts = std::move(sections);
    update();
}

bool TTimeLinePanel::IsSectionInConflict(int index) const
{
    // The binary search relies on the ascending order SetConflicts asks for; nothing here sorts
    // the list.
    return std::binary_search(m_conflicts.begin(), m_conflicts.end(), index);
}

void TTimeLinePanel::SetFocusedSection(int index)
{
    m_focusSection = index >= 0 && index < SectionCount() ? index : -1;
    update();
}

QString TTimeLinePanel::SectionDescription(int index) const
{
    const TTimeLineSection s = GetSection(index);
    // The length is split into seconds and three padded digits: 4050 gives 4 and 050, read as
    // 4.050 s.
    const int64_t length = s.EndPosition - s.StartPosition;
    // "DMX %2" reads "DMX 5 — Wiatr" when the map names the channel.
    const QString text = tr("%1, DMX %2, początek %3, długość %4.%5 s")
                             .arg(s.EfectName.isEmpty() ? tr("Efekt") : s.EfectName)
                             .arg(ChannelNumberText(m_channelMap, s.DmxChannel))
                             .arg(FormatFilmTime(QStringLiteral("hh:nn:ss.zzz"), s.StartPosition))
                             .arg(length / 1000)
                             .arg(length % 1000, 3, 10, QLatin1Char('0'));
    if (!IsSectionInConflict(index))
        return text;
    return text + tr(", konflikt kanałów");
}

void TTimeLinePanel::DoSectionAction(int index, TSectionAction action)
{
    if (index < 0 || index >= SectionCount())
        return;
    // The focus moves even when the rules then refuse the edit or the deletion. Selecting is not
    // subject to them.
    m_focusSection = index;
    switch (action) {
    case TSectionAction::Select:
        if (OnSectionClick)
            OnSectionClick(this, index, TSelectGesture::Replace);
        break;
    case TSectionAction::Edit:
        if (rules().Allows(TTrackEdit::EditSection))
            editSection(index);
        break;
    case TSectionAction::Delete:
        if (rules().Allows(TTrackEdit::DeleteSection))
            deleteSection(index);
        break;
    }
    update();
}

void TTimeLinePanel::keyPressEvent(QKeyEvent* event)
{
    // Keypad arrows and Enter carry their own modifier, which must not count. Shift has to be the
    // only one left: Ctrl+Shift+Left matches no branch and goes to the base class.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool shift = mods == Qt::ShiftModifier;
    TTrackKey key;
    if (event->matches(QKeySequence::SelectAll))
        key = TTrackKey::SelectAll;
    else if (event->key() == Qt::Key_Escape && mods == Qt::NoModifier)
        key = TTrackKey::ClearSelection;
    else if (event->key() == Qt::Key_Delete && mods == Qt::NoModifier)
        key = TTrackKey::Delete;
    else if (event->key() == Qt::Key_Left && (shift || mods == Qt::NoModifier))
        key = shift ? TTrackKey::NudgeBackFine : TTrackKey::NudgeBack;
    else if (event->key() == Qt::Key_Right && (shift || mods == Qt::NoModifier))
        key = shift ? TTrackKey::NudgeForwardFine : TTrackKey::NudgeForward;
    else if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
             m_focusSection >= 0)
        key = TTrackKey::Edit;
    else {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (OnKey)
        OnKey(this, key);
}

// Tab moves to the next section in time; past the last one the focus leaves the track.
bool TTimeLinePanel::focusNextPrevChild(bool next)
{
    if (moveSectionFocus(next))
        return true;
    // Cleared so that the next Tab into the track starts at its first section again, and Shift+Tab
    // at its last; focusInEvent picks one only when none is set.
    m_focusSection = -1;
    update();
    return QWidget::focusNextPrevChild(next);
}

bool TTimeLinePanel::moveSectionFocus(bool next)
{
    const TSectionList& sections = Data().Sections;
    if (sections.empty() || Data().Collapsed)
        return false;
    // Sections starting at 5000, 1000 and 3000 give the order 1, 2, 0. Tab from section 2 goes to
    // 0, and from 0 there is no target, so the result is false. With no section focused, Tab takes
    // 1 and Shift+Tab takes 0.
    std::vector<int> order(sections.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return sections[size_t(a)].StartPosition < sections[size_t(b)].StartPosition;
    });
    const auto at = std::find(order.begin(), order.end(), m_focusSection);
    int target = -1;
    if (at == order.end())
        target = next ? order.front() : order.back();
    else if (next && at + 1 != order.end())
        target = *(at + 1);
    else if (!next && at != order.begin())
        target = *(at - 1);
    if (target < 0)
        return false;
    // Set before the report, so a handler that reloads the track finds the new focus and Reload
    // can check it against the list.
    m_focusSection = target;
    if (OnSectionClick)
        OnSectionClick(this, target, TSelectGesture::Replace);
    update();
    return true;
}

void TTimeLinePanel::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Only focus arriving by keyboard picks a section, from the end it comes in at; a mouse click
    // or a window switch leaves m_focusSection as it was.
    if (event->reason() == Qt::TabFocusReason && m_focusSection < 0)
        moveSectionFocus(true);
    else if (event->reason() == Qt::BacktabFocusReason && m_focusSection < 0)
        moveSectionFocus(false);
    update();
}

void TTimeLinePanel::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // The focused look depends on the widget having focus; m_focusSection itself is kept.
    update();
}
