#pragma once
// The settings password prompt (dlgPassword): "Zabezpieczenie", a shield, "Wprowadź hasło:",
// a masked input (edPassword, "*" for each character), the footer and an OK button.

#include "app/SettingsLock.h"
#include "widgets/TaskDialog.h"

class QLineEdit;

class TPasswordDialog : public TTaskDialog, public IPasswordPrompt
{
    Q_OBJECT
public:
    explicit TPasswordDialog(QWidget* parent);

    // Clears the input, runs the dialog modally and returns the text when OK closed it.
    std::optional<QString> AskPassword() override;
    QLineEdit* Input() const { return m_edPassword; }

private:
    QLineEdit* m_edPassword = nullptr;
};
