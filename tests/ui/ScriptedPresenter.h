#pragma once
// Message functions and the password prompt answered from a script, every call recorded.
// Installed for the lifetime of the object.

#include "app/SettingsLock.h"
#include "core/Messages.h"

#include <QStringList>

class TScriptedPresenter : public IMessagePresenter, public IPasswordPrompt
{
public:
    TScriptedPresenter() { m_previous = SetMessagePresenter(this); }
    ~TScriptedPresenter() override { SetMessagePresenter(m_previous); }

    // Answers.
    bool yesNoAnswer = false;
    int checkBoxAnswer = drNo;
    bool checkBoxTick = false;
    std::optional<QString> typedPassword;

    // Calls, as "title|text" (the check-box question as "title|instruction|content|box").
    QStringList notices;
    QStringList messages;
    QStringList questions;
    QStringList checkBoxQuestions;
    QStringList errors; // "instruction|content"
    int passwordPrompts = 0;

    std::optional<QString> AskPassword() override
    {
        ++passwordPrompts;
        return typedPassword;
    }
    void ShowNotice(const QString& title, const QString& text) override
    {
        notices << title + '|' + text;
    }
    void ShowMessageDialog(const QString& title, const QString& text) override
    {
        messages << title + '|' + text;
    }
    bool AskYesNo(const QString& title, const QString& text) override
    {
        questions << title + '|' + text;
        return yesNoAnswer;
    }
    int ShowErrorDialog(QObject*, const QString& instruction, const QString& content,
                        const QString&) override
    {
        errors << instruction + '|' + content;
        return drOk;
    }
    int AskWithCheckBox(QObject*, const QString& title, const QString& instruction,
                        const QString& content, const QString&, const QString& checkBoxText,
                        const QString&, bool& ticked) override
    {
        checkBoxQuestions << title + '|' + instruction + '|' + content + '|' + checkBoxText;
        ticked = checkBoxTick;
        return checkBoxAnswer;
    }
    int ShowMessageBox(const QString&, const QString&, int) override { return drOk; }

private:
    IMessagePresenter* m_previous = nullptr;
};
