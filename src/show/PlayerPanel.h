#pragma once
// What the player window shows, as plain state: the projection controller writes it, the
// window paints it and turns its buttons into the controller's calls. Main thread only.

#include "show/ChaseStatusTexts.h"

#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

enum TStopButtonMode : int
{
    sbAbort = 0, // "Przerwij": asks, then ends the show
    sbClose = 1, // "Zamknij": the film has ended, closes the window
};

class TPlayerPanel
{
    Q_DECLARE_TR_FUNCTIONS(TPlayerPanel)

public:
    TPlayerPanel(); // as the window is created: reset, both time displays 0

    // Title and status empty, progress 0, Start and Pause disabled, stop button "Przerwij".
    // The time displays are left as they are.
    void ResetWindow();
    // Both time displays 0; the window appears and the main window is disabled.
    void ShowWindow();
    // The window goes away and the main window is enabled again.
    void CloseWindow();

    void SetTitle(const QString& text);
    void SetInfo(const QString& text);
    // Whether the DMX output reaches the network (TDmxOutputWatch's status); kept by
    // ResetWindow, since it describes the output, not the show.
    void SetOutputState(const QString& text);
    void SetTimeCurr(double days);
    void SetTimeAll(double days);
    void SetProgressMax(int64_t value);
    void SetProgressPosition(int64_t value);
    void SetPlayEnabled(bool value);
    void SetPauseEnabled(bool value);
    void SetStopMode(TStopButtonMode mode);
    // A show that follows timecode shows how; nothing for one on its own clock.
    void SetChase(const std::optional<TChaseStatusTexts>& chase);

    const QString& Title() const { return m_title; }
    const QString& Info() const { return m_info; }
    const QString& OutputState() const { return m_outputState; }
    double TimeCurr() const { return m_timeCurr; }
    double TimeAll() const { return m_timeAll; }
    int64_t ProgressMax() const { return m_progressMax; }
    int64_t ProgressPosition() const { return m_progressPosition; }
    bool PlayEnabled() const { return m_playEnabled; }
    bool PauseEnabled() const { return m_pauseEnabled; }
    TStopButtonMode StopMode() const { return m_stopMode; }
    QString StopCaption() const;
    const std::optional<TChaseStatusTexts>& Chase() const { return m_chase; }
    bool Visible() const { return m_visible; }

    std::function<void()> OnChanged;
    std::function<void()> OnShow;
    std::function<void()> OnClose;

private:
    void changed();

    QString m_title;
    QString m_info;
    QString m_outputState;
    double m_timeCurr = 0;
    double m_timeAll = 0;
    int64_t m_progressMax = 100;
    int64_t m_progressPosition = 0;
    bool m_playEnabled = false;
    bool m_pauseEnabled = false;
    TStopButtonMode m_stopMode = sbAbort;
    std::optional<TChaseStatusTexts> m_chase;
    bool m_visible = false;
};

// "nnn:ss": whole minutes in three digits, then seconds, of a value in days.
QString FormatLedTime(double days);
// The progress bar's text, "%.0f%%" of position out of maximum (0 when there is no maximum).
QString FormatProgress(int64_t position, int64_t maximum);
