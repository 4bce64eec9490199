// The track's pointer input and menus: selecting, the section drags, the height drag, and
// the operator's edits, each reported to the host. What a gesture may start is asked of the
// track's rules.

#include "core/Messages.h"
#include "timeline/gui/TimeLineGroup.h"
#include "timeline/gui/TimeLinePanel.h"
#include "timeline/gui/TimeLineTimer.h"
#include "widgets/TextInputDialog.h"

#include <QMenu>
#include <QMouseEvent>
#include <utility>

namespace {

constexpr int kHeightZone = 4; // the bottom strip that resizes the track, over sections too

QAction* menuAction(QMenu* menu, const QString& text, const char* name)
{
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

QMenu* trackMenu(QWidget* parent, const char* name)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

TSelectGesture gestureOf(Qt::KeyboardModifiers modifiers)
{
    if (modifiers & Qt::ControlModifier)
        return TSelectGesture::Toggle;
    if (modifiers & Qt::ShiftModifier)
        return TSelectGesture::Extend;
    return TSelectGesture::Replace;
}

} // namespace

void TTimeLinePanel::buildMenus()
{
    m_headerMenu = trackMenu(this, "pmHeader");
    connect(menuAction(m_headerMenu, tr("Tytuł"), "miTitle"), &QAction::triggered, this,
            [this] { userEditCaption(); });
    connect(menuAction(m_headerMenu, tr("Duplikuj"), "miCopy"), &QAction::triggered, this, [this] {
        if (OnMakeCopy)
            OnMakeCopy(this);
    });
    m_headerMenu->addSeparator();
    connect(menuAction(m_headerMenu, tr("Usuń"), "miDelete"), &QAction::triggered, this,
            [this] { deleteTrack(); });

    m_bodyMenu = trackMenu(this, "pmBody");
    connect(menuAction(m_bodyMenu, tr("Dodaj efekt"), "miAddEffect"), &QAction::triggered, this,
            [this] {
                if (OnAddNew)
                    OnAddNew(this, m_menuTime);
            });

    const auto report = [this](TTrackKey key) {
        return [this, key] {
            if (OnKey)
                OnKey(this, key);
        };
    };
    m_bodyMenu->addSeparator();
    connect(menuAction(m_bodyMenu, tr("Wklej"), "miPaste"), &QAction::triggered, this,
            report(TTrackKey::Paste));

    m_sectionMenu = trackMenu(this, "pmSection");
    m_sectionEdit = menuAction(m_sectionMenu, tr("Edytuj"), "miSectionEdit");
    connect(m_sectionEdit, &QAction::triggered, this, [this] { editSection(m_menuSection); });
    m_sectionDuplicate = menuAction(m_sectionMenu, tr("Duplikuj"), "miSectionDuplicate");
    connect(m_sectionDuplicate, &QAction::triggered, this, [this] {
        if (OnSectionDuplicate)
            OnSectionDuplicate(this, m_menuSection);
    });
    m_sectionMenu->addSeparator();
    m_sectionCut = menuAction(m_sectionMenu, tr("Wytnij"), "miSectionCut");
    connect(m_sectionCut, &QAction::triggered, this, report(TTrackKey::Cut));
    m_sectionCopy = menuAction(m_sectionMenu, tr("Kopiuj"), "miSectionCopy");
    connect(m_sectionCopy, &QAction::triggered, this, report(TTrackKey::Copy));
    connect(menuAction(m_sectionMenu, tr("Wklej"), "miSectionPaste"), &QAction::triggered, this,
            report(TTrackKey::Paste));
    m_sectionMenu->addSeparator();
    m_sectionDelete = menuAction(m_sectionMenu, tr("Usuń"), "miSectionDelete");
    connect(m_sectionDelete, &QAction::triggered, this, [this] { deleteSection(m_menuSection); });
}

QRect TTimeLinePanel::SectionRect(int index) const
{
    if (index < 0 || index >= SectionCount())
        return {};
    const TTimeLineSection& section = Data().Sections[size_t(index)];
    int64_t start = section.StartPosition;
    int64_t end = section.EndPosition;
    if (m_drag && m_drag->Index() == index) {
        start = m_drag->Start();
        end = m_drag->End();
    }
    if (start > m_timeTo || end < m_timeFrom)
        return {};
    const TTrackScale s = scale();
    const int64_t left = std::max<int64_t>(s.TimeToX(start), -2);
    const int64_t right = std::min<int64_t>(s.TimeToX(end), width() + 2);
    return QRect(int(left), kHeaderHeight, int(std::max<int64_t>(right - left, 1)), bodyHeight());
}

// The last section in list order is painted on top, so it is the one hit.
int TTimeLinePanel::SectionAt(const QPoint& pos) const
{
    if (pos.y() < kHeaderHeight || Data().Collapsed)
        return -1;
    for (int i = SectionCount() - 1; i >= 0; --i) {
        if (SectionRect(i).contains(pos))
            return i;
    }
    return -1;
}

void TTimeLinePanel::selectFromUser()
{
    if (!m_selected)
        SetSelected(true);
}

void TTimeLinePanel::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const QPoint global = event->globalPosition().toPoint();
    m_lastX = global.x();
    m_lastY = global.y();
    selectFromUser();
    if (pos.y() < kHeaderHeight) {
        if (event->button() == Qt::RightButton)
            m_headerMenu->popup(global);
        return;
    }
    const bool collapsed = Data().Collapsed;
    const bool heightZone = !collapsed && pos.y() >= height() - kHeightZone;
    const int index = heightZone ? -1 : SectionAt(pos);
    if (index >= 0) {
        m_pressed = index;
        m_focusSection = index;
        const TSelectGesture gesture = gestureOf(event->modifiers());
        m_clickOnRelease = -1;
        if (gesture == TSelectGesture::Replace && IsSectionSelected(index))
            m_clickOnRelease = event->button() == Qt::LeftButton ? index : -1;
        else if (OnSectionClick)
            OnSectionClick(this, index, gesture);
        update();
        if (event->button() == Qt::RightButton) {
            openSectionMenu(index, global);
        } else if (event->button() == Qt::LeftButton && gesture == TSelectGesture::Replace &&
                   rules().Allows(TTrackEdit::MoveSection)) {
            const QRect r = SectionRect(index);
            const TSectionDragMode mode = DragModeAt(pos.x() - r.left(), r.width());
            TSectionDrag::TSnap snap;
            if (m_ruler)
                snap = [ruler = m_ruler, own = Data().Sections[size_t(index)]](int64_t& t) {
                    return ruler && ruler->Snap(t, own.StartPosition, own.EndPosition);
                };
            m_drag =
                std::make_unique<TSectionDrag>(Data(), index, mode, m_timeMax, std::move(snap));
            if (m_ruler)
                m_ruler->ShowTicker(false);
        }
        return;
    }
    if (event->button() == Qt::RightButton) {
        m_menuTime = XToTime(pos.x());
        m_bodyMenu->popup(global);
    } else if (event->button() == Qt::LeftButton && !collapsed && pos.y() > height() - 10) {
        m_heightDrag = true;
        m_dragHeight = height();
    } else if (event->button() == Qt::LeftButton) {
        if (TTimeLineGroup* g = group()) {
            m_band = true;
            g->BeginBand(this, pos, event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier));
        }
    }
}

TTimeLineGroup* TTimeLinePanel::group() const
{
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* g = dynamic_cast<TTimeLineGroup*>(w))
            return g;
    return nullptr;
}

void TTimeLinePanel::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const int gx = int(event->globalPosition().x());
    const int gy = int(event->globalPosition().y());
    if (m_band) {
        if (TTimeLineGroup* g = group())
            g->MoveBand(this, pos);
        return;
    }
    if (m_drag) {
        setCursor(m_drag->Mode() == TSectionDragMode::Move ? Qt::SizeAllCursor : Qt::SizeHorCursor);
        if (!m_drag->Step(gx - m_lastX, scale(), Data()))
            return;
        m_lastX = gx;
        if (m_ruler)
            m_ruler->SetTime(m_drag->EdgeTime());
        update();
        return;
    }
    if (m_heightDrag) {
        const int h = m_dragHeight + (gy - m_lastY);
        if (h < kMinHeight)
            return;
        m_dragHeight = h;
        m_lastY = gy;
        applyHeight();
        return;
    }
    const int index = pos.y() >= height() - kHeightZone ? -1 : SectionAt(pos);
    if (index >= 0 && rules().Allows(TTrackEdit::MoveSection)) {
        const QRect r = SectionRect(index);
        const int x = pos.x() - r.left();
        setCursor(x < kEdgeZone || x > r.width() - kEdgeZone ? Qt::SizeHorCursor : Qt::ArrowCursor);
    } else if (!Data().Collapsed && pos.y() > height() - (index >= 0 ? kHeightZone : 10)) {
        setCursor(Qt::SizeVerCursor);
    } else {
        unsetCursor();
    }
}

void TTimeLinePanel::mouseReleaseEvent(QMouseEvent*)
{
    unsetCursor();
    if (m_band) {
        m_band = false;
        if (TTimeLineGroup* g = group())
            g->EndBand();
        return;
    }
    const int click = std::exchange(m_clickOnRelease, -1);
    if (m_drag) {
        const bool moved = m_drag->Changed();
        commitSectionDrag();
        if (!moved && click >= 0 && OnSectionClick)
            OnSectionClick(this, click, TSelectGesture::Replace);
        return;
    }
    if (click >= 0 && OnSectionClick)
        OnSectionClick(this, click, TSelectGesture::Replace);
    if (!m_heightDrag)
        return;
    m_heightDrag = false;
    if (m_dragHeight != Data().Height && OnHeightChange)
        OnHeightChange(this, m_dragHeight);
    applyHeight();
}

void TTimeLinePanel::commitSectionDrag()
{
    const std::unique_ptr<TSectionDrag> drag = std::move(m_drag);
    if (m_ruler) {
        m_ruler->ChangeTime(m_ruler->Time());
        m_ruler->RestoreIndicatorColors();
    }
    if (drag->Changed() && OnSectionChange)
        OnSectionChange(this, drag->Index(), drag->Result());
    update();
    UpdateValues();
    if (m_ruler)
        m_ruler->ShowTicker(true);
}

void TTimeLinePanel::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int index = SectionAt(event->position().toPoint());
    if (index >= 0 && event->button() == Qt::LeftButton && rules().Allows(TTrackEdit::EditSection))
        editSection(index);
}

void TTimeLinePanel::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (!m_drag && !m_heightDrag)
        unsetCursor();
}

// Only what the track's rules allow is offered; copying and pasting always are.
void TTimeLinePanel::openSectionMenu(int index, const QPoint& globalPos)
{
    const TTrackRules allowed = rules();
    m_sectionEdit->setVisible(allowed.Allows(TTrackEdit::EditSection));
    m_sectionDuplicate->setVisible(allowed.Allows(TTrackEdit::DuplicateSection));
    m_sectionDelete->setVisible(allowed.Allows(TTrackEdit::DeleteSection));
    m_sectionCut->setVisible(allowed.Allows(TTrackEdit::DeleteSection));
    m_menuSection = index;
    m_sectionMenu->popup(globalPos);
}

void TTimeLinePanel::editSection(int index)
{
    if (OnSectionEdit && index >= 0 && index < SectionCount())
        OnSectionEdit(this, index, GetSection(index));
}

void TTimeLinePanel::deleteSection(int index)
{
    if (AskYesNo(tr("Sekcja"), tr("Potwierdź usunięcie sekcji")) && OnSectionDelete)
        OnSectionDelete(this, index);
}

void TTimeLinePanel::deleteTrack()
{
    if (AskYesNo(tr("Ścieżka efektów"), tr("Potwierdź usunięcie ścieżki efektów")) && OnDelete)
        OnDelete(this);
}

void TTimeLinePanel::userEditCaption()
{
    const std::optional<QString> answer =
        AskText(this, tr("Ścieżka efektów"), tr("Zmiana tytułu"), tr("Tytuł:"), Data().Caption);
    if (answer && OnCaptionChange)
        OnCaptionChange(this, *answer);
}

void TTimeLinePanel::userToggleLock(bool lock)
{
    if (OnLock)
        OnLock(this, lock);
    applyHeaderLook();
}

void TTimeLinePanel::userToggleMute(bool mute)
{
    if (OnMute)
        OnMute(this, mute);
    applyHeaderLook();
}

void TTimeLinePanel::userToggleCollapsed(bool collapsed)
{
    if (OnCollapse)
        OnCollapse(this, collapsed);
    applyHeaderLook();
}
