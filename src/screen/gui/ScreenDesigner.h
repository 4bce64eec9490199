#pragma once
// The screen editor on the work screen: the editor panel pnlEditor, the move/resize overlay
// SizeCtrl1 and the screen panel as drop target. OpenScreenEditor shows the panel at the
// top right, switches the overlay on and registers the elements; CloseScreenEditor
// ("Zamknij", the panel's close button) switches it off, hides the panel and reports the
// close (the program saves the layout then). A sample dropped on the screen becomes an
// element there; its property dialog is posted to run after the drop has returned, and the
// element stays whatever the answer. The context menu's "Właściwości" and "Usuń" act on the
// selected element under the position where the menu opened.

#include "screen/ScreenElement.h"

#include <QObject>
#include <QPoint>
#include <functional>

class QMimeData;
class QWidget;
class TScreenEditorPanel;
class TSizeCtrl;
class TWorkScreen;

class TScreenDesigner : public QObject
{
    Q_OBJECT
public:
    explicit TScreenDesigner(TWorkScreen& screen);
    ~TScreenDesigner() override;

    void OpenScreenEditor();
    void CloseScreenEditor();
    // The editor panel is showing: elements only select.
    bool IsEditing() const;

    // Runs the property dialog of the element's kind on element; true when it was changed.
    std::function<bool(TScreenElement& element)> EditProperties;
    // The editor was closed.
    std::function<void()> OnEditorClosed;

    // The element a drop of the data at a point of the screen panel creates, as the drop
    // handler does; its widget, nullptr when the data holds no sample.
    QWidget* DropSample(const QMimeData* data, QPoint at);
    // The context menu's commands, at the position recorded when it opened.
    void PropertiesClick();
    void DeleteClick();

    // pnlEditor, made when first opened or asked for.
    TScreenEditorPanel* EditorPanel();
    TSizeCtrl* SizeCtrl() const { return m_sizeCtrl; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void editProperties(QWidget* widget);
    bool overEditorPanel(QPoint at) const;

    TWorkScreen& m_screen;
    QWidget* m_panel;
    TScreenEditorPanel* m_editor = nullptr; // see EditorPanel
    TSizeCtrl* m_sizeCtrl;
};
