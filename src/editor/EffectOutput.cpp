#include "editor/EffectOutput.h"

void TEffectOutput::Arm(const TTimeLinePanelDataList& tracks, int64_t filmTime)
{
    m_armed = false;
    if (!m_output)
        return;
    m_output->SetPlaying(false);
    m_output->ResetOutput();
    if (!m_effectRun)
        return;
    m_output->SetSections(BuildOutputList(tracks));
    m_output->SetFilmTime(filmTime);
    m_output->SetPlaying(true);
    m_armed = true;
}

void TEffectOutput::SwitchOff()
{
    m_armed = false;
    if (m_output)
        m_output->SetPlaying(false);
}

void TEffectOutput::Release()
{
    m_armed = false;
    if (m_output)
        DisarmShowOutput(*m_output);
}

void TEffectOutput::SetFilmTime(int64_t filmTime)
{
    if (m_output)
        m_output->SetFilmTime(filmTime);
}
