#include "timeline/SectionSelection.h"

#include <algorithm>

bool TSectionSelection::Contains(const TSectionRef& ref) const
{
    return std::binary_search(m_refs.begin(), m_refs.end(), ref);
}

std::vector<int> TSectionSelection::InTrack(int track) const
{
    std::vector<int> indexes;
    for (const TSectionRef& ref : m_refs)
        if (ref.Track == track)
            indexes.push_back(ref.Index);
    return indexes;
}

void TSectionSelection::Click(const TSectionRef& ref, TSelectGesture gesture,
                              const TTimeLinePanelDataList& tracks)
{
    switch (gesture) {
    case TSelectGesture::Replace:
        m_refs = {ref};
        break;
    case TSelectGesture::Toggle:
        if (Contains(ref))
            std::erase(m_refs, ref);
        else
            m_refs.push_back(ref);
        break;
    case TSelectGesture::Extend: {
        const bool sameTrack = m_anchor.Track == ref.Track && ref.Track >= 0 &&
                               ref.Track < int(tracks.size()) && m_anchor.Index >= 0 &&
                               m_anchor.Index < int(tracks[size_t(ref.Track)].Sections.size());
        if (!sameTrack) {
            m_refs.push_back(ref);
            break;
        }
        // Along the track in time: everything between the two starts, both included.
        const TSectionList& sections = tracks[size_t(ref.Track)].Sections;
        const int64_t a = sections[size_t(m_anchor.Index)].StartPosition;
        const int64_t b = sections[size_t(ref.Index)].StartPosition;
        for (size_t i = 0; i < sections.size(); ++i)
            if (sections[i].StartPosition >= std::min(a, b) &&
                sections[i].StartPosition <= std::max(a, b))
                m_refs.push_back({ref.Track, int(i)});
        normalise();
        return; // the anchor stays where the range began
    }
    }
    m_anchor = ref;
    normalise();
}

void TSectionSelection::Band(const TTimeLinePanelDataList& tracks, int firstTrack, int lastTrack,
                             int64_t from, int64_t to, bool add)
{
    if (!add)
        m_refs.clear();
    if (from > to)
        std::swap(from, to);
    firstTrack = std::max(firstTrack, 0);
    lastTrack = std::min(lastTrack, int(tracks.size()) - 1);
    for (int t = firstTrack; t <= lastTrack; ++t) {
        const TSectionList& sections = tracks[size_t(t)].Sections;
        for (size_t i = 0; i < sections.size(); ++i)
            if (sections[i].StartPosition <= to && sections[i].EndPosition >= from)
                m_refs.push_back({t, int(i)});
    }
    normalise();
}

void TSectionSelection::SelectAll(const TTimeLinePanelDataList& tracks, int track)
{
    m_refs.clear();
    if (track >= 0 && track < int(tracks.size()))
        for (size_t i = 0; i < tracks[size_t(track)].Sections.size(); ++i)
            m_refs.push_back({track, int(i)});
    normalise();
}

void TSectionSelection::Set(TSectionRefs refs)
{
    m_refs = std::move(refs);
    normalise();
    if (!m_refs.empty())
        m_anchor = m_refs.front();
}

void TSectionSelection::Clear()
{
    m_refs.clear();
    m_anchor = {};
}

void TSectionSelection::Prune(const TTimeLinePanelDataList& tracks)
{
    std::erase_if(m_refs, [&](const TSectionRef& ref) {
        return ref.Track < 0 || ref.Track >= int(tracks.size()) || ref.Index < 0 ||
               ref.Index >= int(tracks[size_t(ref.Track)].Sections.size());
    });
}

void TSectionSelection::TrackInserted(int track)
{
    for (TSectionRef& ref : m_refs)
        if (ref.Track >= track)
            ++ref.Track;
    if (m_anchor.Track >= track)
        ++m_anchor.Track;
}

void TSectionSelection::TrackRemoved(int track)
{
    std::erase_if(m_refs, [&](const TSectionRef& ref) { return ref.Track == track; });
    for (TSectionRef& ref : m_refs)
        if (ref.Track > track)
            --ref.Track;
    if (m_anchor.Track == track)
        m_anchor = {};
    else if (m_anchor.Track > track)
        --m_anchor.Track;
}

void TSectionSelection::normalise()
{
    std::sort(m_refs.begin(), m_refs.end());
    m_refs.erase(std::unique(m_refs.begin(), m_refs.end()), m_refs.end());
}
