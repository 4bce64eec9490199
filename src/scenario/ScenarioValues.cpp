#include "scenario/ScenarioValues.h"

#include "core/XmlValue.h"
#include "scenario/StoredFileNames.h"

namespace {

constexpr int kMaxDescLength = 255;

void noteLeftOut(QStringList* dropped, const QString& line)
{
    if (dropped)
        dropped->append(line);
}

// The first 255 characters, counting a character outside the basic plane once.
QString firstDescriptionCharacters(const QString& text)
{
    int units = 0;
    for (int count = 0; units < text.size() && count < kMaxDescLength; ++count)
        units += (text.at(units).isHighSurrogate() && units + 1 < text.size()) ? 2 : 1;
    return text.left(units);
}

int64_t timeFromText(const char* text)
{
    return XmlTextInteger(text, -1);
}

} // namespace

void ScenarioValuesFromTexts(TValueTexts texts, const QString& fileName, TScenario& scenario)
{
    scenario.Title = XmlTextString(texts[0], QString());
    scenario.LeftFileName = ResolveVideoName(XmlTextString(texts[1], {}), fileName);
    scenario.RightFileName = ResolveVideoName(XmlTextString(texts[2], {}), fileName);
    scenario.PreviewFileName = ResolveVideoName(XmlTextString(texts[3], {}), fileName);
    scenario.ForceCodecName = XmlTextString(texts[4], QString());
    // A start outside the timecode day cannot be reached: taken as absent.
    const int32_t start = XmlTextInteger(texts[5], 0);
    scenario.TimecodeStart = start >= 0 && start < kTimecodeStartLimit ? start : 0;
}

TIndicator IndicatorFromTexts(TValueTexts texts)
{
    TIndicator indicator;
    indicator.Time = timeFromText(texts[0]);
    indicator.Desc = firstDescriptionCharacters(XmlTextString(texts[1], QString()));
    indicator.Color = XmlTextInteger(texts[2], kDefaultIndicatorColor);
    return indicator;
}

void AddIndicator(TIndicator&& indicator, int number, TScenario& scenario, QStringList* dropped)
{
    if (indicator.Time >= 0)
        scenario.Indicators.push_back(std::move(indicator));
    else
        noteLeftOut(dropped, QStringLiteral("indicator %1 left out: its time is missing, "
                                            "negative or beyond 32 bits")
                                 .arg(number));
}

void TrackValuesFromTexts(TValueTexts texts, TTimeLinePanelData& track)
{
    track.Caption = XmlTextString(texts[0], QString());
    track.Mute = XmlTextBoolean(texts[1], false);
    track.Lock = XmlTextBoolean(texts[2], false);
    track.Height = XmlTextInteger(texts[3], 80);
    track.Collapsed = XmlTextBoolean(texts[4], false);
}

TTimeLineSection SectionFromTexts(TValueTexts texts)
{
    TTimeLineSection section;
    section.StartPosition = timeFromText(texts[0]);
    section.EndPosition = timeFromText(texts[1]);
    section.EfectName = XmlTextString(texts[2], QString());
    section.OutputType = XmlTextInteger(texts[3], 0);
    section.DmxChannel = XmlTextInteger(texts[4], 0);
    section.DmxChannelWidth = XmlTextInteger(texts[5], 1);
    section.MinValue = XmlTextInteger(texts[6], 0);
    section.MaxValue = XmlTextInteger(texts[7], 255);
    // Without a length of its own the curve spans the section. Both times are 32-bit, so
    // their difference is exact in 64 bits. Two reads with different defaults tell a stored
    // value from a fallback.
    const int32_t length = XmlTextInteger(texts[8], 0);
    const bool stored = length == XmlTextInteger(texts[8], 1);
    section.OriginalLength = stored ? length : section.EndPosition - section.StartPosition;
    section.StretchMode = XmlTextInteger(texts[9], smStretch);
    section.ImageFileName = ResolvePictureName(XmlTextString(texts[10], QString()));
    return section;
}

void AddPointFromTexts(TValueTexts texts, int number, TSectionPointList& points,
                       QStringList* dropped, const QString& where)
{
    const TSectionPoint point{XmlTextInteger(texts[0], -1), XmlTextInteger(texts[1], -1)};
    if (point.Position >= 0)
        points.push_back(point);
    else
        noteLeftOut(dropped, QStringLiteral("%1point %2 left out: its position is missing, "
                                            "negative or beyond 32 bits")
                                 .arg(where)
                                 .arg(number));
}

void AddSection(TTimeLineSection&& section, TTimeLinePanelData& track, QStringList* dropped,
                const QString& sectionWhere)
{
    if (section.StartPosition >= 0 && section.EndPosition >= 0)
        track.Sections.push_back(std::move(section));
    else
        noteLeftOut(dropped, sectionWhere + QStringLiteral(" left out: its start or end is "
                                                           "missing, negative or beyond 32 "
                                                           "bits"));
}

QString TrackWhere(size_t trackNumber, QStringList* dropped)
{
    return dropped ? QStringLiteral("track %1, ").arg(trackNumber) : QString();
}

QString SectionWhere(const QString& trackWhere, int sectionNumber, QStringList* dropped)
{
    return dropped ? QStringLiteral("%1section %2").arg(trackWhere).arg(sectionNumber) : QString();
}
