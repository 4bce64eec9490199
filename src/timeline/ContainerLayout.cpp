#include "timeline/ContainerLayout.h"

int TrackWidthFor(int containerWidth)
{
    return containerWidth - 2 * kContainerMargin - kScrollBarReserve;
}

std::vector<int> StackTops(const std::vector<int>& heights)
{
    std::vector<int> tops;
    int y = kContainerGap;
    for (int h : heights) {
        tops.push_back(y);
        y += h + kContainerGap;
    }
    return tops;
}

std::vector<QPoint> FlowPositions(const std::vector<QSize>& sizes, int containerWidth)
{
    std::vector<QPoint> positions;
    int x = kContainerMargin;
    int y = kContainerGap;
    for (size_t i = 0; i < sizes.size(); ++i) {
        if (x != kContainerMargin && x + sizes[i].width() > containerWidth - 20) {
            x = kContainerMargin;
            y += sizes[i - 1].height() + kContainerGap;
        }
        positions.emplace_back(x, y);
        x += sizes[i].width() + kContainerMargin;
    }
    return positions;
}
