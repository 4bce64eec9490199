#pragma once
// The property editor window "Właściwości": one instance for the whole run, created hidden
// and reused for every element. Its sheet is filled (ClearItems, Add…Item), Execute shows it
// modally, and the values are read back from the sheet (Get…Item, GetListIndex).
//
// The window reopens where it was when last closed, also after a restart: its position and
// size are kept in the settings store, section "View\wndPropertyEditor".

#include "screen/PropertySheet.h"
#include "screen/gui/PropertyChoosers.h"

#include <QDialog>

class TMemRegistry;
class TPropertyGrid;
class QScrollArea;

class TwndPropertyEditor : public QDialog
{
    Q_OBJECT
public:
    // store may be null (no placement is kept).
    explicit TwndPropertyEditor(TMemRegistry* store, QWidget* parent = nullptr);

    TPropertySheet& Sheet() { return m_sheet; }
    // Replaces the file, font and colour dialogs (tests).
    void SetChoosers(const TPropertyChoosers& choosers) { m_choosers = choosers; }

    // Shows the sheet modally over owner's window (may be null); true when closed with "Ok",
    // after the edit in progress was taken over.
    bool Execute(QWidget* owner = nullptr);

    TPropertyGrid* Grid() const { return m_grid; }

    void done(int result) override;

private:
    TMemRegistry* m_store;
    TPropertySheet m_sheet;
    TPropertyChoosers m_choosers;
    TPropertyGrid* m_grid;
    QScrollArea* m_scroll = nullptr;
};
