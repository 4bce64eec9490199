#pragma once
// The channel map as the settings page "Kanały" edits it: the entries of "channels.xml" read
// at opening, shown as rows of typed texts, and written back by "OK" only when the rows make a
// different map. A map that failed to load is shown but never written over, so a damaged file
// is not replaced by nothing.

#include "scenario/ChannelMap.h"

#include <QCoreApplication>
#include <QString>
#include <optional>
#include <vector>

struct TChannelRow
{
    QString Channel; // typed texts, checked at "OK"
    QString Name;
    QString RestValue;
    QString MaxValue;
    QString LeadTime;
    TPauseRule OnPause = TPauseRule::Hold;
    friend bool operator==(const TChannelRow&, const TChannelRow&) = default;
};

TChannelRow RowOf(const TChannelSettings& settings);

// The row "Dodaj" adds: the lowest channel without a row, with the defaults.
TChannelRow NewChannelRow(const std::vector<TChannelRow>& rows);

// The map the rows make, or nothing with problem holding the notice for the first row
// that is wrong (a value that is no number or out of its range, a channel given twice).
std::optional<TChannelMap> ChannelMapOfRows(const std::vector<TChannelRow>& rows, QString& problem);

class TChannelMapEdit
{
    Q_DECLARE_TR_FUNCTIONS(TChannelMapEdit)

public:
    // Reads the map; a file that cannot be read shows "Błąd wczytywania mapy kanałów".
    explicit TChannelMapEdit(const QString& fileName);

    // The rows to show at opening, in channel order.
    std::vector<TChannelRow> Rows() const;
    bool ReadOnly() const { return m_readOnly; }

    // Whether the rows can be taken: false after showing the notice "Nieprawidłowa mapa
    // kanałów" for the first wrong one.
    bool Check(const std::vector<TChannelRow>& rows) const;
    // "OK": writes the file when the rows (already checked) make another map. False when
    // writing failed (shown as "Błąd zapisu mapy kanałów").
    bool Save(const std::vector<TChannelRow>& rows);

private:
    QString m_fileName;
    TChannelMap m_loaded;
    bool m_readOnly = false;
};
