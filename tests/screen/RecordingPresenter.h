#pragma once
// Message functions that record each call ("notice|title|text", "error|instruction|content",
// "box|text") and answer the yes/no box from a script. Installed for the object's lifetime.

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
    int boxAnswer = drNo;

    void ShowNotice(const QString& title, const QString& text) override
    {
        calls << "notice|" + title + '|' + text;
    }
    void ShowMessageDialog(const QString& title, const QString& text) override
    {
        calls << "message|" + title + '|' + text;
    }
    bool AskYesNo(const QString&, const QString&) override { return false; }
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
