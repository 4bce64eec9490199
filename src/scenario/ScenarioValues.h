#pragma once
// The records of a scenario file as the texts of their value elements, and the format's rules
// that turn those texts into the scenario: defaults, the cut description, resolved file names
// and the items left out. A text is "" (or nullptr) for an element that is missing or holds
// elements. Both readers of the file, the walk over a parsed document and the one-pass scan of
// the text, build the scenario through these, so they cannot differ in the rules.

#include "scenario/TimeLineTypes.h"

#include <QString>
#include <QStringList>
#include <array>
#include <span>

// The child element names of each record, in the order of the texts the builders take. A
// list's slot (the last ones) holds no text: its child elements are the list's items,
// whatever their names.
inline constexpr std::array<const char*, 8> kScenarioValueNames{
    "Title",          "LeftFileName",  "RightFileName", "PreviewFileName",
    "ForceCodecName", "TimecodeStart", "Indicators",    "TimeLinePanels"};
inline constexpr size_t kScenarioIndicators = 6, kScenarioTracks = 7;
inline constexpr std::array<const char*, 3> kIndicatorValueNames{"Time", "Desc", "Color"};
inline constexpr std::array<const char*, 6> kTrackValueNames{"Caption", "Mute",      "Lock",
                                                             "Height",  "Collapsed", "Sections"};
inline constexpr size_t kTrackSections = 5;
inline constexpr std::array<const char*, 12> kSectionValueNames{
    "StartPosition",  "EndPosition",     "EfectName",     "OutputType",
    "DmxChannel",     "DmxChannelWidth", "MinValue",      "MaxValue",
    "OriginalLength", "StretchMode",     "ImageFileName", "PointList"};
inline constexpr size_t kSectionPoints = 11;
inline constexpr std::array<const char*, 2> kPointValueNames{"Position", "Value"};

using TValueTexts = std::span<const char* const>;

// The scenario's own values (video names relative to fileName).
void ScenarioValuesFromTexts(TValueTexts texts, const QString& fileName, TScenario& scenario);
TIndicator IndicatorFromTexts(TValueTexts texts);
// Keeps the number-th indicator of the list unless its time is missing or negative.
void AddIndicator(TIndicator&& indicator, int number, TScenario& scenario, QStringList* dropped);
// The track's own values; its sections are added one by one.
void TrackValuesFromTexts(TValueTexts texts, TTimeLinePanelData& track);
// The section's own values; its points are added one by one.
TTimeLineSection SectionFromTexts(TValueTexts texts);
// Adds the number-th point of a section's list unless its position is missing or negative;
// where starts the line for one left out ("track 1, section 2, ").
void AddPointFromTexts(TValueTexts texts, int number, TSectionPointList& points,
                       QStringList* dropped, const QString& where);
// Keeps the section unless its start or end is missing or negative.
void AddSection(TTimeLineSection&& section, TTimeLinePanelData& track, QStringList* dropped,
                const QString& sectionWhere);

// Where an item is, for the lines of what is left out: "track 2, " and "track 2, section 5"
// (empty without a list of lines: text per section costs).
QString TrackWhere(size_t trackNumber, QStringList* dropped);
QString SectionWhere(const QString& trackWhere, int sectionNumber, QStringList* dropped);
