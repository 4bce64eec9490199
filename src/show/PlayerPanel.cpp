#include "show/PlayerPanel.h"

#include <cmath>

TPlayerPanel::TPlayerPanel()
{
    ResetWindow();
}

void TPlayerPanel::ResetWindow()
{
    m_title.clear();
    m_info.clear();
    m_progressPosition = 0;
    m_playEnabled = false;
    m_pauseEnabled = false;
    m_stopMode = sbAbort;
    changed();
}

void TPlayerPanel::ShowWindow()
{
    m_timeCurr = 0;
    m_timeAll = 0;
    m_visible = true;
    changed();
    if (OnShow)
        OnShow();
}

void TPlayerPanel::CloseWindow()
{
    m_visible = false;
    if (OnClose)
        OnClose();
}

void TPlayerPanel::SetTitle(const QString& text)
{
    m_title = text;
    changed();
}

void TPlayerPanel::SetOutputState(const QString& text)
{
    if (text == m_outputState)
        return;
    m_outputState = text;
    changed();
}

void TPlayerPanel::SetInfo(const QString& text)
{
    m_info = text;
    changed();
}

void TPlayerPanel::SetTimeCurr(double days)
{
    m_timeCurr = days;
    changed();
}

void TPlayerPanel::SetTimeAll(double days)
{
    m_timeAll = days;
    changed();
}

void TPlayerPanel::SetProgressMax(int64_t value)
{
    m_progressMax = value;
    changed();
}

void TPlayerPanel::SetProgressPosition(int64_t value)
{
    m_progressPosition = value;
    changed();
}

void TPlayerPanel::SetPlayEnabled(bool value)
{
    m_playEnabled = value;
    changed();
}

void TPlayerPanel::SetPauseEnabled(bool value)
{
    m_pauseEnabled = value;
    changed();
}

void TPlayerPanel::SetStopMode(TStopButtonMode mode)
{
    m_stopMode = mode;
    changed();
}

void TPlayerPanel::SetChase(const std::optional<TChaseStatusTexts>& chase)
{
    if (chase == m_chase)
        return; // polled often; the window repaints only for news
    m_chase = chase;
    changed();
}

QString TPlayerPanel::StopCaption() const
{
    return m_stopMode == sbClose ? tr("Zamknij") : tr("Przerwij");
}

void TPlayerPanel::changed()
{
    if (OnChanged)
        OnChanged();
}

QString FormatLedTime(double days)
{
    // A small allowance keeps whole seconds whole after the division by 86,400.
    const double seconds = std::floor(days * 86'400.0 + 1e-9);
    const long long total = seconds > 0 ? static_cast<long long>(seconds) : 0;
    return QStringLiteral("%1:%2")
        .arg(total / 60, 3, 10, QLatin1Char('0'))
        .arg(total % 60, 2, 10, QLatin1Char('0'));
}

QString FormatProgress(int64_t position, int64_t maximum)
{
    const double percent =
        maximum > 0 ? 100.0 * static_cast<double>(position) / static_cast<double>(maximum) : 0.0;
    return QString::asprintf("%.0f%%", percent);
}
