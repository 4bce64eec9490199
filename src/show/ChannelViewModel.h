#pragma once
// What the live channel view shows, without its widget: the 512 output channels in rows of 16
// (1-16, 17-32, … as a desk numbers them), each with its number, the channel map's name, its
// value and whether something drives it (a value other than its rest value) or it rests.
// "Only used" leaves out the rows in which the map names no channel and none is driven. A new
// frame reports only the cells that changed, so that the widget repaints those alone.

#include "scenario/ChannelMap.h"
#include "scenario/DmxFrame.h"

#include <QCoreApplication>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

struct TChannelCell
{
    int Channel = 1; // 1-based
    QString Name;    // the map's, empty when it names none
    QString Label;   // "DMX 5 — Wiatr", "DMX 6"
    uint8_t Value = 0;
    bool Active = false; // the value differs from the channel's rest value
};

struct TChannelViewChange
{
    std::vector<int> Cells;   // 0-based channels whose value or state changed
    bool RowsChanged = false; // other rows are shown now: everything is laid out anew
};

class TChannelViewModel
{
    Q_DECLARE_TR_FUNCTIONS(TChannelViewModel)

public:
    static constexpr int kColumns = 16;
    static constexpr int kRows = kDmxChannelCount / kColumns;

    TChannelViewModel();

    // The names and rest values (the rest frame the map's rules send); the values stay.
    TChannelViewChange SetMap(const TChannelMap& map);
    TChannelViewChange SetOnlyUsed(bool onlyUsed);
    TChannelViewChange Update(const TDmxFrame& frame);

    const TChannelCell& Cell(int index) const { return m_cells[size_t(index)]; }
    // The rows shown, top to bottom (0-based: row r holds channels 16r+1 … 16r+16).
    const std::vector<int>& Rows() const { return m_rows; }
    bool OnlyUsed() const { return m_onlyUsed; }
    int ActiveCount() const;
    // "DMX 5 — Wiatr: 128, aktywny" / "DMX 6: 0, spoczynek".
    QString CellText(int index) const;
    // The driven channels with their values, for the accessible description:
    // "Aktywne kanały (2): DMX 5 — Wiatr = 128; DMX 9 = 40", or that every channel rests.
    QString Summary() const;

private:
    bool isUsed(int index) const
    {
        return m_cells[size_t(index)].Active || m_mapped[size_t(index)];
    }
    // Recomputes the rows; true when they differ from before.
    bool layOut();

    std::array<TChannelCell, kDmxChannelCount> m_cells;
    std::array<bool, kDmxChannelCount> m_mapped{};
    TDmxFrame m_rest{};
    std::vector<int> m_rows;
    bool m_onlyUsed = false;
};
