#include "artnet/ArtNetTriggerDetector.h"

namespace {
constexpr uint8_t kHigh = 127;
} // namespace

std::vector<int> TArtNetTriggerDetector::Feed(int universe, std::span<const uint8_t> data)
{
    std::vector<uint8_t>& previous = m_previous[universe];
    std::vector<int> rising;
    for (size_t i = 0; i < data.size(); ++i) {
        const uint8_t old = i < previous.size() ? previous[i] : 0;
        if (data[i] >= kHigh && old < kHigh)
            rising.push_back(static_cast<int>(i) + 1);
    }
    previous.assign(data.begin(), data.end());
    return rising;
}
