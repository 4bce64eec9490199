#pragma once
// The scenario model. Every time is a film time: signed 64-bit milliseconds from the start
// of the film, -1 for no time. All types are values: a copy never changes when the original
// is edited later.

#include <QString>
#include <cstdint>
#include <vector>

struct TSectionPoint
{
    int32_t Position = 0; // ms on the section's OriginalLength
    int32_t Value = 0;
    friend bool operator==(const TSectionPoint&, const TSectionPoint&) = default;
};
using TSectionPointList = std::vector<TSectionPoint>;

enum TStretchMode : int32_t
{
    smStretch = 0, // the curve is scaled to the section's length
    smCopy = 1,    // the curve keeps its timing and repeats every OriginalLength
};

struct TTimeLineSection
{
    int64_t StartPosition = 0;
    int64_t EndPosition = 0; // inclusive
    int64_t OriginalLength = 0;
    int32_t StretchMode = smStretch;
    QString EfectName;
    QString ImageFileName;
    int32_t OutputType = 0; // 0 = DMX
    int32_t DmxChannel = 1; // 1-based
    int32_t DmxChannelWidth = 1;
    int32_t MinValue = 0;
    int32_t MaxValue = 255;
    TSectionPointList PointList;
    friend bool operator==(const TTimeLineSection&, const TTimeLineSection&) = default;
};
using TSectionList = std::vector<TTimeLineSection>;

struct TTimeLinePanelData
{
    QString Caption;
    bool Mute = false;
    bool Lock = false;
    int32_t Height = 80;
    bool Collapsed = false;
    TSectionList Sections;
    friend bool operator==(const TTimeLinePanelData&, const TTimeLinePanelData&) = default;
};
using TTimeLinePanelDataList = std::vector<TTimeLinePanelData>;

inline constexpr int32_t kDefaultIndicatorColor = 0x9F5000; // 0x00BBGGRR: RGB #00509F

struct TIndicator
{
    int64_t Time = -1;
    QString Desc; // at most 255 characters
    int32_t Color = kDefaultIndicatorColor;
    friend bool operator==(const TIndicator&, const TIndicator&) = default;
};
using TIndicatorList = std::vector<TIndicator>;

// TimecodeStart lies below one day.
inline constexpr int64_t kTimecodeStartLimit = 86'400'000;

struct TScenario
{
    QString Title;
    QString LeftFileName;
    QString RightFileName;
    QString PreviewFileName;
    QString ForceCodecName;
    // The timecode at which film time is 0, as the milliseconds since 00:00:00:00 that the
    // timecode stands for: independent of the rate the cinema's timecode turns out to have.
    int64_t TimecodeStart = 0;
    TIndicatorList Indicators;
    TTimeLinePanelDataList TimeLinePanels;
    friend bool operator==(const TScenario&, const TScenario&) = default;
};

// The sections of every unmuted track, tracks in order and sections in track order, copied
// into one flat list: what a show or the editor's live control hands to the Art-Net engine.
TSectionList BuildOutputList(const TTimeLinePanelDataList& panels);
