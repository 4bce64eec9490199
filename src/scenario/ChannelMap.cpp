#include "scenario/ChannelMap.h"

#include "core/FileSystem.h"
#include "core/Paths.h"
#include "core/XmlTextWriter.h"
#include "core/XmlValue.h"
#include "scenario/DmxFrame.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr int32_t kNotANumber = std::numeric_limits<int32_t>::min();

struct TRange
{
    const char* name;
    int32_t low;
    int32_t high;
};

constexpr TRange kRest{"RestValue", 0, 255};
constexpr TRange kMax{"MaxValue", 0, 255};
constexpr TRange kLead{"LeadTime", 0, kMaxChannelLeadTime};

constexpr std::array<const char*, 6> kNames{"DmxChannel", "Name",     "RestValue",
                                            "MaxValue",   "LeadTime", "OnPause"};

QString outside(const TRange& range, int32_t value)
{
    return QStringLiteral("%1 %2 is outside %3-%4")
        .arg(QLatin1String(range.name))
        .arg(value)
        .arg(range.low)
        .arg(range.high);
}

// The value of one element: missing or empty gives the default silently; a text that is no
// number, or a number out of range, gives the default and a line.
int32_t readValue(pugi::xml_node element, const TRange& range, int32_t defaultValue,
                  const QString& where, QStringList& problems)
{
    std::string buffer;
    const char* text = ElementText(element, buffer);
    if (!text || !*text)
        return defaultValue;
    const int32_t value = XmlTextInteger(text, kNotANumber);
    if (value == kNotANumber)
        problems << QStringLiteral("%1: %2 \"%3\" is not a number, %4 used")
                        .arg(where, QLatin1String(range.name), QString::fromUtf8(text))
                        .arg(defaultValue);
    else if (value < range.low || value > range.high)
        problems << QStringLiteral("%1: %2, %3 used")
                        .arg(where, outside(range, value))
                        .arg(defaultValue);
    else
        return value;
    return defaultValue;
}

TPauseRule readPauseRule(pugi::xml_node element, const QString& where, QStringList& problems)
{
    const QString text = ReadElementString(element, QString());
    if (text.isEmpty() || text == QLatin1String("hold"))
        return TPauseRule::Hold;
    if (text == QLatin1String("rest"))
        return TPauseRule::Rest;
    problems << QStringLiteral("%1: OnPause \"%2\" is neither \"hold\" nor \"rest\", \"hold\" used")
                    .arg(where, text);
    return TPauseRule::Hold;
}

// The entry of one "Channel" element, or false when it names no channel it can be for.
bool readEntry(pugi::xml_node node, int number, TChannelSettings& entry, QStringList& problems)
{
    std::array<pugi::xml_node, kNames.size()> found;
    FindChildElements(node, kNames, found);
    std::string buffer;
    const char* channelText = ElementText(found[0], buffer);
    const int32_t channel = channelText ? XmlTextInteger(channelText, kNotANumber) : kNotANumber;
    if (channel < 1 || channel > kDmxChannelCount) {
        problems << QStringLiteral("entry %1 left out: DmxChannel \"%2\" is not a channel 1-512")
                        .arg(number)
                        .arg(channelText ? QString::fromUtf8(channelText) : QString());
        return false;
    }
    const QString where = QStringLiteral("channel %1").arg(channel);
    entry.DmxChannel = channel;
    entry.Name = ReadElementString(found[1], QString());
    entry.RestValue = readValue(found[2], kRest, 0, where, problems);
    entry.MaxValue = readValue(found[3], kMax, 255, where, problems);
    entry.LeadTime = readValue(found[4], kLead, 0, where, problems);
    entry.OnPause = readPauseRule(found[5], where, problems);
    return true;
}

} // namespace

const TChannelSettings* FindChannel(const TChannelMap& map, int channel)
{
    const auto found =
        std::lower_bound(map.begin(), map.end(), channel,
                         [](const TChannelSettings& s, int c) { return s.DmxChannel < c; });
    return found != map.end() && found->DmxChannel == channel ? &*found : nullptr;
}

QStringList ChannelSettingsProblems(const TChannelSettings& settings)
{
    QStringList problems;
    if (settings.DmxChannel < 1 || settings.DmxChannel > kDmxChannelCount)
        problems << QStringLiteral("DmxChannel %1 is outside 1-512").arg(settings.DmxChannel);
    for (const auto& [range, value] : {std::pair{kRest, settings.RestValue},
                                       {kMax, settings.MaxValue},
                                       {kLead, settings.LeadTime}}) {
        if (value < range.low || value > range.high)
            problems << outside(range, value);
    }
    return problems;
}

QString PauseRuleText(TPauseRule rule)
{
    return rule == TPauseRule::Rest ? QStringLiteral("rest") : QStringLiteral("hold");
}

QString DefaultChannelMapFile()
{
    return GetAppDataFolder(false) + QLatin1String("channels.xml");
}

bool ReadChannelMap(const QString& fileName, TChannelMap& map, TChannelMapReport& report)
{
    map.clear();
    report = {};
    if (!FileExists(fileName))
        return true;
    pugi::xml_document doc;
    if (!LoadXmlDocument(doc, fileName, report.Error, TXmlUse::ReadOnly))
        return false;
    int number = 0;
    for (pugi::xml_node node = doc.document_element().first_child(); node;
         node = node.next_sibling()) {
        if (node.type() != pugi::node_element)
            continue;
        TChannelSettings entry;
        if (!readEntry(node, ++number, entry, report.Problems))
            continue;
        if (FindChannel(map, entry.DmxChannel)) {
            report.Problems << QStringLiteral("entry %1 left out: channel %2 has an entry already")
                                   .arg(number)
                                   .arg(entry.DmxChannel);
            continue;
        }
        map.insert(std::upper_bound(map.begin(), map.end(), entry,
                                    [](const TChannelSettings& a, const TChannelSettings& b) {
                                        return a.DmxChannel < b.DmxChannel;
                                    }),
                   std::move(entry));
    }
    return true;
}

bool WriteChannelMap(const QString& fileName, const TChannelMap& map, TFileError& error)
{
    TChannelMap sorted = map;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const TChannelSettings& a, const TChannelSettings& b) {
                         return a.DmxChannel < b.DmxChannel;
                     });
    TXmlTextWriter writer;
    writer.Open("Channels");
    for (const TChannelSettings& entry : sorted) {
        writer.Open("Channel");
        writer.Integer("DmxChannel", entry.DmxChannel);
        writer.String("Name", entry.Name);
        writer.Integer("RestValue", entry.RestValue);
        writer.Integer("MaxValue", entry.MaxValue);
        writer.Integer("LeadTime", entry.LeadTime);
        writer.String("OnPause", PauseRuleText(entry.OnPause));
        writer.Close();
    }
    writer.Close();
    return SaveXmlText(writer.Text(), fileName, error);
}
