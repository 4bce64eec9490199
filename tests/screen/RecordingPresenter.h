#pragma once
// Message functions that record each call ("notice|title|text", "error|instruction|content",
// "box|text"; yes/no questions apart, as "title|text") and answer the yes/no box and the
// questions from a script. Installed for the object's lifetime.

#include "core/Messages.h"

#include <QStringList>

class TRecordingPresenter : public IMessagePresenter
{
public:
    TRecordingPresenter() { m_previous = SetMessagePresenter(this); }
    ~TRecordingPresenter() override { SetMessagePresenter(m_previous); }
    TRecordingPresenter(const TRecordingPresenter&) = delete;
    TRecordingPresenter& operator=(const TRecordingPresenter&) = delete;

    QStringList calls;
    QStringList questions;
    int boxAnswer = drNo;
    bool yesNoAnswer = false;

    void ShowNotice(const QString& title, const QString& text) override
    {
        calls << "notice|" + title + '|' + text;
    }
    void ShowMessageDialog(const QString& title, const QString& text) override
    {
        calls << "message|" + title + '|' + text;
    }
    bool AskYesNo(const QString& title, const QString& text) override
    {
        questions << title + '|' + text;
        return yesNoAnswer;
    }
    int ShowErrorDialog(QObject*, const QString& instruction, const QString& content,
                        const QString&) override
    {
        calls << "error|" + instruction + '|' + content;
        return drOk;
    }
    int AskWithCheckBox(QObject*, const QString&, const QString&, const QString&, const QString&,
                        const QString&, const QString&, bool&) override
    {
        return drNo;
    }
    int ShowMessageBox(const QString&, const QString& text, int) override
    {
        calls << "box|" + text;
        return boxAnswer;
    }

private:
    IMessagePresenter* m_previous = nullptr;
};
