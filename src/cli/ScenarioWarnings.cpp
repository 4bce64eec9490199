#include "cli/ScenarioWarnings.h"

#include "cli/CliTime.h"
#include "core/FileSystem.h"
#include "scenario/ChannelConflicts.h"
#include "scenario/DmxFrame.h"

#include <algorithm>
#include <numeric>

namespace {

QString sectionName(int track, int section, const TTimeLineSection& s)
{
    QString name = QStringLiteral("track %1, section %2").arg(track + 1).arg(section + 1);
    if (!s.EfectName.isEmpty())
        name += QStringLiteral(" \"%1\"").arg(s.EfectName);
    return name;
}

void checkSection(int track, int index, const TTimeLineSection& s, QStringList& out)
{
    const QString name = sectionName(track, index, s);
    const int64_t last = int64_t(s.DmxChannel) + s.DmxChannelWidth - 1;
    if (s.DmxChannel < 1 || s.DmxChannelWidth < 1 || last > kDmxChannelCount)
        out << QStringLiteral("%1: channels %2-%3 fall outside 1-512, the section is not sent")
                   .arg(name)
                   .arg(s.DmxChannel)
                   .arg(last);
    if (s.OriginalLength <= 0) {
        out << QStringLiteral("%1: pattern length %2, the section sends 0")
                   .arg(name, FormatMilliseconds(s.OriginalLength));
        return;
    }
    for (size_t p = 0; p < s.PointList.size(); ++p) {
        const int32_t position = s.PointList[p].Position;
        if (position < 0 || position > s.OriginalLength)
            out << QStringLiteral("%1: point %2 at %3 lies outside the pattern (%4-%5)")
                       .arg(name)
                       .arg(p + 1)
                       .arg(FormatMilliseconds(position), FormatMilliseconds(0),
                            FormatMilliseconds(s.OriginalLength));
    }
}

// Sections of one track in start order; each one that starts before an earlier one ends.
void checkOverlaps(int track, const TSectionList& sections, QStringList& out)
{
    std::vector<size_t> order(sections.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return sections[a].StartPosition < sections[b].StartPosition;
    });
    size_t longest = 0; // the earlier section that reaches furthest
    for (size_t k = 0; k < order.size(); ++k) {
        const size_t i = order[k];
        if (k > 0 && sections[i].StartPosition <= sections[longest].EndPosition)
            out << QStringLiteral("track %1: sections %2 (%3-%4) and %5 (%6-%7) overlap")
                       .arg(track + 1)
                       .arg(longest + 1)
                       .arg(FormatMilliseconds(sections[longest].StartPosition),
                            FormatMilliseconds(sections[longest].EndPosition))
                       .arg(i + 1)
                       .arg(FormatMilliseconds(sections[i].StartPosition),
                            FormatMilliseconds(sections[i].EndPosition));
        if (k == 0 || sections[i].EndPosition > sections[longest].EndPosition)
            longest = i;
    }
}

QString sectionName(const TScenario& scenario, const TConflictSection& ref)
{
    return sectionName(ref.Track, ref.Section,
                       scenario.TimeLinePanels[ref.Track].Sections[ref.Section]);
}

void checkConflicts(const TScenario& scenario, QStringList& out)
{
    for (const TChannelConflict& c : FindChannelConflicts(scenario.TimeLinePanels)) {
        const QString channels =
            c.FirstChannel == c.LastChannel
                ? QStringLiteral("channel %1").arg(c.FirstChannel)
                : QStringLiteral("channels %1-%2").arg(c.FirstChannel).arg(c.LastChannel);
        out << QStringLiteral("%1: %2 and %3 both drive it %4-%5; the latter is sent")
                   .arg(channels, sectionName(scenario, c.Earlier), sectionName(scenario, c.Later),
                        FormatMilliseconds(c.Start), FormatMilliseconds(c.End));
    }
}

void checkVideo(const char* role, const QString& fileName, QStringList& out)
{
    if (!fileName.isEmpty() && !IsRegularFile(fileName))
        out << QStringLiteral("%1 video does not exist: %2").arg(QLatin1String(role), fileName);
}

} // namespace

QStringList ScenarioWarnings(const TScenario& scenario)
{
    QStringList out;
    checkVideo("left", scenario.LeftFileName, out);
    checkVideo("right", scenario.RightFileName, out);
    checkVideo("preview", scenario.PreviewFileName, out);
    for (size_t t = 0; t < scenario.TimeLinePanels.size(); ++t) {
        const TSectionList& sections = scenario.TimeLinePanels[t].Sections;
        for (size_t s = 0; s < sections.size(); ++s)
            checkSection(int(t), int(s), sections[s], out);
        checkOverlaps(int(t), sections, out);
    }
    checkConflicts(scenario, out);
    return out;
}
