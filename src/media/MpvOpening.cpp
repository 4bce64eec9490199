#include "media/MpvOpening.h"

TMpvOpening::TAnswer TMpvOpening::On(TEvent event)
{
    const TStage stage = m_stage;
    switch (event) {
    case oe_LoadAsked:
        m_stage = os_Asked;
        return oa_None;
    case oe_Closed:
        m_stage = os_Closed;
        return oa_None;
    case oe_LoadTaken:
        if (stage == os_Asked)
            m_stage = os_Taken;
        return oa_None;
    case oe_LoadRefused:
        if (stage != os_Asked)
            return oa_None;
        m_stage = os_Closed;
        return oa_ReportFailure;
    case oe_FileStarted:
        if (stage == os_Taken)
            m_stage = os_Started;
        return oa_None;
    case oe_FileLoaded:
        if (stage != os_Started)
            return oa_None;
        m_stage = os_Probing;
        m_valuesAwaited = kValuesAsked;
        return oa_AskValues;
    case oe_FileFailed:
        if (stage != os_Started && stage != os_Probing)
            return oa_None; // the earlier film's, or one that opened: no opening failed
        m_stage = os_Closed;
        return oa_ReportFailure;
    case oe_ValueKnown:
        if (stage != os_Probing || --m_valuesAwaited > 0)
            return oa_None;
        m_stage = os_Open;
        return oa_ReportOpened;
    case oe_EndReached:
        if (stage != os_Open)
            return oa_None;
        m_stage = os_Ended;
        return oa_ReportEnd;
    case oe_Rewound:
        if (stage == os_Ended)
            m_stage = os_Open;
        return oa_None;
    }
    return oa_None;
}
