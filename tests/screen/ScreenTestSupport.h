#pragma once
// Messages recorded instead of shown, and a fresh folder per test.

#include "core/Messages.h"

#include <QStringList>
#include <QTemporaryDir>

class TRecordingPresenter : public IMessagePresenter
{
public:
    TRecordingPresenter() { m_previous = SetMessagePresenter(this); }
    ~TRecordingPresenter() override { SetMessagePresenter(m_previous); }

    QStringList notices; // "title|text"
    QStringList errors;  // "instruction|content"

    void ShowNotice(const QString& title, const QString& text) override
    {
        notices << title + '|' + text;
    }
    void ShowMessageDialog(const QString&, const QString&) override {}
    bool AskYesNo(const QString&, const QString&) override { return false; }
    int ShowErrorDialog(QObject*, const QString& instruction, const QString& content,
                        const QString&) override
    {
        errors << instruction + '|' + content;
        return drOk;
    }
    int AskWithCheckBox(QObject*, const QString&, const QString&, const QString&, const QString&,
                        const QString&, const QString&, bool&) override
    {
        return drNo;
    }
    int ShowMessageBox(const QString&, const QString&, int) override { return drOk; }

private:
    IMessagePresenter* m_previous = nullptr;
};
