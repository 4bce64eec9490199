// One sweep per channel over the sections that write it, in start order: each section
// conflicts with those still active when it starts. A pair met on several channels (two
// channel pairs overlapping) is one conflict over the channels they share.

#include "scenario/ChannelConflicts.h"

#include "scenario/DmxChannels.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

namespace {

struct TEntry
{
    int64_t start;
    int64_t end;
    int channel; // 0-based
    int order;   // in the output list
    TConflictSection ref;
};

} // namespace

std::vector<TChannelConflict> FindChannelConflicts(const TTimeLinePanelDataList& tracks)
{
    // One list of every (channel, section), allocated once: an editor computes this after
    // every edit of a large scenario, and a list per channel grown entry by entry left
    // megabytes of heap behind.
    size_t count = 0;
    for (const TTimeLinePanelData& track : tracks) {
        if (track.Mute)
            continue;
        for (const TTimeLineSection& section : track.Sections)
            if (FirstChannelIndex(section) >= 0)
                count += size_t(section.DmxChannelWidth);
    }
    std::vector<TEntry> entries;
    entries.reserve(count);
    int order = 0;
    for (size_t t = 0; t < tracks.size(); ++t) {
        if (tracks[t].Mute)
            continue;
        const TSectionList& sections = tracks[t].Sections;
        for (size_t s = 0; s < sections.size(); ++s, ++order) {
            const int first = FirstChannelIndex(sections[s]);
            if (first < 0 || sections[s].StartPosition > sections[s].EndPosition)
                continue;
            for (int c = first; c < first + sections[s].DmxChannelWidth; ++c)
                entries.push_back({sections[s].StartPosition,
                                   sections[s].EndPosition,
                                   c,
                                   order,
                                   {int(t), int(s)}});
        }
    }
    // Per channel in start order, ties in output order: each channel's sweep below.
    std::sort(entries.begin(), entries.end(), [](const TEntry& a, const TEntry& b) {
        return std::tie(a.channel, a.start, a.order) < std::tie(b.channel, b.start, b.order);
    });

    std::map<std::pair<int, int>, TChannelConflict> pairs; // by the two orders
    std::vector<TEntry> active;
    for (size_t i = 0; i < entries.size(); ++i) {
        const TEntry& entry = entries[i];
        if (i == 0 || entries[i - 1].channel != entry.channel)
            active.clear();
        std::erase_if(active, [&](const TEntry& a) { return a.end < entry.start; });
        for (const TEntry& other : active) {
            const bool otherFirst = other.order < entry.order;
            const TEntry& earlier = otherFirst ? other : entry;
            const TEntry& later = otherFirst ? entry : other;
            auto [found, added] = pairs.try_emplace({earlier.order, later.order});
            TChannelConflict& conflict = found->second;
            if (added)
                conflict = {entry.channel + 1,
                            entry.channel + 1,
                            std::max(earlier.start, later.start),
                            std::min(earlier.end, later.end),
                            earlier.ref,
                            later.ref};
            conflict.LastChannel = entry.channel + 1;
        }
        active.push_back(entry);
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
