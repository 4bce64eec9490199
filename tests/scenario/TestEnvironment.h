#pragma once
// Every test of this executable runs with KINETRA_PROGRAM_DIR inside the temporary home of
// support/TempHome.h, and with a presenter that records the messages instead of printing them.

#include "core/Messages.h"
#include "support/FileWriting.h"

#include <QString>
#include <vector>

// The program folder of the run (holds "Icons/").
QString TestProgramFolder();
// A fresh empty folder for one test.
QString NewTestFolder();
// The hand-made files of tests/scenario/fixtures.
QString FixturePath(const QString& name);

struct TRecordedMessage
{
    QString kind; // "notice" or "error"
    QString title;
    QString text;
};

class TRecordingPresenter : public IMessagePresenter
{
public:
    TRecordingPresenter() { m_previous = SetMessagePresenter(this); }
    ~TRecordingPresenter() override { SetMessagePresenter(m_previous); }

    std::vector<TRecordedMessage> messages;

    void ShowNotice(const QString& title, const QString& text) override
    {
        messages.push_back({QStringLiteral("notice"), title, text});
    }
    void ShowMessageDialog(const QString& title, const QString& text) override
    {
        messages.push_back({QStringLiteral("message"), title, text});
    }
    bool AskYesNo(const QString&, const QString&) override { return false; }
    int ShowErrorDialog(QObject*, const QString& instruction, const QString& content,
                        const QString&) override
    {
        messages.push_back({QStringLiteral("error"), instruction, content});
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
