#pragma once
// The polyline that draws a section's curve inside its box on the track. Every repeat of a
// copied pattern is placed at its exact time, only the part of the section inside the clip is
// built, and where the curve has more corners than the clip has pixel columns it is reduced to
// the lowest and highest value of each column (two points per column), so a 1 ms pattern over
// an hour costs no more than a plain curve.

#include "scenario/TimeLineTypes.h"
#include "timeline/TrackScale.h"

#include <QPointF>
#include <vector>

struct TCurveBox
{
    double top;    // y of the box's top edge (value MaxValue - MinValue)
    double height; // y of the bottom edge is top + height (value 0)
    double clipLeft;
    double clipRight; // the visible x span of the box
};

std::vector<QPointF> BuildCurvePath(const TTimeLineSection& section, const TTrackScale& scale,
                                    const TCurveBox& box);
