#include "screen/ChannelMapEdit.h"

#include "core/FileLogMsg.h"
#include "core/Messages.h"
#include "scenario/DmxFrame.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

const char* const kNoticeTitle = QT_TRANSLATE_NOOP("TChannelMapEdit", "Nieprawidłowa mapa kanałów");

// The typed text as a whole number within low..high.
std::optional<int32_t> numberIn(const QString& text, int32_t low, int32_t high)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

} // namespace

TChannelRow RowOf(const TChannelSettings& s)
{
    return {QString::number(s.DmxChannel), s.Name,
            QString::number(s.RestValue),  QString::number(s.MaxValue),
            QString::number(s.LeadTime),   s.OnPause};
}

TChannelRow NewChannelRow(const std::vector<TChannelRow>& rows)
{
    int channel = 1;
    while (channel < kDmxChannelCount &&
           std::any_of(rows.begin(), rows.end(), [&](const TChannelRow& row) {
               return numberIn(row.Channel, 1, kDmxChannelCount) == channel;
           }))
        ++channel;
    TChannelSettings settings;
    settings.DmxChannel = channel;
    return RowOf(settings);
}

std::optional<TChannelMap> ChannelMapOfRows(const std::vector<TChannelRow>& rows, QString& problem)
{
    TChannelMap map;
    for (size_t i = 0; i < rows.size(); ++i) {
        const TChannelRow& row = rows[i];
        const std::optional<int32_t> channel = numberIn(row.Channel, 1, kDmxChannelCount);
        if (!channel) {
            problem = QCoreApplication::translate(
                          "ChannelMapEdit", "Wiersz %1: numer kanału musi być liczbą od 1 do 512.")
                          .arg(i + 1);
            return std::nullopt;
        }
        if (std::any_of(map.begin(), map.end(),
                        [&](const TChannelSettings& s) { return s.DmxChannel == *channel; })) {
            problem =
                QCoreApplication::translate("ChannelMapEdit", "Kanał %1 występuje więcej niż raz.")
                    .arg(*channel);
            return std::nullopt;
        }
        const std::optional<int32_t> rest = numberIn(row.RestValue, 0, 255);
        const std::optional<int32_t> max = numberIn(row.MaxValue, 0, 255);
        const std::optional<int32_t> lead = numberIn(row.LeadTime, 0, kMaxChannelLeadTime);
        const QString field =
            !rest   ? QCoreApplication::translate("ChannelMapEdit",
                                                  "wartość spoczynkowa musi być liczbą od 0 do 255")
            : !max  ? QCoreApplication::translate("ChannelMapEdit",
                                                  "wartość maksymalna musi być liczbą od 0 do 255")
            : !lead ? QCoreApplication::translate("ChannelMapEdit",
                                                  "wyprzedzenie musi być liczbą od 0 do 2000 ms")
                    : QString();
        if (!field.isEmpty()) {
            problem = QCoreApplication::translate("ChannelMapEdit", "Kanał %1: %2.")
                          .arg(*channel)
                          .arg(field);
            return std::nullopt;
        }
        map.push_back({*channel, row.Name.trimmed(), *rest, *max, *lead, row.OnPause});
    }
    std::stable_sort(map.begin(), map.end(),
                     [](const TChannelSettings& a, const TChannelSettings& b) {
                         return a.DmxChannel < b.DmxChannel;
                     });
    return map;
}

TChannelMapEdit::TChannelMapEdit(const QString& fileName) : m_fileName(fileName)
{
    TChannelMapReport report;
    if (ReadChannelMap(fileName, m_loaded, report))
        return;
    m_readOnly = true;
    AppLog(report.Error.message);
    ShowErrorDialog(nullptr, tr("Błąd wczytywania mapy kanałów"), report.Error.operatorText);
}

std::vector<TChannelRow> TChannelMapEdit::Rows() const
{
    std::vector<TChannelRow> rows;
    for (const TChannelSettings& settings : m_loaded)
        rows.push_back(RowOf(settings));
    return rows;
}

bool TChannelMapEdit::Check(const std::vector<TChannelRow>& rows) const
{
    if (m_readOnly)
        return true;
    QString problem;
    if (ChannelMapOfRows(rows, problem))
        return true;
    ShowNotice(QCoreApplication::translate("TChannelMapEdit", kNoticeTitle), problem);
    return false;
}

bool TChannelMapEdit::Save(const std::vector<TChannelRow>& rows)
{
    QString problem;
    const std::optional<TChannelMap> map = ChannelMapOfRows(rows, problem);
    if (m_readOnly || !map || *map == m_loaded)
        return true;
    TFileError error;
    if (!WriteChannelMap(m_fileName, *map, error)) {
        AppLog(error.message);
        ShowErrorDialog(nullptr, tr("Błąd zapisu mapy kanałów"), error.operatorText);
        return false;
    }
    m_loaded = *map;
    return true;
}
