#include "screen/gui/SizeCtrl.h"

#include "screen/GridDrag.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace {

const char* const kTagProperty = "Tag";
const QColor kHandleColor(0x00, 0x00, 0x80); // navy
const QColor kDisabledHandleColor(0x80, 0x80, 0x80);
constexpr int kDragThreshold = 3; // pixels, less than half a grid step

// One sizing handle: a small square that paints itself and names itself for screen readers;
// the overlay under it takes its mouse.
class THandle : public QWidget
{
public:
    THandle(TSizeHandle handle, QWidget* overlay) : QWidget(overlay)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(QStringLiteral("SizeHandle"));
        setAccessibleName(QCoreApplication::translate("SizeHandles", HandleAccessibleName(handle)));
        resize(kHandleSize, kHandleSize);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), isEnabled() ? kHandleColor : kDisabledHandleColor);
        p.setPen(Qt::white);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

Qt::CursorShape cursorFor(TSizeHandle handle)
{
    switch (handle) {
    case TSizeHandle::TopLeft:
    case TSizeHandle::BottomRight:
        return Qt::SizeFDiagCursor;
    case TSizeHandle::TopRight:
    case TSizeHandle::BottomLeft:
        return Qt::SizeBDiagCursor;
    case TSizeHandle::Top:
    case TSizeHandle::Bottom:
        return Qt::SizeVerCursor;
    case TSizeHandle::Left:
    case TSizeHandle::Right:
        return Qt::SizeHorCursor;
    case TSizeHandle::Body:
        return Qt::SizeAllCursor;
    case TSizeHandle::None:
        break;
    }
    return Qt::ArrowCursor;
}

std::vector<TControlNode> controlTree(const QWidget* parent, const QWidget* except)
{
    std::vector<TControlNode> nodes;
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child != except)
            nodes.push_back({TControlId(static_cast<const QObject*>(child)), ControlTag(child),
                             controlTree(child, except)});
    }
    return nodes;
}

} // namespace

int ControlTag(const QWidget* widget)
{
    return widget->property(kTagProperty).toInt();
}

void SetControlTag(QWidget* widget, int tag)
{
    widget->setProperty(kTagProperty, tag);
}

TSizeCtrl::TSizeCtrl(QWidget* panel) : QWidget(panel), m_panel(panel)
{
    setObjectName(QStringLiteral("SizeCtrl1"));
    setAccessibleName(tr("Przesuwanie i zmiana rozmiaru elementów"));
    SetControlTag(this, 1);
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    hide();
    m_panel->installEventFilter(this);

    m_popupMenu = new QMenu(this);
    m_popupMenu->setObjectName(QStringLiteral("PopupMenu1"));
    m_properties = m_popupMenu->addAction(tr("Właściwości"));
    m_properties->setObjectName(QStringLiteral("miProperties"));
    m_popupMenu->addSeparator();
    m_delete = m_popupMenu->addAction(tr("Usuń"));
    m_delete->setObjectName(QStringLiteral("miDelete"));
}

void TSizeCtrl::SetOn(bool on)
{
    m_on = on;
    m_grabbed = TSizeHandle::None;
    if (!on) {
        m_popupMenu->hide();
        hide();
        return;
    }
    setGeometry(m_panel->rect());
    show();
    keepInFront();
    syncHandles();
}

void TSizeCtrl::keepInFront()
{
    raise();
    for (QWidget* sibling : m_panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (sibling != this && ControlTag(sibling) != 0)
            sibling->raise();
    }
}

bool TSizeCtrl::RegisterControl(QWidget* control)
{
    if (!control || !m_registry.Register(idOf(control)))
        return false;
    connect(control, &QObject::destroyed, this, &TSizeCtrl::forget, Qt::UniqueConnection);
    return true;
}

void TSizeCtrl::UnregisterControl(QWidget* control)
{
    if (!control)
        return;
    disconnect(control, &QObject::destroyed, this, &TSizeCtrl::forget);
    forget(control);
}

// Also for a control being destroyed: only its address is used.
void TSizeCtrl::forget(QObject* control)
{
    const TControlId id = idOf(control);
    m_registry.Unregister(id);
    if (m_selection.IsSelected(id)) {
        m_selection.Remove(id);
        m_grabbed = TSizeHandle::None;
        syncHandles();
    }
}

bool TSizeCtrl::IsRegistered(const QWidget* control) const
{
    return m_registry.IsRegistered(idOf(control));
}

QWidget* TSizeCtrl::widgetOf(TControlId id) const
{
    return m_registry.IsRegistered(id) ? static_cast<QWidget*>(reinterpret_cast<QObject*>(id))
                                       : nullptr;
}

std::vector<QWidget*> TSizeCtrl::RegisteredControls() const
{
    std::vector<QWidget*> controls;
    for (TControlId id : m_registry.Registered())
        controls.push_back(widgetOf(id));
    return controls;
}

void TSizeCtrl::RegisterPanelControls()
{
    const std::vector<TControlId> before = m_registry.Registered();
    m_registry.RegisterForEditing(controlTree(m_panel, this));
    for (TControlId id : m_registry.Registered())
        connect(widgetOf(id), &QObject::destroyed, this, &TSizeCtrl::forget, Qt::UniqueConnection);
    for (TControlId id : before) {
        if (!m_registry.IsRegistered(id))
            m_selection.Remove(id);
    }
    syncHandles();
}

void TSizeCtrl::Select(QWidget* control)
{
    m_selection.Select(control && IsRegistered(control) ? idOf(control) : 0);
    syncHandles();
}

std::vector<QWidget*> TSizeCtrl::Selected() const
{
    std::vector<QWidget*> selected;
    for (TControlId id : m_selection.Selected())
        selected.push_back(widgetOf(id));
    return selected;
}

// The registered controls that lie directly on the panel, bottom to top; one inside a
// registered container is found through the container's position on the panel.
std::vector<TPlacedControl> TSizeCtrl::placedControls() const
{
    std::vector<TPlacedControl> placed;
    for (QWidget* child : m_panel->findChildren<QWidget*>()) {
        if (child->isVisible() && IsRegistered(child))
            placed.push_back(
                {idOf(child), QRect(child->mapTo(m_panel, QPoint(0, 0)), child->size())});
    }
    // findChildren lists parents before children and siblings in stacking order.
    return placed;
}

QWidget* TSizeCtrl::SelectedControlAt(QPoint globalPos) const
{
    return widgetOf(
        ::SelectedControlAt(placedControls(), m_selection, m_panel->mapFromGlobal(globalPos)));
}

std::vector<QRect> TSizeCtrl::selectedRects() const
{
    std::vector<QRect> rects;
    for (QWidget* control : Selected())
        rects.push_back(control->geometry());
    return rects;
}

void TSizeCtrl::applyRects(const std::vector<QRect>& rects)
{
    const std::vector<QWidget*> selected = Selected();
    for (size_t i = 0; i < selected.size() && i < rects.size(); ++i)
        selected[i]->setGeometry(rects[i]);
    syncHandles();
}

void TSizeCtrl::syncHandles()
{
    const std::vector<QWidget*> selected = m_on ? Selected() : std::vector<QWidget*>();
    const size_t needed = selected.size() * kSizeHandles.size();
    while (m_handles.size() > needed) {
        delete m_handles.back();
        m_handles.pop_back();
    }
    while (m_handles.size() < needed)
        m_handles.push_back(
            new THandle(kSizeHandles[m_handles.size() % kSizeHandles.size()], this));
    for (size_t i = 0; i < needed; ++i) {
        QWidget* control = selected[i / kSizeHandles.size()];
        const QRect rect(control->mapTo(m_panel, QPoint(0, 0)), control->size());
        m_handles[i]->move(HandleRect(rect, kSizeHandles[i % kSizeHandles.size()]).topLeft());
        m_handles[i]->show();
    }
}

void TSizeCtrl::ShowPopupMenu(QPoint globalPos)
{
    m_menuPosition = globalPos;
    m_popupMenu->popup(globalPos);
}

void TSizeCtrl::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    const std::vector<TPlacedControl> placed = placedControls();
    if (event->button() == Qt::RightButton) {
        const TControlId under = ControlAt(placed, p);
        if (under != 0 && !m_selection.IsSelected(under))
            m_selection.Select(under);
        syncHandles();
        if (::SelectedControlAt(placed, m_selection, p) != 0)
            ShowPopupMenu(event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    const bool additive = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    m_grabbed = TSizeHandle::None;
    if (!additive) {
        for (const QRect& rect : selectedRects()) {
            const TSizeHandle handle = HandleAt(rect, p);
            if (handle != TSizeHandle::None && handle != TSizeHandle::Body) {
                m_grabbed = handle;
                break;
            }
        }
    }
    if (m_grabbed == TSizeHandle::None) {
        const TControlId under = ControlAt(placed, p);
        m_selection.Click(under, additive);
        if (under != 0 && !additive && m_selection.IsSelected(under))
            m_grabbed = TSizeHandle::Body;
    }
    m_pressPos = p;
    m_startRects = selectedRects();
    m_moved = false;
    syncHandles();
}

void TSizeCtrl::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (m_grabbed == TSizeHandle::None || !(event->buttons() & Qt::LeftButton)) {
        updateCursor(p);
        return;
    }
    // A click that trembles a pixel or two selects without moving (and snapping) anything.
    if (!m_moved && (p - m_pressPos).manhattanLength() < kDragThreshold)
        return;
    m_moved = true;
    applyRects(ResizedRects(m_startRects, m_grabbed, p - m_pressPos));
}

void TSizeCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const bool changed = m_grabbed != TSizeHandle::None && m_moved;
    m_grabbed = TSizeHandle::None;
    m_moved = false;
    if (changed && OnControlsChanged)
        OnControlsChanged(Selected());
}

void TSizeCtrl::keyPressEvent(QKeyEvent* event)
{
    QPoint step;
    switch (event->key()) {
    case Qt::Key_Left:
        step = {-kDesignerGrid, 0};
        break;
    case Qt::Key_Right:
        step = {kDesignerGrid, 0};
        break;
    case Qt::Key_Up:
        step = {0, -kDesignerGrid};
        break;
    case Qt::Key_Down:
        step = {0, kDesignerGrid};
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    if (m_selection.IsEmpty() || m_grabbed != TSizeHandle::None)
        return;
    applyRects(MovedRects(selectedRects(), step));
    if (OnControlsChanged)
        OnControlsChanged(Selected());
}

void TSizeCtrl::updateCursor(QPoint p)
{
    TSizeHandle over = TSizeHandle::None;
    for (const QRect& rect : selectedRects()) {
        over = HandleAt(rect, p);
        if (over != TSizeHandle::None)
            break;
    }
    if (over == TSizeHandle::None && ControlAt(placedControls(), p) != 0)
        over = TSizeHandle::Body;
    setCursor(cursorFor(over));
}

void TSizeCtrl::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        for (QWidget* handle : m_handles)
            handle->update();
    }
    QWidget::changeEvent(event);
}

bool TSizeCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_panel && event->type() == QEvent::Resize && m_on) {
        setGeometry(m_panel->rect());
        syncHandles();
    }
    return QWidget::eventFilter(watched, event);
}
