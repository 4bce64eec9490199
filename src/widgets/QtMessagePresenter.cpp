#include "widgets/QtMessagePresenter.h"

#include "widgets/StandardDialogs.h"

#include <QApplication>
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
    CreateMessageDialog(DialogOwner(nullptr), title, text)->exec();
}

bool TQtMessagePresenter::AskYesNo(const QString& title, const QString& text)
{
    return CreateYesNoDialog(DialogOwner(nullptr), title, text)->exec() == drYes;
}

int TQtMessagePresenter::ShowErrorDialog(QObject* owner, const QString& instruction,
                                         const QString& content, const QString& details)
{
    return CreateErrorDialog(DialogOwner(owner), instruction, content, details)->exec();
}

int TQtMessagePresenter::AskWithCheckBox(QObject* owner, const QString& title,
                                         const QString& instruction, const QString& content,
                                         const QString& details, const QString& checkBoxText,
                                         const QString& footer, bool& ticked)
{
    auto dialog = CreateCheckBoxQuestion(DialogOwner(owner), title, instruction, content, details,
                                         checkBoxText, footer);
    const int result = dialog->exec();
    ticked = dialog->IsChecked();
    return result;
}

int TQtMessagePresenter::ShowMessageBox(const QString& caption, const QString& text, int flags)
{
    return CreateMessageBox(DialogOwner(nullptr), caption, text, flags)->exec();
}
