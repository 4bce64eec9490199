#include "scenario/ScenarioFile.h"

#include "core/FileLogMsg.h"
#include "core/FileName.h"
#include "core/FileSystem.h"
#include "core/Messages.h"
#include "core/XmlFile.h"
#include "core/XmlValue.h"
#include "scenario/StoredFileNames.h"

#include <array>
#include <limits>
#include <stdexcept>

namespace {

constexpr int kMaxDescLength = 255;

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

pugi::xml_node firstChildElement(pugi::xml_node owner, const char* name)
{
    const std::array<const char*, 1> names{name};
    std::array<pugi::xml_node, 1> found;
    FindChildElements(owner, names, found);
    return found[0];
}

// The value elements of one element, found in one pass (see FindChildElements); Field is an
// enumeration whose order is that of the names.
template <class Field, size_t N> struct TFields
{
    TFields(pugi::xml_node owner, const std::array<const char*, N>& names)
    {
        FindChildElements(owner, names, found);
    }
    pugi::xml_node operator[](Field field) const { return found[static_cast<size_t>(field)]; }
    std::array<pugi::xml_node, N> found;
};

int64_t readTime(pugi::xml_node element)
{
    return ReadElementInteger(element, -1);
}

void writeTime(TXmlTextWriter& writer, const char* name, int64_t time)
{
    if (time < std::numeric_limits<int32_t>::min() || time > std::numeric_limits<int32_t>::max())
        throw std::out_of_range(QStringLiteral("Wartość %1 w polu %2 nie mieści się w formacie "
                                               "pliku (od -2147483648 do 2147483647 ms).")
                                    .arg(time)
                                    .arg(QLatin1String(name))
                                    .toStdString());
    writer.Integer(name, int32_t(time));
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
    enum class F
    {
        Time,
        Desc,
        Color
    };
    const TFields<F, 3> v(node, {"Time", "Desc", "Color"});
    TIndicator indicator;
    indicator.Time = readTime(v[F::Time]);
    indicator.Desc = cutDescription(ReadElementString(v[F::Desc], QString()));
    indicator.Color = ReadElementInteger(v[F::Color], kDefaultIndicatorColor);
    return indicator;
}

void WriteIndicator(TXmlTextWriter& writer, const TIndicator& indicator)
{
    writeTime(writer, "Time", indicator.Time);
    writer.String("Desc", indicator.Desc);
    writer.Integer("Color", indicator.Color);
}

TTimeLineSection ReadSection(pugi::xml_node node, QStringList* dropped, const QString& where)
{
    enum class F
    {
        StartPosition,
        EndPosition,
        EfectName,
        OutputType,
        DmxChannel,
        DmxChannelWidth,
        MinValue,
        MaxValue,
        OriginalLength,
        StretchMode,
        ImageFileName,
        PointList
    };
    const TFields<F, 12> v(node, {"StartPosition", "EndPosition", "EfectName", "OutputType",
                                  "DmxChannel", "DmxChannelWidth", "MinValue", "MaxValue",
                                  "OriginalLength", "StretchMode", "ImageFileName", "PointList"});
    TTimeLineSection section;
    section.StartPosition = readTime(v[F::StartPosition]);
    section.EndPosition = readTime(v[F::EndPosition]);
    section.EfectName = ReadElementString(v[F::EfectName], QString());
    section.OutputType = ReadElementInteger(v[F::OutputType], 0);
    section.DmxChannel = ReadElementInteger(v[F::DmxChannel], 0);
    section.DmxChannelWidth = ReadElementInteger(v[F::DmxChannelWidth], 1);
    section.MinValue = ReadElementInteger(v[F::MinValue], 0);
    section.MaxValue = ReadElementInteger(v[F::MaxValue], 255);
    // Without a length of its own the curve spans the section. Both times are 32-bit, so
    // their difference is exact in 64 bits. Two reads with different defaults tell a stored
    // value from a fallback.
    const int32_t length = ReadElementInteger(v[F::OriginalLength], 0);
    const bool stored = length == ReadElementInteger(v[F::OriginalLength], 1);
    section.OriginalLength = stored ? length : section.EndPosition - section.StartPosition;
    section.StretchMode = ReadElementInteger(v[F::StretchMode], smStretch);
    section.ImageFileName = ResolvePictureName(ReadElementString(v[F::ImageFileName], QString()));
    int points = 0;
    forEachItem(v[F::PointList], [&](pugi::xml_node item) {
        enum class P
        {
            Position,
            Value
        };
        const TFields<P, 2> p(item, {"Position", "Value"});
        const TSectionPoint point{ReadElementInteger(p[P::Position], -1),
                                  ReadElementInteger(p[P::Value], -1)};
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
    enum class F
    {
        Caption,
        Mute,
        Lock,
        Height,
        Collapsed,
        Sections
    };
    const TFields<F, 6> v(node, {"Caption", "Mute", "Lock", "Height", "Collapsed", "Sections"});
    TTimeLinePanelData track;
    track.Caption = ReadElementString(v[F::Caption], QString());
    track.Mute = ReadElementBoolean(v[F::Mute], false);
    track.Lock = ReadElementBoolean(v[F::Lock], false);
    track.Height = ReadElementInteger(v[F::Height], 80);
    track.Collapsed = ReadElementBoolean(v[F::Collapsed], false);
    int sections = 0;
    track.Sections.reserve(itemCount(v[F::Sections]));
    forEachItem(v[F::Sections], [&](pugi::xml_node item) {
        // Where a section is, only for the lines of what is left out (text per section costs).
        const QString sectionWhere =
            dropped ? QStringLiteral("%1section %2").arg(where).arg(++sections) : QString();
        TTimeLineSection section =
            ReadSection(item, dropped, dropped ? sectionWhere + QStringLiteral(", ") : QString());
        if (section.StartPosition >= 0 && section.EndPosition >= 0)
            track.Sections.push_back(std::move(section));
        else
            noteDropped(dropped, sectionWhere + QStringLiteral(" left out: its start or end "
                                                               "is missing, negative or "
                                                               "beyond 32 bits"));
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
    scenario.Title = ReadXmlString(root, "Title", QString());
    scenario.LeftFileName = ResolveVideoName(ReadXmlString(root, "LeftFileName", {}), fileName);
    scenario.RightFileName = ResolveVideoName(ReadXmlString(root, "RightFileName", {}), fileName);
    scenario.PreviewFileName =
        ResolveVideoName(ReadXmlString(root, "PreviewFileName", {}), fileName);
    scenario.ForceCodecName = ReadXmlString(root, "ForceCodecName", QString());
    int indicators = 0;
    forEachItem(firstChildElement(root, "Indicators"), [&](pugi::xml_node item) {
        TIndicator indicator = ReadIndicator(item);
        ++indicators;
        if (indicator.Time >= 0)
            scenario.Indicators.push_back(std::move(indicator));
        else
            noteDropped(dropped, QStringLiteral("indicator %1 left out: its time is missing, "
                                                "negative or beyond 32 bits")
                                     .arg(indicators));
    });
    forEachItem(firstChildElement(root, "TimeLinePanels"), [&](pugi::xml_node item) {
        const QString where = QStringLiteral("track %1, ").arg(scenario.TimeLinePanels.size() + 1);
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
    pugi::xml_document doc;
    TFileError error;
    if (!LoadXmlDocument(doc, fileName, error, TXmlUse::ReadOnly)) {
        AppLog(error.message);
        ShowErrorDialog(nullptr, QStringLiteral("Błąd odczytu pliku"), error.operatorText);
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

std::string ScenarioDocumentText(const QString& fileName, const TScenario& scenario)
{
    TXmlTextWriter writer;
    writer.Open("Scenario");
    writer.String("Title", scenario.Title);
    writer.String("LeftFileName", StoreVideoName(scenario.LeftFileName, fileName));
    writer.String("RightFileName", StoreVideoName(scenario.RightFileName, fileName));
    writer.String("PreviewFileName", StoreVideoName(scenario.PreviewFileName, fileName));
    writer.String("ForceCodecName", scenario.ForceCodecName);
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
                QStringLiteral("Nie można zapisać pliku %1: nazwa pliku %2 zawiera znaki, których "
                               "scenariusz nie może przechować. Zmień nazwę tego pliku lub "
                               "folderu.")
                    .arg(EscapedText(fileName), EscapedText(unstorable));
        } else {
            if (SaveXmlText(ScenarioDocumentText(fileName, scenario), fileName, error)) {
                ShowNotice(QStringLiteral("Informacja"),
                           QStringLiteral("Scenariusz został zapisany."));
                return true;
            }
        }
    } catch (const std::exception& e) {
        error.message = QString::fromUtf8(e.what());
        error.operatorText = EscapedText(error.message); // our own Polish sentence
    }
    AppLog(error.message);
    ShowErrorDialog(nullptr, QStringLiteral("Błąd zapisu pliku"), error.operatorText);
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
