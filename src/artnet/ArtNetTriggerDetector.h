#pragma once
// Rising edges of received DMX channels: a channel triggers when it goes from 126 or less to
// 127 or more. The previous input is kept per universe, so a sender that alternates two
// universes cannot make a held channel press again and again; a channel missing from the
// previous input of its universe counts as 0, so the first frame of a universe triggers
// every channel that is already high.

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

class TArtNetTriggerDetector
{
public:
    // The 1-based channels of data that rose, in ascending order. data replaces the
    // previous input of universe (a shorter frame shortens it).
    std::vector<int> Feed(int universe, std::span<const uint8_t> data);

private:
    std::unordered_map<int, std::vector<uint8_t>> m_previous;
};
