#pragma once
// The hall's channel map "channels.xml" in the data folder: what the devices on some DMX
// channels need beyond the scenario's values. Document element "Channels", one "Channel"
// element per entry, every value a child element:
//   "DmxChannel" 1..512, "Name", "RestValue" 0..255 (0), "MaxValue" 0..255 (255),
//   "LeadTime" 0..2000 ms (0), "OnPause" "hold" (the default) or "rest".
// A channel without an entry behaves as one with the defaults, so a missing file or an empty
// map changes no frame.

#include "core/XmlFile.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

inline constexpr int32_t kMaxChannelLeadTime = 2000; // ms

enum class TPauseRule
{
    Hold, // "hold": the paused frame keeps the channel's value
    Rest, // "rest": the channel goes to its rest value while the film is paused
};

struct TChannelSettings
{
    int32_t DmxChannel = 1; // 1-based
    QString Name;
    int32_t RestValue = 0;  // what the channel carries when nothing drives it
    int32_t MaxValue = 255; // the output never goes above it
    int32_t LeadTime = 0;   // ms: at film time t the channel carries its value at t + LeadTime
    TPauseRule OnPause = TPauseRule::Hold;
    friend bool operator==(const TChannelSettings&, const TChannelSettings&) = default;
};

// Entries in ascending channel order, one per channel.
using TChannelMap = std::vector<TChannelSettings>;

// The entry of a channel (1-based), or nullptr.
const TChannelSettings* FindChannel(const TChannelMap& map, int channel);

// What is wrong with an entry's values, one English line each ("MaxValue 300 is outside
// 0-255"); empty when every value is within its range.
QStringList ChannelSettingsProblems(const TChannelSettings& settings);

QString PauseRuleText(TPauseRule rule); // "hold", "rest"

// "channels.xml" in the application data folder (not created).
QString DefaultChannelMapFile();

struct TChannelMapReport
{
    TFileError Error;     // set when the file could not be read at all
    QStringList Problems; // one line per value or entry the reader did not take as it stands
};

// Reads the map. A missing file is an empty map and true. A file that cannot be read or is no
// XML gives false, an empty map and report.Error. Otherwise the map holds what the file
// says: a value out of its range or not a number takes its default, an entry without a
// usable "DmxChannel" is left out, of two entries for one channel the first counts; each of
// these adds a line to report.Problems ("channel 5: MaxValue 300 is outside 0-255, 255 used").
bool ReadChannelMap(const QString& fileName, TChannelMap& map, TChannelMapReport& report);

// Replaces the file atomically with the entries in channel order.
bool WriteChannelMap(const QString& fileName, const TChannelMap& map, TFileError& error);
