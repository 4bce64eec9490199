#pragma once
// What the editor's tests share: a small scenario of two tracks and three indicators written
// to a temporary file, sections made to measure, and a presenter that records the messages
// and gives the answer a test scripts.

#include "core/Messages.h"
#include "scenario/TimeLineTypes.h"

#include <QStringList>
#include <QTemporaryDir>

// Track 0 "Fotele": sections 1000-5000 and 20000-25000; track 1 "Wiatr": 2000-8000;
// indicators at 2000, 29000 and 44000.
TScenario TwoTrackScenario();
TTimeLineSection NewSection(int64_t start, int64_t end, int32_t channel);
// Written to a file of its own that lives until the test program ends.
QString WriteEditorScenario(const TScenario& scenario);
QString TemporaryFolder();

class TEditorTestMessages final : public IMessagePresenter
{
public:
    TEditorTestMessages() : m_previous(SetMessagePresenter(this)) {}
    ~TEditorTestMessages() override { SetMessagePresenter(m_previous); }

    int messageBoxAnswer = drCancel;
    QStringList shown; // "kind|title|text"

    void ShowNotice(const QString& title, const QString& text) override
    {
        shown << QStringLiteral("notice|") + title + '|' + text;
    }
    void ShowMessageDialog(const QString& title, const QString& text) override
    {
        shown << QStringLiteral("message|") + title + '|' + text;
    }
    bool AskYesNo(const QString& title, const QString& text) override
    {
        shown << QStringLiteral("yesno|") + title + '|' + text;
        return false;
    }
    int ShowErrorDialog(QObject*, const QString& instruction, const QString& content,
                        const QString&) override
    {
        shown << QStringLiteral("error|") + instruction + '|' + content;
        return drOk;
    }
    int AskWithCheckBox(QObject*, const QString&, const QString&, const QString&, const QString&,
                        const QString&, const QString&, bool&) override
    {
        return drNo;
    }
    int ShowMessageBox(const QString&, const QString& text, int) override
    {
        shown << QStringLiteral("box|") + text;
        return messageBoxAnswer;
    }

private:
    IMessagePresenter* m_previous = nullptr;
};

#include "show/ShowOutput.h"

// The show output as the engine would take it, every call recorded in order.
class TRecordingShowOutput final : public IShowOutput
{
public:
    void SetPlaying(bool on) override
    {
        calls << (on ? QStringLiteral("on") : QStringLiteral("off"));
        playing = on;
    }
    void ResetOutput() override
    {
        calls << QStringLiteral("reset");
        sections.clear();
    }
    void SetSections(TSectionList list) override
    {
        calls << QStringLiteral("sections %1").arg(list.size());
        sections = std::move(list);
    }
    void SetFilmTime(int64_t time) override
    {
        calls << QStringLiteral("time %1").arg(time);
        filmTime = time;
    }
    void SetPaused(bool on) override { paused = on; }

    QStringList calls;
    bool playing = false;
    bool paused = false;
    int64_t filmTime = -1;
    TSectionList sections;
};
