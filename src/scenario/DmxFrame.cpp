#include "scenario/DmxFrame.h"

#include "scenario/ChannelFrameRules.h"
#include "scenario/DmxChannels.h"

void ComposeDmxFrame(const TSectionList& sections, int64_t t, TDmxFrame& frame)
{
    frame.fill(0);
    for (const TTimeLineSection& section : sections) {
        if (t < section.StartPosition || t > section.EndPosition)
            continue;
        const int first = FirstChannelIndex(section);
        if (first < 0)
            continue;
        const int64_t value = EvaluateSection(section, t);
        for (int u = 0; u < section.DmxChannelWidth; ++u)
            frame[first + u] = ValueByte(value, u);
    }
}

void ComposeDmxFrame(const TSectionList& sections, int64_t t, TDmxFrame& frame,
                     const TChannelFrameRules& rules)
{
    frame = rules.RestFrame();
    for (const TTimeLineSection& section : sections) {
        const int first = FirstChannelIndex(section);
        if (first < 0)
            continue;
        const int64_t at = LeadFilmTime(t, rules.LeadTime(first));
        if (at < section.StartPosition || at > section.EndPosition)
            continue;
        rules.Place(EvaluateSection(section, at), first, section.DmxChannelWidth, frame);
    }
}
