#include "scenario/ScenarioScan.h"

#include "core/XmlScanner.h"
#include "scenario/ScenarioValues.h"

#include <cstdint>

namespace {

using TToken = TXmlScanner::TToken;

template <size_t N>
constexpr std::array<std::string_view, N> nameViews(const std::array<const char*, N>& names)
{
    std::array<std::string_view, N> views;
    for (size_t i = 0; i < N; ++i)
        views[i] = names[i];
    return views;
}

constexpr auto kScenarioNames = nameViews(kScenarioValueNames);
constexpr auto kIndicatorNames = nameViews(kIndicatorValueNames);
constexpr auto kTrackNames = nameViews(kTrackValueNames);
constexpr auto kSectionNames = nameViews(kSectionValueNames);
constexpr auto kPointNames = nameViews(kPointValueNames);

// For a record without lists.
bool noLists(size_t, std::string_view, bool)
{
    return false;
}

// The texts of one record's values, gathered while its element is scanned. The texts lie in
// one buffer, each ended by a NUL; the first element of a name counts, as in the document
// walk. Of the N names the first Values are values, the others the record's lists.
template <size_t N, size_t Values> class TRecordTexts
{
public:
    explicit TRecordTexts(const std::array<std::string_view, N>& names) : m_names(names) {}

    void Clear()
    {
        m_buffer.clear();
        m_seen = 0;
    }
    static constexpr size_t kNone = N, kValues = Values;
    // The slot of a child element that counts (kNone for one that does not), now taken.
    size_t Take(std::string_view name)
    {
        for (size_t tried = 0, i = m_expected; tried < N; ++tried, i = i + 1 == N ? 0 : i + 1) {
            if (TXmlScanner::SameName(name, m_names[i])) {
                m_expected = i + 1 == N ? 0 : i + 1;
                if (m_seen >> i & 1)
                    return N;
                m_seen |= uint64_t(1) << i;
                return i;
            }
        }
        return N;
    }
    // The name the next child usually has.
    std::string_view Expected() const { return m_names[m_expected]; }
    std::string& Start(size_t slot)
    {
        m_offsets[slot] = m_buffer.size();
        return m_buffer;
    }
    void End() { m_buffer += '\0'; }
    const std::array<const char*, Values>& Texts()
    {
        for (size_t i = 0; i < Values; ++i)
            m_texts[i] = (m_seen >> i & 1) ? m_buffer.data() + m_offsets[i] : "";
        return m_texts;
    }

private:
    const std::array<std::string_view, N>& m_names;
    std::string m_buffer;
    std::array<size_t, Values> m_offsets{};
    std::array<const char*, Values> m_texts{};
    uint64_t m_seen = 0;
    size_t m_expected = 0;
};

class TScenarioScan
{
public:
    TScenarioScan(std::string_view text, const QString& fileName, TScenario& scenario,
                  QStringList* dropped)
        : m_xml(text), m_fileName(fileName), m_scenario(scenario), m_dropped(dropped)
    {
    }

    bool Document(QString* rootName);

private:
    // Reads the element just opened as a record: the first child of each name in texts as a
    // value, or through list(slot, name, empty) for a list's slot; every other child is
    // skipped.
    template <class Texts, class List>
    bool record(std::string_view name, bool empty, Texts& texts, List&& list);
    // The items of a list element just opened: item(name, empty) for each child element.
    template <class Item> bool items(std::string_view name, bool empty, Item&& item);

    bool indicator(std::string_view name, bool empty, int number);
    bool track(std::string_view name, bool empty);
    bool section(std::string_view name, bool empty, TTimeLinePanelData& track, int number,
                 const QString& trackWhere);

    TXmlScanner m_xml;
    const QString& m_fileName;
    TScenario& m_scenario;
    QStringList* m_dropped;
    QStringList m_tracksDropped; // the walk lists the indicators' lines first
    TSectionPointList m_points;  // of the section being read
    TRecordTexts<8, 6> m_root{kScenarioNames};
    TRecordTexts<3, 3> m_indicator{kIndicatorNames};
    TRecordTexts<6, 5> m_track{kTrackNames};
    TRecordTexts<12, 11> m_section{kSectionNames};
    TRecordTexts<2, 2> m_point{kPointNames};
};

template <class Texts, class List>
bool TScenarioScan::record(std::string_view name, bool empty, Texts& texts, List&& list)
{
    texts.Clear();
    if (empty)
        return true;
    for (;;) {
        switch (m_xml.Next(texts.Expected(), name)) {
        case TToken::Text: // text beside the values is no value
            break;
        case TToken::Open: {
            const std::string_view child = m_xml.Name();
            const bool childEmpty = m_xml.Empty();
            const size_t slot = texts.Take(child);
            if (slot == Texts::kNone) {
                if (!childEmpty && !m_xml.SkipElement(child))
                    return false;
            } else if (slot >= Texts::kValues) {
                if (!list(slot, child, childEmpty))
                    return false;
            } else {
                std::string& buffer = texts.Start(slot);
                if (!childEmpty && !m_xml.ReadText(child, buffer))
                    return false;
                texts.End();
            }
            break;
        }
        case TToken::Close:
            return TXmlScanner::SameName(m_xml.Name(), name);
        default:
            return false;
        }
    }
}

template <class Item> bool TScenarioScan::items(std::string_view name, bool empty, Item&& item)
{
    if (empty)
        return true;
    std::string_view last; // items mostly share one name
    for (;;) {
        switch (m_xml.Next(last, name)) {
        case TToken::Text:
            break;
        case TToken::Open:
            last = m_xml.Name();
            if (!item(m_xml.Name(), m_xml.Empty()))
                return false;
            break;
        case TToken::Close:
            return TXmlScanner::SameName(m_xml.Name(), name);
        default:
            return false;
        }
    }
}

bool TScenarioScan::indicator(std::string_view name, bool empty, int number)
{
    if (!record(name, empty, m_indicator, noLists))
        return false;
    AddIndicator(IndicatorFromTexts(m_indicator.Texts()), number, m_scenario, m_dropped);
    return true;
}

bool TScenarioScan::section(std::string_view name, bool empty, TTimeLinePanelData& track,
                            int number, const QString& trackWhere)
{
    const QString where = SectionWhere(trackWhere, number, m_dropped);
    const QString pointWhere = m_dropped ? where + QStringLiteral(", ") : QString();
    TSectionPointList& points = m_points;
    points.clear();
    int pointNumber = 0;
    const auto point = [&](std::string_view pointName, bool pointEmpty) {
        if (!record(pointName, pointEmpty, m_point, noLists))
            return false;
        AddPointFromTexts(m_point.Texts(), ++pointNumber, points,
                          m_dropped ? &m_tracksDropped : nullptr, pointWhere);
        return true;
    };
    if (!record(name, empty, m_section, [&](size_t, std::string_view list, bool listEmpty) {
            return items(list, listEmpty, point);
        }))
        return false;
    TTimeLineSection read = SectionFromTexts(m_section.Texts());
    read.PointList.assign(points.begin(), points.end()); // one allocation of the exact size
    AddSection(std::move(read), track, m_dropped ? &m_tracksDropped : nullptr, where);
    return true;
}

bool TScenarioScan::track(std::string_view name, bool empty)
{
    const QString where = TrackWhere(m_scenario.TimeLinePanels.size() + 1, m_dropped);
    TTimeLinePanelData read;
    int sections = 0;
    if (!record(name, empty, m_track, [&](size_t, std::string_view list, bool listEmpty) {
            return items(list, listEmpty, [&](std::string_view item, bool itemEmpty) {
                return section(item, itemEmpty, read, ++sections, where);
            });
        }))
        return false;
    TrackValuesFromTexts(m_track.Texts(), read);
    m_scenario.TimeLinePanels.push_back(std::move(read));
    return true;
}

bool TScenarioScan::Document(QString* rootName)
{
    if (!m_xml.Prolog())
        return false;
    if (m_xml.Next() != TToken::Open) // text outside the root is not taken
        return false;
    const std::string_view root = m_xml.Name();
    int indicators = 0;
    const bool read = record(
        root, m_xml.Empty(), m_root, [&](size_t slot, std::string_view list, bool listEmpty) {
            if (slot == kScenarioTracks)
                return items(list, listEmpty, [&](std::string_view item, bool itemEmpty) {
                    return track(item, itemEmpty);
                });
            return items(list, listEmpty, [&](std::string_view item, bool itemEmpty) {
                return indicator(item, itemEmpty, ++indicators);
            });
        });
    if (!read)
        return false;
    if (m_xml.Next() != TToken::Finish)
        return false;
    ScenarioValuesFromTexts(m_root.Texts(), m_fileName, m_scenario);
    if (m_dropped)
        m_dropped->append(m_tracksDropped);
    if (rootName)
        *rootName = QString::fromUtf8(root.data(), qsizetype(root.size()));
    return true;
}

} // namespace

bool ScanScenarioText(std::string_view text, const QString& fileName, TScenario& scenario,
                      TScenarioReadReport* report)
{
    TScenarioScan scan(text, fileName, scenario, report ? &report->Dropped : nullptr);
    return scan.Document(report ? &report->RootName : nullptr);
}
