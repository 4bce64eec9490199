#pragma once
// Short construction of sections and channel map entries for the tests.

#include "scenario/ChannelMap.h"
#include "scenario/TimeLineTypes.h"

inline TTimeLineSection MakeSection(int64_t start, int64_t end, int64_t length,
                                    TSectionPointList points, int32_t mode = smStretch,
                                    int32_t channel = 1, int32_t width = 1)
{
    TTimeLineSection s;
    s.StartPosition = start;
    s.EndPosition = end;
    s.OriginalLength = length;
    s.StretchMode = mode;
    s.PointList = std::move(points);
    s.DmxChannel = channel;
    s.DmxChannelWidth = width;
    return s;
}

inline TChannelSettings MakeChannel(int32_t channel, const QString& name = {}, int32_t rest = 0,
                                    int32_t max = 255, int32_t lead = 0,
                                    TPauseRule onPause = TPauseRule::Hold)
{
    return {channel, name, rest, max, lead, onPause};
}
