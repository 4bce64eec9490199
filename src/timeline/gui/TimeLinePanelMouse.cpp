// The track's pointer input and menus: selecting, the section drags, the height drag, and the
// operator's edits, which go to the host's events when assigned.

#include "core/Messages.h"
#include "timeline/gui/TimeLinePanel.h"
#include "timeline/gui/TimeLineTimer.h"
#include "widgets/TextInputDialog.h"

#include <QMenu>
#include <QMouseEvent>

namespace {

constexpr int kHeightZone = 4; // the bottom strip that resizes the track, over sections too

} // namespace

QRect TTimeLinePanel::SectionRect(int index) const
{
    if (index < 0 || index >= SectionCount())
        return {};
    int64_t start = m_data.Sections[size_t(index)].StartPosition;
    int64_t end = m_data.Sections[size_t(index)].EndPosition;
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
    if (pos.y() < kHeaderHeight || m_data.Collapsed)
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
    m_lastX = int(event->globalPosition().x());
    m_lastY = int(event->globalPosition().y());
    selectFromUser();
    if (pos.y() < kHeaderHeight) {
        if (event->button() == Qt::RightButton)
            openHeaderMenu(event->globalPosition().toPoint());
        return;
    }
    const bool heightZone = !m_data.Collapsed && pos.y() >= height() - kHeightZone;
    const int index = heightZone ? -1 : SectionAt(pos);
    if (index >= 0) {
        m_pressed = index;
        update();
        if (m_data.Lock)
            return;
        if (event->button() == Qt::RightButton) {
            openSectionMenu(index, event->globalPosition().toPoint());
        } else if (event->button() == Qt::LeftButton) {
            const QRect r = SectionRect(index);
            const TSectionDragMode mode = DragModeAt(pos.x() - r.left(), r.width());
            TSectionDrag::TSnap snap;
            if (m_ruler)
                snap = [ruler = m_ruler](int64_t& t) { return ruler && ruler->SnapToIndicator(t); };
            m_drag = std::make_unique<TSectionDrag>(m_data.Sections, index, mode, m_timeMax,
                                                    std::move(snap));
            if (m_ruler)
                m_ruler->ShowTicker(false);
        }
        return;
    }
    if (event->button() == Qt::RightButton) {
        openBodyMenu(XToTime(pos.x()), event->globalPosition().toPoint());
    } else if (event->button() == Qt::LeftButton && !m_data.Collapsed && pos.y() > height() - 10) {
        m_heightDrag = true;
        m_dragHeight = height();
    }
}

void TTimeLinePanel::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const int gx = int(event->globalPosition().x());
    const int gy = int(event->globalPosition().y());
    if (m_drag) {
        setCursor(m_drag->Mode() == TSectionDragMode::Move ? Qt::SizeAllCursor : Qt::SizeHorCursor);
        if (m_data.Lock || !m_drag->Step(gx - m_lastX, scale()))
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
    if (index >= 0 && !m_data.Lock) {
        const QRect r = SectionRect(index);
        const int x = pos.x() - r.left();
        setCursor(x < kEdgeZone || x > r.width() - kEdgeZone ? Qt::SizeHorCursor : Qt::ArrowCursor);
    } else if (!m_data.Collapsed && pos.y() > height() - (index >= 0 ? kHeightZone : 10)) {
        setCursor(Qt::SizeVerCursor);
    } else {
        unsetCursor();
    }
}

void TTimeLinePanel::mouseReleaseEvent(QMouseEvent*)
{
    unsetCursor();
    if (m_drag) {
        commitSectionDrag();
        return;
    }
    if (!m_heightDrag)
        return;
    m_heightDrag = false;
    const int h = m_dragHeight;
    if (h == m_data.Height) {
        applyHeight();
        return;
    }
    m_modified = true;
    if (OnHeightChange) {
        OnHeightChange(this, h);
        applyHeight();
    } else {
        SetExpandedHeight(h);
    }
}

void TTimeLinePanel::commitSectionDrag()
{
    const std::unique_ptr<TSectionDrag> drag = std::move(m_drag);
    if (m_ruler) {
        m_ruler->ChangeTime(m_ruler->Time());
        m_ruler->RestoreIndicatorColors();
    }
    if (drag->Changed()) {
        m_modified = true;
        if (OnSectionChange)
            OnSectionChange(this, drag->Index(), drag->Result());
        else
            m_data.Sections[size_t(drag->Index())] = drag->Result();
        sectionsChanged();
    }
    update();
    UpdateValues();
    if (m_ruler)
        m_ruler->ShowTicker(true);
}

void TTimeLinePanel::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int index = SectionAt(event->position().toPoint());
    if (index < 0 || m_data.Lock || event->button() != Qt::LeftButton)
        return;
    m_drag.reset();
    if (OnSectionEdit)
        OnSectionEdit(this, index, GetSection(index));
}

void TTimeLinePanel::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (!m_drag && !m_heightDrag)
        unsetCursor();
}

void TTimeLinePanel::openSectionMenu(int index, const QPoint& globalPos)
{
    QMenu menu; // no parent: a handler may delete this widget while the menu is open
    menu.setObjectName(QStringLiteral("pmSection"));
    QAction* edit = menu.addAction(QStringLiteral("Edytuj"));
    QAction* duplicate = OnSectionDuplicate ? menu.addAction(QStringLiteral("Duplikuj")) : nullptr;
    menu.addSeparator();
    QAction* remove = menu.addAction(QStringLiteral("Usuń"));
    QAction* chosen = menu.exec(globalPos);
    if (!chosen)
        return;
    if (chosen == edit && OnSectionEdit) {
        OnSectionEdit(this, index, GetSection(index));
    } else if (chosen == duplicate) {
        OnSectionDuplicate(this, index);
    } else if (chosen == remove &&
               AskYesNo(QStringLiteral("Sekcja"), QStringLiteral("Potwierdź usunięcie sekcji"))) {
        m_modified = true;
        if (OnSectionDelete)
            OnSectionDelete(this, index);
        else
            DeleteSection(index);
    }
}

void TTimeLinePanel::openBodyMenu(int64_t time, const QPoint& globalPos)
{
    QMenu menu; // no parent: a handler may delete this widget while the menu is open
    menu.setObjectName(QStringLiteral("pmBody"));
    QAction* add = menu.addAction(QStringLiteral("Dodaj efekt"));
    if (menu.exec(globalPos) == add && OnAddNew)
        OnAddNew(this, time);
}

void TTimeLinePanel::openHeaderMenu(const QPoint& globalPos)
{
    QMenu menu; // no parent: a handler may delete this widget while the menu is open
    menu.setObjectName(QStringLiteral("pmHeader"));
    QAction* title = menu.addAction(QStringLiteral("Tytuł"));
    QAction* copy = menu.addAction(QStringLiteral("Duplikuj"));
    menu.addSeparator();
    QAction* remove = menu.addAction(QStringLiteral("Usuń"));
    QAction* chosen = menu.exec(globalPos);
    if (chosen == title) {
        userEditCaption();
    } else if (chosen == copy) {
        if (OnMakeCopy)
            OnMakeCopy(this);
    } else if (chosen == remove &&
               AskYesNo(QStringLiteral("Ścieżka efektów"),
                        QStringLiteral("Potwierdź usunięcie ścieżki efektów"))) {
        if (OnDelete)
            OnDelete(this);
    }
}

void TTimeLinePanel::userEditCaption()
{
    const std::optional<QString> answer =
        AskText(this, QStringLiteral("Ścieżka efektów"), QStringLiteral("Zmiana tytułu"),
                QStringLiteral("Tytuł:"), m_data.Caption);
    if (!answer)
        return;
    const QString text = answer->trimmed();
    if (text == m_data.Caption)
        return;
    m_modified = true;
    if (OnCaptionChange)
        OnCaptionChange(this, text);
    else
        SetCaption(text);
}

void TTimeLinePanel::userToggleLock()
{
    m_modified = true;
    if (OnLock)
        OnLock(this, !m_data.Lock);
    else
        SetLock(!m_data.Lock);
}

void TTimeLinePanel::userToggleMute()
{
    m_modified = true;
    if (OnMute)
        OnMute(this, !m_data.Mute);
    else
        SetMute(!m_data.Mute);
}

void TTimeLinePanel::userToggleCollapsed()
{
    m_modified = true;
    if (OnCollapse)
        OnCollapse(this, !m_data.Collapsed);
    else
        SetCollapsed(!m_data.Collapsed);
}
