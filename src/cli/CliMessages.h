#pragma once
// The command-line tool speaks English: the Polish messages of the scenario reader and the
// film player reach its output in their English form.

#include "core/Messages.h"

#include <QString>

// The English form of a message of the shared libraries; a text without one comes back as
// it is.
QString EnglishMessage(const QString& text);

// Writes every message as "kinetra-cli: ..." lines in English on standard error and answers
// every question with the choice that changes nothing (No, Cancel).
class TCliMessagePresenter : public IMessagePresenter
{
public:
    void ShowNotice(const QString& title, const QString& text) override;
    void ShowMessageDialog(const QString& title, const QString& text) override;
    bool AskYesNo(const QString& title, const QString& text) override;
    int ShowErrorDialog(QObject* owner, const QString& instruction, const QString& content,
                        const QString& details) override;
    int AskWithCheckBox(QObject* owner, const QString& title, const QString& instruction,
                        const QString& content, const QString& details, const QString& checkBoxText,
                        const QString& footer, bool& ticked) override;
    int ShowMessageBox(const QString& caption, const QString& text, int flags) override;
};
