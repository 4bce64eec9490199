#include "scenario/ScenarioFile.h"

#include "core/FileLogMsg.h"
#include "core/FileName.h"
#include "core/FileSystem.h"
#include "core/Messages.h"
#include "core/XmlFile.h"
#include "core/XmlValue.h"
#include "scenario/ScenarioScan.h"
#include "scenario/ScenarioValues.h"
#include "scenario/StoredFileNames.h"

#include <QCoreApplication>
#include <array>
#include <limits>
#include <stdexcept>

namespace {

// The list items of a list element: its child elements in document order, whatever their
// names.
template <class Visit> void forEachItem(pugi::xml_node list, Visit&& visit)
{
    for (pugi::xml_node item = list.first_child(); item; item = item.next_sibling()) {
        if (item.type() == pugi::node_element)
            visit(item);
    }
}

size_t itemCount(pugi::xml_node list)
{
    size_t count = 0;
    for (pugi::xml_node item = list.first_child(); item; item = item.next_sibling())
        count += item.type() == pugi::node_element;
    return count;
}

// The value elements of one element, found in one pass (see FindChildElements), and their
// texts in the order of the names.
template <size_t N> struct TFields
{
    TFields(pugi::xml_node owner, const std::array<const char*, N>& names)
    {
        FindChildElements(owner, names, found);
        for (size_t i = 0; i < N; ++i)
            texts[i] = ElementText(found[i], buffers[i]);
    }
    std::array<pugi::xml_node, N> found;
    std::array<std::string, N> buffers;
    std::array<const char*, N> texts;
};

void writeTime(TXmlTextWriter& writer, const char* name, int64_t time)
{
    if (time < std::numeric_limits<int32_t>::min() || time > std::numeric_limits<int32_t>::max())
        throw std::out_of_range(QCoreApplication::translate("ScenarioFile",
                                                            "Wartość %1 w polu %2 nie mieści się "
                                                            "w formacie pliku (od -2147483648 do "
                                                            "2147483647 ms).")
                                    .arg(time)
                                    .arg(QLatin1String(name))
                                    .toStdString());
    writer.Integer(name, int32_t(time));
}

} // namespace

TIndicator ReadIndicator(pugi::xml_node node)
{
    return IndicatorFromTexts(TFields(node, kIndicatorValueNames).texts);
}

void WriteIndicator(TXmlTextWriter& writer, const TIndicator& indicator)
{
    writeTime(writer, "Time", indicator.Time);
    writer.String("Desc", indicator.Desc);
    writer.Integer("Color", indicator.Color);
}

TTimeLineSection ReadSection(pugi::xml_node node, QStringList* dropped, const QString& where)
{
    const TFields v(node, kSectionValueNames);
    TTimeLineSection section = SectionFromTexts(v.texts);
    int points = 0;
    forEachItem(v.found[kSectionPoints], [&](pugi::xml_node item) {
        AddPointFromTexts(TFields(item, kPointValueNames).texts, ++points, section.PointList,
                          dropped, where);
    });
    return section;
}

void WriteSection(TXmlTextWriter& writer, const TTimeLineSection& section)
{
    writeTime(writer, "StartPosition", section.StartPosition);
    writeTime(writer, "EndPosition", section.EndPosition);
    writer.String("EfectName", section.EfectName);
    writer.Integer("OutputType", section.OutputType);
    writer.Integer("DmxChannel", section.DmxChannel);
    writer.Integer("DmxChannelWidth", section.DmxChannelWidth);
    writer.Integer("MinValue", section.MinValue);
    writer.Integer("MaxValue", section.MaxValue);
    writeTime(writer, "OriginalLength", section.OriginalLength);
    writer.Integer("StretchMode", section.StretchMode);
    writer.String("ImageFileName", StorePictureName(section.ImageFileName));
    writer.Open("PointList");
    for (const TSectionPoint& point : section.PointList) {
        writer.Open("Point");
        writer.Integer("Position", point.Position);
        writer.Integer("Value", point.Value);
        writer.Close();
    }
    writer.Close();
}

TTimeLinePanelData ReadTrackData(pugi::xml_node node, QStringList* dropped, const QString& where)
{
    const TFields v(node, kTrackValueNames);
    TTimeLinePanelData track;
    TrackValuesFromTexts(v.texts, track);
    int sections = 0;
    track.Sections.reserve(itemCount(v.found[kTrackSections]));
    forEachItem(v.found[kTrackSections], [&](pugi::xml_node item) {
        const QString sectionWhere = SectionWhere(where, ++sections, dropped);
        AddSection(
            ReadSection(item, dropped, dropped ? sectionWhere + QStringLiteral(", ") : QString()),
            track, dropped, sectionWhere);
    });
    return track;
}

void WriteTrackData(TXmlTextWriter& writer, const TTimeLinePanelData& track)
{
    writer.String("Caption", track.Caption);
    writer.Boolean("Mute", track.Mute);
    writer.Boolean("Lock", track.Lock);
    writer.Integer("Height", track.Height);
    writer.Boolean("Collapsed", track.Collapsed);
    writer.Open("Sections");
    for (const TTimeLineSection& section : track.Sections) {
        writer.Open("Section");
        WriteSection(writer, section);
        writer.Close();
    }
    writer.Close();
}

void ReadScenarioDocument(pugi::xml_node root, const QString& fileName, TScenario& scenario,
                          QStringList* dropped)
{
    const TFields v(root, kScenarioValueNames);
    ScenarioValuesFromTexts(v.texts, fileName, scenario);
    int indicators = 0;
    forEachItem(v.found[kScenarioIndicators], [&](pugi::xml_node item) {
        AddIndicator(ReadIndicator(item), ++indicators, scenario, dropped);
    });
    forEachItem(v.found[kScenarioTracks], [&](pugi::xml_node item) {
        const QString where = TrackWhere(scenario.TimeLinePanels.size() + 1, dropped);
        scenario.TimeLinePanels.push_back(ReadTrackData(item, dropped, where));
    });
}

bool ReadScenario(const QString& fileName, TScenario& scenario, TScenarioReadReport* report)
{
    if (report)
        *report = TScenarioReadReport();
    scenario = TScenario();
    if (!FileExists(fileName))
        return false;
    TXmlBytes bytes;
    TFileError error;
    if (ReadXmlBytes(fileName, bytes, error)) {
        // The scan takes the files this program writes; anything else is parsed in full.
        if (ScanScenarioText(bytes.Text(), fileName, scenario, report))
            return true;
        if (report)
            *report = TScenarioReadReport();
        scenario = TScenario();
        pugi::xml_document doc;
        if (LoadXmlBytes(doc, bytes, fileName, error, TXmlUse::ReadOnly)) {
            const pugi::xml_node root = doc.document_element();
            if (!root)
                return false;
            if (report)
                report->RootName = QString::fromUtf8(root.name());
            ReadScenarioDocument(root, fileName, scenario, report ? &report->Dropped : nullptr);
            return true;
        }
    }
    AppLog(error.message);
    ShowErrorDialog(nullptr, QCoreApplication::translate("ScenarioFile", "Błąd odczytu pliku"),
                    error.operatorText);
    return false;
}

std::string ScenarioDocumentText(const QString& fileName, const TScenario& scenario)
{
    TXmlTextWriter writer;
    writer.Open("Scenario");
    writer.String("Title", scenario.Title);
    writer.String("LeftFileName", StoreVideoName(scenario.LeftFileName, fileName));
    writer.String("RightFileName", StoreVideoName(scenario.RightFileName, fileName));
    writer.String("PreviewFileName", StoreVideoName(scenario.PreviewFileName, fileName));
    writer.String("ForceCodecName", scenario.ForceCodecName);
    // Only a show that follows timecode from elsewhere than 0 has one: other files stay as
    // they were.
    if (scenario.TimecodeStart != 0)
        writer.Integer("TimecodeStart", int32_t(scenario.TimecodeStart));
    writer.Open("Indicators");
    for (const TIndicator& indicator : scenario.Indicators) {
        writer.Open("Indicator");
        WriteIndicator(writer, indicator);
        writer.Close();
    }
    writer.Close();
    writer.Open("TimeLinePanels");
    for (const TTimeLinePanelData& track : scenario.TimeLinePanels) {
        writer.Open("TimeLinePanel");
        WriteTrackData(writer, track);
        writer.Close();
    }
    writer.Close();
    writer.Close();
    return writer.Text();
}

namespace {

// The first file name the scenario would store that holds bytes which are not UTF-8: XML
// text cannot hold them, and a replaced name would lead nowhere when the file is read again.
QString unstorableName(const TScenario& scenario, const QString& fileName)
{
    for (const QString* video :
         {&scenario.LeftFileName, &scenario.RightFileName, &scenario.PreviewFileName}) {
        if (HasRawBytes(StoreVideoName(*video, fileName)))
            return *video;
    }
    for (const TTimeLinePanelData& track : scenario.TimeLinePanels) {
        for (const TTimeLineSection& section : track.Sections) {
            if (HasRawBytes(StorePictureName(section.ImageFileName)))
                return section.ImageFileName;
        }
    }
    return {};
}

} // namespace

bool WriteScenario(const QString& fileName, const TScenario& scenario)
{
    TFileError error;
    try {
        const QString unstorable = unstorableName(scenario, fileName);
        if (!unstorable.isEmpty()) {
            error.message = QStringLiteral("Cannot write %1: the file name %2 is not UTF-8")
                                .arg(fileName, unstorable);
            error.operatorText =
                QCoreApplication::translate("ScenarioFile",
                                            "Nie można zapisać pliku %1: nazwa pliku %2 zawiera "
                                            "znaki, których scenariusz nie może przechować. "
                                            "Zmień nazwę tego pliku lub folderu.")
                    .arg(EscapedText(fileName), EscapedText(unstorable));
        } else {
            if (SaveXmlText(ScenarioDocumentText(fileName, scenario), fileName, error)) {
                ShowNotice(
                    QCoreApplication::translate("ScenarioFile", "Informacja"),
                    QCoreApplication::translate("ScenarioFile", "Scenariusz został zapisany."));
                return true;
            }
        }
    } catch (const std::exception& e) {
        error.message = QString::fromUtf8(e.what());
        error.operatorText = EscapedText(error.message); // our own Polish sentence
    }
    AppLog(error.message);
    ShowErrorDialog(nullptr, QCoreApplication::translate("ScenarioFile", "Błąd zapisu pliku"),
                    error.operatorText);
    return false;
}

QString ReadScenarioTitle(const QString& fileName, const QString& defaultTitle)
{
    pugi::xml_document doc;
    QString title;
    if (FileExists(fileName) && LoadXmlDocument(doc, fileName, nullptr, TXmlUse::ReadOnly))
        title = ReadXmlString(doc.document_element(), "Title", defaultTitle);
    return title.trimmed().isEmpty() ? defaultTitle : title;
}
