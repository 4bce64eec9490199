#include "scenario/ChannelLabel.h"

#include <QCoreApplication>

QString ChannelName(const TChannelMap* map, int channel)
{
    const TChannelSettings* entry = map ? FindChannel(*map, channel) : nullptr;
    return entry ? entry->Name.trimmed() : QString();
}

QString ChannelNumberText(const TChannelMap* map, int channel)
{
    const QString name = ChannelName(map, channel);
    return name.isEmpty() ? QString::number(channel)
                          : QStringLiteral("%1 — %2").arg(channel).arg(name);
}

QString ChannelLabel(const TChannelMap* map, int channel)
{
    return QCoreApplication::translate("ChannelLabel", "DMX %1")
        .arg(ChannelNumberText(map, channel));
}
