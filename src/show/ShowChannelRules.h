#pragma once
// The channel map a show runs with: the data folder's "channels.xml" read into the rules the
// engine composes with. A missing file or a map without entries gives no rules, so the
// frames are those of no map.

#include "scenario/ChannelFrameRules.h"

#include <QString>
#include <QStringList>
#include <memory>

struct TShowChannelRules
{
    std::shared_ptr<const TChannelFrameRules> Rules; // nullptr: none
    TChannelMap Map;                                 // as read, for the channels' names
    QString Failure;      // the file exists but could not be read: no rules
    QStringList Problems; // values the reader did not take as they stand
};

TShowChannelRules LoadShowChannelRules(const QString& fileName);
