/*
 * Runs the property grid in a modal window that is reused from one element to the next. The caller
 * fills the sheet first; Execute then builds the grid from it and blocks until done(), which takes
 * over a pending edit and stores the placement. Editors may already have changed the sheet when
 * the dialog is cancelled, so its values count only when Execute returns true.
 */
#include "screen/gui/PropertyEditorWnd.h"

#include "screen/gui/PropertyGrid.h"
#include "widgets/FormPlacement.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWindow>

namespace {

const QString kFormName = QStringLiteral("wndPropertyEditor");

QPushButton* button(const QString& caption, const char* objectName, QWidget* parent)
{
    auto* result = new QPushButton(caption, parent);
    result->setObjectName(QString::fromLatin1(objectName));
    result->setAccessibleName(caption);
    return result;
}

} // namespace

// m_choosers is passed to the grid, so it must stay declared before m_grid. The grid starts
// without a parent; the scroll area takes ownership in setWidget.
TwndPropertyEditor::TwndPropertyEditor(TMemRegistry* store, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_store(store), m_choosers(TPropertyChoosers::Standard()),
      m_grid(new TPropertyGrid(m_choosers))
{
    setObjectName(kFormName);
    setWindowTitle(tr("Właściwości"));
    setMinimumSize(320, 240);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("scrInspector"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidget(m_grid);

    QPushButton* ok = button(QStringLiteral("Ok"), "btOk", this);
    ok->setDefault(true);
    QPushButton* cancel = button(tr("Anuluj"), "btCancel", this);
    // Keeps Enter on "Ok" even while this button has the focus.
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(m_scroll, 1);
    layout->addLayout(buttons);

    resize(440, 600);
    // The centred position is the fallback; a stored placement is restored after it and so takes
    // precedence.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect centred(QPoint(), size());
        centred.moveCenter(screen->availableGeometry().center());
        move(centred.topLeft());
    }
    if (m_store)
        RestoreFormPlacement(*this, kFormName, *m_store, QString());
}

bool TwndPropertyEditor::Execute(QWidget* owner)
{
    m_grid->Show(m_sheet);
    m_scroll->verticalScrollBar()->setValue(0); // a new element's rows start at the top
    if (owner) {
        // Without this call windowHandle() is still null before the first show, and the transient
        // parent could not be set.
        winId(); // the window handle exists from here on
        if (QWindow* handle = windowHandle())
            handle->setTransientParent(owner->window()->windowHandle());
    }
    return exec() == QDialog::Accepted;
}

// accept() and reject() both end here, as does closing the window, so the placement is kept after
// "Cancel" too. The edit is committed before exec() returns, so the caller reads the final value
// from the sheet.
void TwndPropertyEditor::done(int result)
{
    if (result == QDialog::Accepted)
        m_grid->CommitEdits();
    if (m_store)
        StoreFormPlacement(*this, kFormName, *m_store, QString());
    QDialog::done(result);
}
