// One sweep per channel over the sections that write it, in start order: each section
// conflicts with those still active when it starts. A pair met on several channels (two
// channel pairs overlapping) is one conflict over the channels they share.

#include "scenario/ChannelConflicts.h"

#include "scenario/DmxChannels.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace {

struct TEntry
{
    int64_t start;
    int64_t end;
    int order; // in the output list
    TConflictSection ref;
};

} // namespace

std::vector<TChannelConflict> FindChannelConflicts(const TTimeLinePanelDataList& tracks)
{
    std::array<std::vector<TEntry>, kDmxChannelCount> byChannel;
    int order = 0;
    for (size_t t = 0; t < tracks.size(); ++t) {
        if (tracks[t].Mute)
            continue;
        const TSectionList& sections = tracks[t].Sections;
        for (size_t s = 0; s < sections.size(); ++s, ++order) {
            const int first = FirstChannelIndex(sections[s]);
            if (first < 0 || sections[s].StartPosition > sections[s].EndPosition)
                continue;
            const TEntry entry{
                sections[s].StartPosition, sections[s].EndPosition, order, {int(t), int(s)}};
            for (int c = first; c < first + sections[s].DmxChannelWidth; ++c)
                byChannel[c].push_back(entry);
        }
    }

    std::map<std::pair<int, int>, TChannelConflict> pairs; // by the two orders
    std::vector<TEntry> active;
    for (int c = 0; c < kDmxChannelCount; ++c) {
        std::vector<TEntry>& entries = byChannel[c];
        std::stable_sort(entries.begin(), entries.end(),
                         [](const TEntry& a, const TEntry& b) { return a.start < b.start; });
        active.clear();
        for (const TEntry& entry : entries) {
            std::erase_if(active, [&](const TEntry& a) { return a.end < entry.start; });
            for (const TEntry& other : active) {
                const bool otherFirst = other.order < entry.order;
                const TEntry& earlier = otherFirst ? other : entry;
                const TEntry& later = otherFirst ? entry : other;
                auto [found, added] = pairs.try_emplace({earlier.order, later.order});
                TChannelConflict& conflict = found->second;
                if (added)
                    conflict = {c + 1,
                                c + 1,
                                std::max(earlier.start, later.start),
                                std::min(earlier.end, later.end),
                                earlier.ref,
                                later.ref};
                conflict.LastChannel = c + 1;
            }
            active.push_back(entry);
        }
    }

    std::vector<TChannelConflict> conflicts;
    conflicts.reserve(pairs.size());
    for (auto& [orders, conflict] : pairs)
        conflicts.push_back(conflict);
    std::stable_sort(conflicts.begin(), conflicts.end(),
                     [](const TChannelConflict& a, const TChannelConflict& b) {
                         return std::pair(a.FirstChannel, a.Start) <
                                std::pair(b.FirstChannel, b.Start);
                     });
    return conflicts;
}

std::vector<std::vector<int>> ConflictingSections(const std::vector<TChannelConflict>& conflicts,
                                                  size_t trackCount)
{
    std::vector<std::vector<int>> sections(trackCount);
    for (const TChannelConflict& conflict : conflicts) {
        for (const TConflictSection& ref : {conflict.Earlier, conflict.Later}) {
            if (ref.Track >= 0 && size_t(ref.Track) < trackCount)
                sections[size_t(ref.Track)].push_back(ref.Section);
        }
    }
    for (std::vector<int>& list : sections) {
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
    }
    return sections;
}
