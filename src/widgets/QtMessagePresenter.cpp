#include "widgets/QtMessagePresenter.h"

#include "widgets/StandardDialogs.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

QWidget* DialogOwner(QObject* owner)
{
    QWidget* window = qobject_cast<QWidget*>(owner);
    window = window ? window->window() : QApplication::activeWindow();
    // A pop-up (the application menu) closes as the dialog opens: its window owns the dialog.
    while (window && window->windowType() == Qt::Popup && window->parentWidget())
        window = window->parentWidget()->window();
    return window;
}

namespace {

// Runs the dialog to its end. Its owner window may be destroyed meanwhile (a shutdown signal
// closes the windows while the dialog runs), and the dialog with it: then it is not deleted
// again, and the result is 0, no button.
template <typename TDialog> int execOwned(std::unique_ptr<TDialog>& dialog)
{
    const QPointer<TDialog> alive(dialog.get());
    const int result = dialog->exec();
    if (!alive) {
        [[maybe_unused]] TDialog* gone = dialog.release();
        return 0;
    }
    return result;
}

} // namespace

TQtMessagePresenter::TQtMessagePresenter() = default;
TQtMessagePresenter::~TQtMessagePresenter() = default;

void TQtMessagePresenter::ShowNotice(const QString& title, const QString& text)
{
    if (text.isEmpty())
        return;
    if (!m_notices)
        m_notices = std::make_unique<TNoticeBox>();
    m_notices->Show(title, text);
}

void TQtMessagePresenter::ShowMessageDialog(const QString& title, const QString& text)
{
    auto dialog = CreateMessageDialog(DialogOwner(nullptr), title, text);
    execOwned(dialog);
}

bool TQtMessagePresenter::AskYesNo(const QString& title, const QString& text)
{
    auto dialog = CreateYesNoDialog(DialogOwner(nullptr), title, text);
    return execOwned(dialog) == drYes;
}

int TQtMessagePresenter::ShowErrorDialog(QObject* owner, const QString& instruction,
                                         const QString& content, const QString& details)
{
    auto dialog = CreateErrorDialog(DialogOwner(owner), instruction, content, details);
    return execOwned(dialog);
}

int TQtMessagePresenter::AskWithCheckBox(QObject* owner, const QString& title,
                                         const QString& instruction, const QString& content,
                                         const QString& details, const QString& checkBoxText,
                                         const QString& footer, bool& ticked)
{
    auto dialog = CreateCheckBoxQuestion(DialogOwner(owner), title, instruction, content, details,
                                         checkBoxText, footer);
    const int result = execOwned(dialog);
    ticked = dialog && dialog->IsChecked();
    return result;
}

int TQtMessagePresenter::ShowMessageBox(const QString& caption, const QString& text, int flags)
{
    auto dialog = CreateMessageBox(DialogOwner(nullptr), caption, text, flags);
    return execOwned(dialog);
}
