#pragma once
// Recording stand-ins for what the projection controller talks to.

#include "core/MemRegistry.h"
#include "core/Messages.h"
#include "show/MonitorList.h"
#include "show/ShowOutput.h"
#include "support/BlankStore.h"

#include <QSize>
#include <QStringList>
#include <vector>

class TRecordingOutput final : public IShowOutput
{
public:
    void SetPlaying(bool playing) override
    {
        calls << (playing ? QStringLiteral("play") : QStringLiteral("disarm"));
        this->playing = playing;
    }
    void ResetOutput() override
    {
        calls << QStringLiteral("reset");
        filmTime = 0;
        sections.clear();
    }
    void SetSections(TSectionList list) override
    {
        calls << QStringLiteral("sections %1").arg(list.size());
        sections = std::move(list);
    }
    void SetFilmTime(int64_t time) override { filmTime = time; }
    void SetPaused(bool on) override { paused = on; }

    QStringList calls;
    bool playing = false;
    bool paused = false;
    int64_t filmTime = -1;
    TSectionList sections;
};

class TFixedMonitors final : public IMonitorList
{
public:
    int MonitorCount() const override { return static_cast<int>(sizes.size()); }
    int MonitorWidth(int i) const override { return sizes.at(static_cast<size_t>(i)).width(); }
    int MonitorHeight(int i) const override { return sizes.at(static_cast<size_t>(i)).height(); }
    std::vector<QSize> sizes;
};

// Nothing stored: every setting starts at its default; tests write what they need.
using TEmptyBackend = TBlankBackend;

class TRecordingPresenter final : public IMessagePresenter
{
public:
    TRecordingPresenter() : m_previous(SetMessagePresenter(this)) {}
    ~TRecordingPresenter() override { SetMessagePresenter(m_previous); }

    void ShowNotice(const QString& title, const QString& text) override
    {
        shown << QStringLiteral("notice ") + title + QStringLiteral(" | ") + text;
    }
    void ShowMessageDialog(const QString& title, const QString& text) override
    {
        shown << QStringLiteral("message ") + title + QStringLiteral(" | ") + text;
    }
    bool AskYesNo(const QString& title, const QString& text) override
    {
        shown << QStringLiteral("ask ") + title + QStringLiteral(" | ") + text;
        return answer;
    }
    int ShowErrorDialog(QObject*, const QString& instruction, const QString& content,
                        const QString&) override
    {
        shown << QStringLiteral("error ") + instruction + QStringLiteral(" | ") + content;
        return drOk;
    }
    int AskWithCheckBox(QObject*, const QString&, const QString&, const QString&, const QString&,
                        const QString&, const QString&, bool&) override
    {
        return drNo;
    }
    int ShowMessageBox(const QString& caption, const QString& text, int) override
    {
        shown << QStringLiteral("box ") + caption + QStringLiteral(" | ") + text;
        return drOk;
    }

    QStringList shown;
    bool answer = false;

private:
    IMessagePresenter* m_previous;
};
