/*
 * Keeps the state behind the channel view and tells its caller what to repaint. SetMap supplies
 * names and rest values, Update supplies the values, and a cell is active when the two differ.
 * Each returns the cells it touched and whether the set of visible rows changed, which layOut
 * finds by comparing with the rows it stored last.
 */
#include "show/ChannelViewModel.h"

#include "scenario/ChannelFrameRules.h"
#include "scenario/ChannelLabel.h"

#include <algorithm>

namespace {

std::vector<int> everyCell()
{
    std::vector<int> cells(kDmxChannelCount);
    for (int i = 0; i < kDmxChannelCount; ++i)
        cells[size_t(i)] = i;
    return cells;
}

} // namespace

TChannelViewModel::TChannelViewModel()
{
    for (int i = 0; i < kDmxChannelCount; ++i) {
        m_cells[size_t(i)].Channel = i + 1;
        m_cells[size_t(i)].Label = ChannelLabel(nullptr, i + 1);
    }
    // Values and rest values both start at 0, so no cell is active, and all 512 / 16 = 32 rows are
    // shown.
    layOut();
}

TChannelViewChange TChannelViewModel::SetMap(const TChannelMap& map)
{
    // The rules' rest frame: a rest value above its maximum is sent, and so shown, clamped.
    m_rest = TChannelFrameRules(map).RestFrame();
    for (int i = 0; i < kDmxChannelCount; ++i) {
        TChannelCell& cell = m_cells[size_t(i)];
        cell.Name = ChannelName(&map, cell.Channel);
        cell.Label = ChannelLabel(&map, cell.Channel);
        // The value stays but its rest value may not: a channel at 0 becomes active when the new
        // map rests it at 255.
        cell.Active = cell.Value != m_rest[size_t(i)];
        m_mapped[size_t(i)] = FindChannel(map, cell.Channel) != nullptr;
    }
    TChannelViewChange change;
    change.Cells = everyCell();
    change.RowsChanged = layOut();
    return change;
}

TChannelViewChange TChannelViewModel::SetOnlyUsed(bool onlyUsed)
{
    m_onlyUsed = onlyUsed;
    TChannelViewChange change;
    change.RowsChanged = layOut();
    return change;
}

TChannelViewChange TChannelViewModel::Update(const TDmxFrame& frame)
{
    TChannelViewChange change;
    for (int i = 0; i < kDmxChannelCount; ++i) {
        TChannelCell& cell = m_cells[size_t(i)];
        // An equal value needs no new Active flag either, because SetMap refreshes the flags
        // whenever the rest values change.
        if (cell.Value == frame[size_t(i)])
            continue;
        cell.Value = frame[size_t(i)];
        cell.Active = cell.Value != m_rest[size_t(i)];
        change.Cells.push_back(i);
    }
    // With every row shown, new values cannot alter the rows.
    if (m_onlyUsed && !change.Cells.empty())
        change.RowsChanged = layOut();
    return change;
}

int TChannelViewModel::ActiveCount() const
{
    return int(std::count_if(m_cells.begin(), m_cells.end(),
                             [](const TChannelCell& cell) { return cell.Active; }));
}

QString TChannelViewModel::CellText(int index) const
{
    const TChannelCell& cell = Cell(index);
    return cell.Active ? tr("%1: %2, aktywny").arg(cell.Label).arg(cell.Value)
                       : tr("%1: %2, spoczynek").arg(cell.Label).arg(cell.Value);
}

QString TChannelViewModel::Summary() const
{
    QStringList active;
    for (int i = 0; i < kDmxChannelCount; ++i) {
        if (m_cells[size_t(i)].Active)
            active << m_cells[size_t(i)].Label +
                          QStringLiteral(" = %1").arg(m_cells[size_t(i)].Value);
    }
    if (active.isEmpty())
        return tr("Wszystkie kanały w spoczynku");
    return tr("Aktywne kanały (%1): %2").arg(active.size()).arg(active.join(QStringLiteral("; ")));
}

// A row is shown as soon as one of its cells is used: if only channel 20 is, index 19 = 1 * 16 + 3
// keeps row 1 alone.
bool TChannelViewModel::layOut()
{
    std::vector<int> rows;
    for (int r = 0; r < kRows; ++r) {
        bool shown = !m_onlyUsed;
        for (int c = 0; c < kColumns && !shown; ++c)
            shown = isUsed(r * kColumns + c);
        if (shown)
            rows.push_back(r);
    }
    if (rows == m_rows)
        return false;
    m_rows = std::move(rows);
    return true;
}
