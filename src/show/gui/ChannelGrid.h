#pragma once
// The live channel view's grid: paints the cells of a TChannelViewModel (number and name,
// value, driven cells lit) and repaints only the cells a change names. It reads the model at
// paint time and keeps no copy; the accessible description names the driven channels, each
// cell is an accessible child of its own (ChannelGridAccessible.h), and its tooltip reads it
// out in full.

#include "show/ChannelViewModel.h"

#include <QWidget>

class TChannelGrid final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kCellWidth = 64;
    static constexpr int kCellHeight = 36;

    // The model outlives the grid.
    TChannelGrid(const TChannelViewModel& model, QWidget* parent = nullptr);

    // After every change of the model.
    void Apply(const TChannelViewChange& change);
    // The cell (0-based channel) at a point, -1 for none.
    int CellAt(const QPoint& pos) const;
    QRect CellRect(int index) const; // empty when its row is not shown
    const TChannelViewModel& Model() const { return m_model; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    const TChannelViewModel& m_model;
    std::array<int, TChannelViewModel::kRows> m_rowTop{}; // -1: not shown
};
