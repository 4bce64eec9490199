#include "media/MpvSeek.h"

TMpvSeek::TAnswer TMpvSeek::On(TEvent event)
{
    const TStage stage = m_stage;
    switch (event) {
    case se_Asked:
        m_stage = sk_Asked;
        return sa_None;
    case se_Reset:
        m_stage = sk_Settled;
        return sa_None;
    case se_Answered:
        if (stage == sk_Asked)
            m_stage = sk_Answered;
        return sa_None;
    case se_Refused:
        if (stage == sk_Asked)
            m_stage = sk_Settled; // nothing moves: what time-pos says is the frame shown
        return sa_None;
    case se_Started: // a seek event before the answer is an earlier seek's
        if (stage == sk_Answered)
            m_stage = sk_Seeking;
        return sa_None;
    case se_Restarted: // one before the seek event ends an earlier seek, or the opening
        if (stage != sk_Seeking)
            return sa_None;
        m_stage = sk_Landing;
        return sa_AskPosition;
    case se_PositionKnown: // asked at an earlier landing: a newer seek is on its way
        if (stage != sk_Landing)
            return sa_None;
        m_stage = sk_Settled;
        return sa_ReportPosition;
    }
    return sa_None;
}
