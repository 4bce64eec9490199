#include "timeline/TrackValues.h"

#include "scenario/ChannelLabel.h"
#include "scenario/DmxFrame.h"

TTrackValues UpdateTrackValues(const TSectionList& sections, bool mute, int64_t time,
                               std::vector<int64_t>& values, const TChannelMap* map)
{
    TTrackValues result;
    values.resize(sections.size(), 0);
    for (size_t i = 0; i < sections.size(); ++i) {
        const TTimeLineSection& s = sections[i];
        const int64_t value = mute ? 0 : EvaluateSection(s, time);
        if (s.StartPosition <= time && time <= s.EndPosition)
            result.label = ChannelLabel(map, s.DmxChannel) + QStringLiteral(" = %1").arg(value);
        if (value != values[i])
            result.changed.push_back(int(i));
        values[i] = value;
    }
    return result;
}
