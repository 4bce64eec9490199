#pragma once
// Short construction of sections for the tests.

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
