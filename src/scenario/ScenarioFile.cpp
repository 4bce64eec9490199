#include "scenario/ScenarioFile.h"

#include "core/Messages.h"
#include "core/XmlFile.h"
#include "core/XmlValue.h"
#include "scenario/StoredFileNames.h"

#include <QFileInfo>
#include <limits>
#include <stdexcept>

namespace {

constexpr int kMaxDescLength = 255;

// The list items of an element: its child elements in document order, whatever their names.
template <class Visit> void forEachItem(pugi::xml_node owner, const char* listName, Visit&& visit)
{
    for (pugi::xml_node item = owner.child(listName).first_child(); item;
         item = item.next_sibling()) {
        if (item.type() == pugi::node_element)
            visit(item);
    }
}

int64_t readTime(pugi::xml_node node, const char* name)
{
    return ReadXmlInteger(node, name, -1);
}

void writeTime(pugi::xml_node node, const char* name, int64_t time)
{
    if (time < std::numeric_limits<int32_t>::min() || time > std::numeric_limits<int32_t>::max())
        throw std::out_of_range(QStringLiteral("Wartość %1 w polu %2 nie mieści się w formacie "
                                               "pliku (od -2147483648 do 2147483647 ms).")
                                    .arg(time)
                                    .arg(QLatin1String(name))
                                    .toStdString());
    WriteXmlInteger(node, name, int32_t(time));
}

void noteDropped(QStringList* dropped, const QString& line)
{
    if (dropped)
        dropped->append(line);
}

// The first 255 characters, counting a character outside the basic plane once.
QString cutDescription(const QString& text)
{
    int units = 0;
    for (int count = 0; units < text.size() && count < kMaxDescLength; ++count)
        units += (text.at(units).isHighSurrogate() && units + 1 < text.size()) ? 2 : 1;
    return text.left(units);
}

} // namespace

TIndicator ReadIndicator(pugi::xml_node node)
{
    TIndicator indicator;
    indicator.Time = readTime(node, "Time");
    indicator.Desc = cutDescription(ReadXmlString(node, "Desc", QString()));
    indicator.Color = ReadXmlInteger(node, "Color", kDefaultIndicatorColor);
    return indicator;
}

void WriteIndicator(pugi::xml_node node, const TIndicator& indicator)
{
    writeTime(node, "Time", indicator.Time);
    WriteXmlString(node, "Desc", indicator.Desc);
    WriteXmlInteger(node, "Color", indicator.Color);
}

TTimeLineSection ReadSection(pugi::xml_node node, QStringList* dropped, const QString& where)
{
    TTimeLineSection section;
    section.StartPosition = readTime(node, "StartPosition");
    section.EndPosition = readTime(node, "EndPosition");
    section.EfectName = ReadXmlString(node, "EfectName", QString());
    section.OutputType = ReadXmlInteger(node, "OutputType", 0);
    section.DmxChannel = ReadXmlInteger(node, "DmxChannel", 0);
    section.DmxChannelWidth = ReadXmlInteger(node, "DmxChannelWidth", 1);
    section.MinValue = ReadXmlInteger(node, "MinValue", 0);
    section.MaxValue = ReadXmlInteger(node, "MaxValue", 255);
    // Without a length of its own the curve spans the section. Both times are 32-bit, so
    // their difference is exact in 64 bits. Two reads with different defaults tell a stored
    // value from a fallback.
    const int32_t length = ReadXmlInteger(node, "OriginalLength", 0);
    const bool stored = length == ReadXmlInteger(node, "OriginalLength", 1);
    section.OriginalLength = stored ? length : section.EndPosition - section.StartPosition;
    section.StretchMode = ReadXmlInteger(node, "StretchMode", smStretch);
    section.ImageFileName = ResolvePictureName(ReadXmlString(node, "ImageFileName", QString()));
    int points = 0;
    forEachItem(node, "PointList", [&](pugi::xml_node item) {
        const TSectionPoint point{ReadXmlInteger(item, "Position", -1),
                                  ReadXmlInteger(item, "Value", -1)};
        ++points;
        if (point.Position >= 0)
            section.PointList.push_back(point);
        else
            noteDropped(dropped, QStringLiteral("%1point %2 left out: its position is missing, "
                                                "negative or beyond 32 bits")
                                     .arg(where)
                                     .arg(points));
    });
    return section;
}

void WriteSection(pugi::xml_node node, const TTimeLineSection& section)
{
    writeTime(node, "StartPosition", section.StartPosition);
    writeTime(node, "EndPosition", section.EndPosition);
    WriteXmlString(node, "EfectName", section.EfectName);
    WriteXmlInteger(node, "OutputType", section.OutputType);
    WriteXmlInteger(node, "DmxChannel", section.DmxChannel);
    WriteXmlInteger(node, "DmxChannelWidth", section.DmxChannelWidth);
    WriteXmlInteger(node, "MinValue", section.MinValue);
    WriteXmlInteger(node, "MaxValue", section.MaxValue);
    writeTime(node, "OriginalLength", section.OriginalLength);
    WriteXmlInteger(node, "StretchMode", section.StretchMode);
    WriteXmlString(node, "ImageFileName", StorePictureName(section.ImageFileName));
    pugi::xml_node points = node.append_child("PointList");
    for (const TSectionPoint& point : section.PointList) {
        pugi::xml_node item = points.append_child("Point");
        WriteXmlInteger(item, "Position", point.Position);
        WriteXmlInteger(item, "Value", point.Value);
    }
}

TTimeLinePanelData ReadTrackData(pugi::xml_node node, QStringList* dropped, const QString& where)
{
    TTimeLinePanelData track;
    track.Caption = ReadXmlString(node, "Caption", QString());
    track.Mute = ReadXmlBoolean(node, "Mute", false);
    track.Lock = ReadXmlBoolean(node, "Lock", false);
    track.Height = ReadXmlInteger(node, "Height", 80);
    track.Collapsed = ReadXmlBoolean(node, "Collapsed", false);
    int sections = 0;
    forEachItem(node, "Sections", [&](pugi::xml_node item) {
        const QString sectionWhere = QStringLiteral("%1section %2").arg(where).arg(++sections);
        TTimeLineSection section = ReadSection(item, dropped, sectionWhere + QStringLiteral(", "));
        if (section.StartPosition >= 0 && section.EndPosition >= 0)
            track.Sections.push_back(std::move(section));
        else
            noteDropped(dropped, sectionWhere + QStringLiteral(" left out: its start or end "
                                                               "is missing, negative or "
                                                               "beyond 32 bits"));
    });
    return track;
}

void WriteTrackData(pugi::xml_node node, const TTimeLinePanelData& track)
{
    WriteXmlString(node, "Caption", track.Caption);
    WriteXmlBoolean(node, "Mute", track.Mute);
    WriteXmlBoolean(node, "Lock", track.Lock);
    WriteXmlInteger(node, "Height", track.Height);
    WriteXmlBoolean(node, "Collapsed", track.Collapsed);
    pugi::xml_node sections = node.append_child("Sections");
    for (const TTimeLineSection& section : track.Sections)
        WriteSection(sections.append_child("Section"), section);
}

void ReadScenarioDocument(pugi::xml_node root, const QString& fileName, TScenario& scenario,
                          QStringList* dropped)
{
    scenario.Title = ReadXmlString(root, "Title", QString());
    scenario.LeftFileName = ResolveVideoName(ReadXmlString(root, "LeftFileName", {}), fileName);
    scenario.RightFileName = ResolveVideoName(ReadXmlString(root, "RightFileName", {}), fileName);
    scenario.PreviewFileName =
        ResolveVideoName(ReadXmlString(root, "PreviewFileName", {}), fileName);
    scenario.ForceCodecName = ReadXmlString(root, "ForceCodecName", QString());
    int indicators = 0;
    forEachItem(root, "Indicators", [&](pugi::xml_node item) {
        TIndicator indicator = ReadIndicator(item);
        ++indicators;
        if (indicator.Time >= 0)
            scenario.Indicators.push_back(std::move(indicator));
        else
            noteDropped(dropped, QStringLiteral("indicator %1 left out: its time is missing, "
                                                "negative or beyond 32 bits")
                                     .arg(indicators));
    });
    forEachItem(root, "TimeLinePanels", [&](pugi::xml_node item) {
        const QString where = QStringLiteral("track %1, ").arg(scenario.TimeLinePanels.size() + 1);
        scenario.TimeLinePanels.push_back(ReadTrackData(item, dropped, where));
    });
}

bool ReadScenario(const QString& fileName, TScenario& scenario, TScenarioReadReport* report)
{
    if (report)
        *report = TScenarioReadReport();
    scenario = TScenario();
    if (!QFileInfo::exists(fileName))
        return false;
    pugi::xml_document doc;
    QString error;
    if (!LoadXmlDocument(doc, fileName, &error)) {
        ShowErrorDialog(nullptr, QStringLiteral("Błąd odczytu pliku"), error);
        return false;
    }
    const pugi::xml_node root = doc.document_element();
    if (!root)
        return false;
    if (report)
        report->RootName = QString::fromUtf8(root.name());
    ReadScenarioDocument(root, fileName, scenario, report ? &report->Dropped : nullptr);
    return true;
}

void WriteScenarioDocument(pugi::xml_document& doc, const QString& fileName,
                           const TScenario& scenario)
{
    InitXmlDocument(doc);
    pugi::xml_node root = doc.append_child("Scenario");
    WriteXmlString(root, "Title", scenario.Title);
    WriteXmlString(root, "LeftFileName", StoreVideoName(scenario.LeftFileName, fileName));
    WriteXmlString(root, "RightFileName", StoreVideoName(scenario.RightFileName, fileName));
    WriteXmlString(root, "PreviewFileName", StoreVideoName(scenario.PreviewFileName, fileName));
    WriteXmlString(root, "ForceCodecName", scenario.ForceCodecName);
    pugi::xml_node indicators = root.append_child("Indicators");
    for (const TIndicator& indicator : scenario.Indicators)
        WriteIndicator(indicators.append_child("Indicator"), indicator);
    pugi::xml_node panels = root.append_child("TimeLinePanels");
    for (const TTimeLinePanelData& track : scenario.TimeLinePanels)
        WriteTrackData(panels.append_child("TimeLinePanel"), track);
}

bool WriteScenario(const QString& fileName, const TScenario& scenario)
{
    QString error;
    try {
        pugi::xml_document doc;
        WriteScenarioDocument(doc, fileName, scenario);
        if (SaveXmlDocument(doc, fileName, &error)) {
            ShowNotice(QStringLiteral("Informacja"), QStringLiteral("Scenariusz został zapisany."));
            return true;
        }
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    ShowErrorDialog(nullptr, QStringLiteral("Błąd zapisu pliku"), error);
    return false;
}

QString ReadScenarioTitle(const QString& fileName, const QString& defaultTitle)
{
    pugi::xml_document doc;
    QString title;
    if (QFileInfo::exists(fileName) && LoadXmlDocument(doc, fileName, nullptr))
        title = ReadXmlString(doc.document_element(), "Title", defaultTitle);
    return title.trimmed().isEmpty() ? defaultTitle : title;
}
