/*
 * Presents a painted channel grid to Qt's accessibility layer as a table with an object for each
 * cell asked for. The factory makes the table; its child() finds the cell index behind a position,
 * and cell() makes and registers that cell's interface on first use and keeps its id in m_cells.
 * Names and rectangles are read from the grid when asked, so a changed value needs no update here.
 * As ids are kept by cell index, a cell has the same interface wherever it stands among the shown
 * rows.
 */
#include "show/gui/ChannelGridAccessible.h"

#include "show/gui/ChannelGrid.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <map>

namespace {

// One painted cell, known by its index over all rows. The grid is held by a QPointer because Qt or
// a screen reader may still hold this interface when the widget is gone; the methods that need the
// grid test it first.
class TChannelCellAccessible final : public QAccessibleInterface
{
public:
    TChannelCellAccessible(TChannelGrid* grid, int index) : m_grid(grid), m_index(index) {}

    bool isValid() const override { return !m_grid.isNull(); }
    // A painted cell has no QObject, so Qt cannot find its interface through one; it is reached by
    // the id it was registered under.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_grid ? m_grid->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return m_grid ? QAccessible::queryAccessibleInterface(m_grid.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && m_grid ? m_grid->Model().CellText(m_index) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!m_grid)
            return {};
        // For a cell in a hidden row this is an empty rectangle at the grid's corner, and state()
        // reports the cell as invisible.
        const QRect r = m_grid->CellRect(m_index);
        return QRect(m_grid->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !m_grid || m_grid->CellRect(m_index).isEmpty();
        return s;
    }

private:
    QPointer<TChannelGrid> m_grid;
    int m_index;
};

class TChannelGridAccessible final : public QAccessibleWidget
{
public:
    explicit TChannelGridAccessible(TChannelGrid* grid)
        : QAccessibleWidget(grid, QAccessible::Table)
    {
    }
    // Registered interfaces belong to Qt's cache and are not deleted with this object, so the
    // table removes the ones it registered.
    ~TChannelGridAccessible() override
    {
        for (const auto& [index, id] : m_cells)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override
    {
        return int(grid()->Model().Rows().size()) * TChannelViewModel::kColumns;
    }
    QAccessibleInterface* child(int index) const override
    {
        const std::vector<int>& rows = grid()->Model().Rows();
        if (index < 0 || index >= childCount())
            return nullptr;
        // Turns a position among the shown cells into a cell index: with rows 0 and 3 shown,
        // position kColumns + 2 is cell 3 * kColumns + 2.
        const int row = rows[size_t(index / TChannelViewModel::kColumns)];
        return cell(row * TChannelViewModel::kColumns + index % TChannelViewModel::kColumns);
    }
    // Comparing pointers works because cell() returns the same interface for the same index. The
    // search goes through child(), so it also makes the interfaces of the cells it passes.
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (this->child(i) == child)
                return i;
        return -1;
    }

private:
    TChannelGrid* grid() const { return static_cast<TChannelGrid*>(widget()); }
    QAccessibleInterface* cell(int index) const
    {
        auto it = m_cells.find(index);
        if (it == m_cells.end()) {
            auto* made = new TChannelCellAccessible(grid(), index);
            // Registering hands the new interface over to Qt and gives back the id that finds it
            // again. The map is mutable because this happens in const calls.
            it = m_cells.emplace(index, QAccessible::registerAccessibleInterface(made)).first;
        }
        return QAccessible::accessibleInterface(it->second);
    }

    mutable std::map<int, QAccessible::Id> m_cells;
};

} // namespace

QAccessibleInterface* ChannelGridAccessibleFactory(const QString&, QObject* object)
{
    if (auto* grid = dynamic_cast<TChannelGrid*>(object))
        return new TChannelGridAccessible(grid);
    // Null tells Qt that this factory has nothing for the object, and Qt goes on looking
    // elsewhere.
    return nullptr;
}

void InstallChannelGridAccessible()
{
    // A local static is initialised once, so the grids made after the first do not install the
    // factory again.
    static const bool installed = [] {
        QAccessible::installFactory(&ChannelGridAccessibleFactory);
        return true;
    }();
    (void)installed;
}
