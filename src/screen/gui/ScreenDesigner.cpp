#include "screen/gui/ScreenDesigner.h"

#include "screen/gui/SampleDrag.h"
#include "screen/gui/ScreenEditorPanel.h"
#include "screen/gui/SizeCtrl.h"
#include "screen/gui/WorkScreen.h"

#include "core/Messages.h"
#include "screen/ScreenSamples.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QTimer>

TScreenDesigner::TScreenDesigner(TWorkScreen& screen)
    : QObject(screen.Panel()), m_screen(screen), m_panel(screen.Panel()),
      m_sizeCtrl(new TSizeCtrl(m_panel))
{
    m_panel->setAcceptDrops(true);
    m_panel->installEventFilter(this);
    connect(m_sizeCtrl->PropertiesAction(), &QAction::triggered, this,
            &TScreenDesigner::PropertiesClick);
    connect(m_sizeCtrl->DeleteAction(), &QAction::triggered, this, &TScreenDesigner::DeleteClick);
    m_sizeCtrl->OnControlsChanged = [this](const std::vector<QWidget*>& controls) {
        for (QWidget* control : controls)
            m_screen.TakeGeometry(control);
    };
}

TScreenDesigner::~TScreenDesigner()
{
    m_panel->removeEventFilter(this);
}

TScreenEditorPanel* TScreenDesigner::EditorPanel()
{
    // Made when first needed: its samples and help text cost the program's start, and most
    // runs never edit the screen.
    if (!m_editor) {
        m_editor = new TScreenEditorPanel(m_panel);
        connect(m_editor, &TScreenEditorPanel::CloseRequested, this,
                &TScreenDesigner::CloseScreenEditor);
    }
    return m_editor;
}

void TScreenDesigner::OpenScreenEditor()
{
    EditorPanel();
    m_editor->move(m_panel->width() - m_editor->width() - 20, 20);
    m_editor->show();
    m_editor->raise();
    m_sizeCtrl->SetOn(true);
    m_sizeCtrl->RegisterPanelControls();
    if (QWidget* focused = m_panel->window()->focusWidget())
        focused->clearFocus();
    m_panel->window()->update();
}

void TScreenDesigner::CloseScreenEditor()
{
    m_sizeCtrl->SetOn(false);
    if (m_editor)
        m_editor->hide();
    if (OnEditorClosed)
        OnEditorClosed();
}

bool TScreenDesigner::IsEditing() const
{
    return m_editor && !m_editor->isHidden();
}

QWidget* TScreenDesigner::DropSample(const QMimeData* data, QPoint at)
{
    const std::optional<TScreenElementKind> kind = ScreenSampleKind(data);
    if (!kind)
        return nullptr;
    QWidget* widget = m_screen.AddElement(DroppedElement(*kind, at));
    m_sizeCtrl->RegisterControl(widget);
    m_sizeCtrl->Select(widget);
    // Never a modal dialog inside the drop: the drag's own loop is still on the stack.
    QTimer::singleShot(0, this, [this, element = QPointer<QWidget>(widget)] {
        if (element)
            editProperties(element);
    });
    return widget;
}

void TScreenDesigner::PropertiesClick()
{
    if (QWidget* widget = m_sizeCtrl->SelectedControlAt(m_sizeCtrl->MenuPosition()))
        editProperties(widget);
}

void TScreenDesigner::DeleteClick()
{
    QWidget* widget = m_sizeCtrl->SelectedControlAt(m_sizeCtrl->MenuPosition());
    if (!widget || m_screen.IndexOf(widget) < 0)
        return;
    const QPointer<QWidget> guard(widget);
    if (!AskYesNo(tr("Pytanie"), tr("Czy na pewno usunąć zaznaczony element ekranu?")) || !guard)
        return;
    m_sizeCtrl->UnregisterControl(widget);
    m_screen.RemoveElement(widget);
}

void TScreenDesigner::editProperties(QWidget* widget)
{
    const int index = m_screen.IndexOf(widget);
    if (index < 0 || !EditProperties)
        return;
    TScreenElement element = m_screen.Element(index);
    const QPointer<QWidget> guard(widget);
    if (!EditProperties(element) || !guard)
        return;
    const bool registered = m_sizeCtrl->IsRegistered(widget);
    m_sizeCtrl->UnregisterControl(widget);
    QWidget* rebuilt = m_screen.ReplaceElement(widget, element);
    if (rebuilt && registered) {
        m_sizeCtrl->RegisterControl(rebuilt);
        m_sizeCtrl->Select(rebuilt);
    }
}

bool TScreenDesigner::overEditorPanel(QPoint at) const
{
    return m_editor && m_editor->isVisible() && m_editor->geometry().contains(at);
}

// The screen panel takes any dragged object; a sample dropped on it becomes an element.
bool TScreenDesigner::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_panel)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
        // Always taken: a drag refused on entering gets no moves over the screen at all, and
        // a sample's drag enters over the editor panel.
        static_cast<QDragEnterEvent*>(event)->acceptProposedAction();
        return true;
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (overEditorPanel(drag->position().toPoint()))
            drag->ignore();
        else
            drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QPoint at = drop->position().toPoint();
        if (overEditorPanel(at)) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        DropSample(drop->mimeData(), at);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}
