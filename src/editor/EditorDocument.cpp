#include "editor/EditorDocument.h"

#include "core/FileName.h"
#include "scenario/ScenarioFile.h"

#include <QFileInfo>
#include <algorithm>

TBasicData BasicDataOf(const TScenario& scenario)
{
    return {scenario.Title, scenario.LeftFileName, scenario.RightFileName, scenario.PreviewFileName,
            scenario.ForceCodecName};
}

TTrackHeader HeaderOf(const TTimeLinePanelData& track)
{
    return {track.Caption, track.Mute, track.Lock, track.Height, track.Collapsed};
}

const TTimeLinePanelData& TEditorDocument::Track(int index) const
{
    return m_scenario.TimeLinePanels.at(size_t(index));
}

TTimeLinePanelData& TEditorDocument::track(int index)
{
    return m_scenario.TimeLinePanels.at(size_t(index));
}

void TEditorDocument::Reset(const TScenario& scenario)
{
    m_scenario = scenario;
    m_fileName.clear();
    m_modified = false;
    changed(TDocumentChange::Everything);
    m_modified = false;
}

bool TEditorDocument::Load(const QString& fileName)
{
    TScenario read;
    const bool complete = ReadScenario(fileName, read);
    m_scenario = read;
    m_fileName = complete ? fileName : QString();
    changed(TDocumentChange::Everything);
    m_modified = false;
    return complete;
}

bool TEditorDocument::Save(const QString& fileName)
{
    TScenario written = m_scenario;
    if (written.Title.trimmed().isEmpty())
        written.Title = ReadableText(QFileInfo(fileName).completeBaseName());
    if (!WriteScenario(fileName, written))
        return false;
    // The window's caption keeps the old title until the next basic-data change.
    m_scenario.Title = written.Title;
    m_fileName = fileName;
    m_modified = false;
    return true;
}

void TEditorDocument::SetDerivedPreviewFileName(const QString& fileName)
{
    m_scenario.PreviewFileName = fileName;
}

void TEditorDocument::SetBasicData(const TBasicData& data)
{
    m_scenario.Title = data.Title;
    m_scenario.LeftFileName = data.LeftFileName;
    m_scenario.RightFileName = data.RightFileName;
    m_scenario.PreviewFileName = data.PreviewFileName;
    m_scenario.ForceCodecName = data.ForceCodecName;
    changed(TDocumentChange::BasicData);
}

void TEditorDocument::InsertTrack(int index, const TTimeLinePanelData& data)
{
    auto& tracks = m_scenario.TimeLinePanels;
    tracks.insert(tracks.begin() + qBound(0, index, TrackCount()), data);
    changed(TDocumentChange::TrackInserted, qBound(0, index, TrackCount() - 1));
}

TTimeLinePanelData TEditorDocument::RemoveTrack(int index)
{
    TTimeLinePanelData removed = track(index);
    m_scenario.TimeLinePanels.erase(m_scenario.TimeLinePanels.begin() + index);
    changed(TDocumentChange::TrackRemoved, index);
    return removed;
}

void TEditorDocument::SetTrackHeader(int index, const TTrackHeader& header)
{
    TTimeLinePanelData& data = track(index);
    data.Caption = header.Caption;
    data.Mute = header.Mute;
    data.Lock = header.Lock;
    data.Height = header.Height;
    data.Collapsed = header.Collapsed;
    changed(TDocumentChange::TrackHeader, index);
}

void TEditorDocument::InsertSection(int trackIndex, int index, const TTimeLineSection& section)
{
    TSectionList& sections = track(trackIndex).Sections;
    sections.insert(sections.begin() + qBound(0, index, int(sections.size())), section);
    changed(TDocumentChange::TrackSections, trackIndex);
}

TTimeLineSection TEditorDocument::RemoveSection(int trackIndex, int index)
{
    TSectionList& sections = track(trackIndex).Sections;
    TTimeLineSection removed = sections.at(size_t(index));
    sections.erase(sections.begin() + index);
    changed(TDocumentChange::TrackSections, trackIndex);
    return removed;
}

std::vector<TTimeLineSection> TEditorDocument::RemoveSections(int trackIndex,
                                                              const std::vector<int>& indexes)
{
    TSectionList& sections = track(trackIndex).Sections;
    std::vector<TTimeLineSection> removed;
    removed.reserve(indexes.size());
    size_t kept = 0;
    auto next = indexes.begin();
    for (size_t i = 0; i < sections.size(); ++i) {
        if (next != indexes.end() && size_t(*next) == i) {
            removed.push_back(std::move(sections[i]));
            ++next;
        } else {
            if (kept != i)
                sections[kept] = std::move(sections[i]);
            ++kept;
        }
    }
    sections.erase(sections.begin() + std::ptrdiff_t(kept), sections.end());
    changed(TDocumentChange::TrackSections, trackIndex);
    return removed;
}

void TEditorDocument::InsertSections(int trackIndex, const std::vector<int>& indexes,
                                     const std::vector<TTimeLineSection>& sections)
{
    TSectionList& list = track(trackIndex).Sections;
    const size_t total = list.size() + std::min(indexes.size(), sections.size());
    TSectionList merged;
    merged.reserve(total);
    size_t from = 0, k = 0;
    while (merged.size() < total) {
        // An index past the end appends.
        if (k < indexes.size() && k < sections.size() &&
            (size_t(indexes[k]) <= merged.size() || from == list.size()))
            merged.push_back(sections[k++]);
        else
            merged.push_back(std::move(list[from++]));
    }
    list = std::move(merged);
    changed(TDocumentChange::TrackSections, trackIndex);
}

void TEditorDocument::ReplaceSection(int trackIndex, int index, const TTimeLineSection& section)
{
    track(trackIndex).Sections.at(size_t(index)) = section;
    changed(TDocumentChange::TrackSections, trackIndex);
}

void TEditorDocument::InsertIndicator(int index, const TIndicator& indicator)
{
    TIndicatorList& list = m_scenario.Indicators;
    list.insert(list.begin() + qBound(0, index, int(list.size())), indicator);
    changed(TDocumentChange::Indicators);
}

TIndicator TEditorDocument::RemoveIndicator(int index)
{
    TIndicatorList& list = m_scenario.Indicators;
    TIndicator removed = list.at(size_t(index));
    list.erase(list.begin() + index);
    changed(TDocumentChange::Indicators);
    return removed;
}

void TEditorDocument::ReplaceIndicator(int index, const TIndicator& indicator)
{
    m_scenario.Indicators.at(size_t(index)) = indicator;
    changed(TDocumentChange::Indicators);
}

void TEditorDocument::changed(TDocumentChange::TKind kind, int trackIndex)
{
    m_modified = true;
    const TDocumentChange change{kind, trackIndex};
    if (m_batch > 0) {
        if (m_pending.empty() || !(m_pending.back() == change))
            m_pending.push_back(change);
        return;
    }
    if (OnChange)
        OnChange(change);
}

void TEditorDocument::BeginBatch()
{
    ++m_batch;
}

void TEditorDocument::EndBatch()
{
    if (m_batch == 0 || --m_batch > 0)
        return;
    const std::vector<TDocumentChange> pending = std::move(m_pending);
    m_pending.clear();
    if (OnChange)
        for (const TDocumentChange& change : pending)
            OnChange(change);
}
