#pragma once
// The channel map a command applies: the data folder's "channels.xml" by default (none when
// it is missing), "--channel-map FILE" another one, "--no-channel-map" none.

#include "cli/CliArguments.h"
#include "scenario/ChannelFrameRules.h"
#include "scenario/ChannelMap.h"

#include <QString>
#include <QStringList>
#include <optional>

inline constexpr const char* kChannelMapOption = "channel-map";
inline constexpr const char* kNoChannelMapFlag = "no-channel-map";

// The lines the commands' help shows for the two options.
inline constexpr const char* kChannelMapHelp =
    "  --channel-map FILE  the channel map (rest values, limits, lead times); by default\n"
    "                      channels.xml in the data folder, when it is there\n"
    "  --no-channel-map    apply none\n";

struct TCliChannelMap
{
    QString FileName; // the map chosen; empty: none
    TChannelMap Map;
    QStringList Problems; // what the reader did not take as it stands
    QString Failure;      // set when the chosen map could not be read

    // The rules to compose with; none without a map.
    std::optional<TChannelFrameRules> Rules() const;
};

// What is wrong with the options (both given), or empty.
QString ChannelMapUsageError(const TCliArguments& arguments);

// Reads the map the options choose. A file named with --channel-map must exist.
TCliChannelMap ChosenChannelMap(const TCliArguments& arguments);

// For the commands that compose frames: the reader's problems as warnings on standard error;
// false, with the failure said, when the chosen map could not be read.
bool ReportChannelMap(const TCliChannelMap& map);
