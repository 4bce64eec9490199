#include "scenario/TimeLineTypes.h"

TSectionList BuildOutputList(const TTimeLinePanelDataList& panels)
{
    TSectionList out;
    for (const TTimeLinePanelData& panel : panels) {
        if (panel.Mute)
            continue;
        out.insert(out.end(), panel.Sections.begin(), panel.Sections.end());
    }
    return out;
}
