#include "editor/SectionClipboard.h"

#include "core/DateTimeText.h"
#include "core/XmlTextWriter.h"
#include "core/XmlValue.h"
#include "scenario/ScenarioFile.h"

#include <QMimeData>
#include <algorithm>
#include <stdexcept>

namespace {

constexpr const char* kRoot = "Sections";
constexpr const char* kItem = "Section";
constexpr const char* kTrack = "Track";

} // namespace

TPlacedSections CopiedSections(const TTimeLinePanelDataList& tracks, const TSectionRefs& refs)
{
    TPlacedSections copied;
    const std::optional<TTimeSpan> span = SpanOf(tracks, refs);
    if (!span)
        return copied;
    int firstTrack = -1;
    for (const TSectionRef& ref : refs) {
        if (ref.Track < 0 || ref.Track >= int(tracks.size()) || ref.Index < 0 ||
            ref.Index >= int(tracks[size_t(ref.Track)].Sections.size()))
            continue;
        if (firstTrack < 0)
            firstTrack = ref.Track; // refs are in track order
        TTimeLineSection s = tracks[size_t(ref.Track)].Sections[size_t(ref.Index)];
        s.StartPosition -= span->From;
        s.EndPosition -= span->From;
        copied.push_back({ref.Track - firstTrack, std::move(s)});
    }
    return copied;
}

void WriteSectionsMime(QMimeData& mime, const TPlacedSections& sections)
{
    TXmlTextWriter writer;
    writer.Open(kRoot);
    try {
        for (const TPlacedSection& placed : sections) {
            writer.Open(kItem);
            writer.Integer(kTrack, placed.Track);
            WriteSection(writer, placed.Section);
            writer.Close();
        }
    } catch (const std::out_of_range&) {
        return; // a section longer than the format holds is not copied at all
    }
    writer.Close();
    mime.setData(QString::fromLatin1(kSectionsMimeType), QByteArray::fromStdString(writer.Text()));
    mime.setText(SectionsText(sections));
}

std::optional<TPlacedSections> ReadSectionsMime(const QMimeData& mime)
{
    const QByteArray data = mime.data(QString::fromLatin1(kSectionsMimeType));
    if (data.isEmpty())
        return std::nullopt;
    pugi::xml_document document;
    if (!document.load_buffer(data.constData(), size_t(data.size())))
        return std::nullopt;
    const pugi::xml_node root = document.child(kRoot);
    if (!root)
        return std::nullopt;
    TPlacedSections sections;
    for (pugi::xml_node item = root.child(kItem); item; item = item.next_sibling(kItem)) {
        const int track = ReadXmlInteger(item, kTrack, 0);
        TTimeLineSection section = ReadSection(item);
        if (track < 0 || section.StartPosition < 0 || section.EndPosition < section.StartPosition)
            continue;
        sections.push_back({track, std::move(section)});
    }
    if (sections.empty())
        return std::nullopt;
    return sections;
}

QString SectionsText(const TPlacedSections& sections)
{
    QString text;
    const QString pattern = QStringLiteral("hh:nn:ss.zzz");
    for (const TPlacedSection& placed : sections) {
        const TTimeLineSection& s = placed.Section;
        text += FormatFilmTime(pattern, s.StartPosition) + u'\t' +
                FormatFilmTime(pattern, s.EndPosition) + u'\t' +
                QStringLiteral("DMX %1").arg(s.DmxChannel) + u'\t' + s.EfectName + u'\n';
    }
    return text;
}
