/*
 * Paints the model's shown rows one below another and translates between cell indexes and pixels.
 * An index counts over all rows, hidden ones too (row * kColumns + column), while m_rowTop gives
 * the y at which a shown row starts. Apply rebuilds m_rowTop when the set of rows changes;
 * CellRect, CellAt and the painting rely on it, so a change of the model's rows has to be followed
 * by Apply before they are used.
 */
#include "show/gui/ChannelGrid.h"

#include "show/gui/ChannelGridAccessible.h"

#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

namespace {

const QColor kRest(0x26, 0x26, 0x26);
const QColor kActive(0xd8, 0x8a, 0x1c);
const QColor kGridLine(0x50, 0x50, 0x50);
const QColor kNumberText(0xa0, 0xa0, 0xa0);
const QColor kValueText(0xf0, 0xf0, 0xf0);

} // namespace

TChannelGrid::TChannelGrid(const TChannelViewModel& model, QWidget* parent)
    : QWidget(parent), m_model(model)
{
    // Done first, so the factory is in place before anything can ask for this grid's accessible
    // interface.
    InstallChannelGridAccessible();
    setObjectName(QStringLiteral("channelGrid"));
    setAccessibleName(tr("Kanały DMX"));
    // Qt no longer clears the background for this widget, so paintEvent has to fill the whole
    // exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // m_rowTop starts as zeros, which would read as rows shown at the top; this first Apply sets
    // the hidden ones to -1.
    Apply({{}, true});
}

void TChannelGrid::Apply(const TChannelViewChange& change)
{
    if (change.RowsChanged) {
        // Shown rows are stacked without gaps: if only rows 0 and 3 are shown, their tops are 0
        // and 36 and the others stay -1.
        m_rowTop.fill(-1);
        int top = 0;
        for (int row : m_model.Rows()) {
            m_rowTop[size_t(row)] = top;
            top += kCellHeight;
        }
        setFixedSize(sizeHint());
        update();
    } else {
        for (int index : change.Cells) {
            // A changed cell in a hidden row has an empty rectangle and needs no repaint.
            const QRect cell = CellRect(index);
            if (!cell.isEmpty())
                update(cell);
        }
    }
    if (change.RowsChanged || !change.Cells.empty())
        setAccessibleDescription(m_model.Summary());
}

// The index must lie within the model's kRows * kColumns cells; it is not checked here.
QRect TChannelGrid::CellRect(int index) const
{
    const int top = m_rowTop[size_t(index / TChannelViewModel::kColumns)];
    if (top < 0)
        return {};
    return QRect((index % TChannelViewModel::kColumns) * kCellWidth, top, kCellWidth, kCellHeight);
}

// Negative x is turned away first because -5 / 64 is 0 in C++ and would land in the first column.
// Inside the grid x 70 gives column 1.
int TChannelGrid::CellAt(const QPoint& pos) const
{
    if (pos.x() < 0 || pos.x() >= TChannelViewModel::kColumns * kCellWidth)
        return -1;
    for (int row : m_model.Rows()) {
        const int top = m_rowTop[size_t(row)];
        if (pos.y() >= top && pos.y() < top + kCellHeight)
            return row * TChannelViewModel::kColumns + pos.x() / kCellWidth;
    }
    return -1;
}

QSize TChannelGrid::sizeHint() const
{
    // With no rows shown the grid still keeps the height of one, 36 pixels, and not zero.
    return {TChannelViewModel::kColumns * kCellWidth,
            std::max<int>(1, int(m_model.Rows().size())) * kCellHeight};
}

void TChannelGrid::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.fillRect(event->rect(), kRest);
    QFont small = font();
    small.setPointSize(7);
    QFont large = font();
    large.setPointSize(10);
    large.setBold(true);
    for (int row : m_model.Rows()) {
        for (int c = 0; c < TChannelViewModel::kColumns; ++c) {
            const int index = row * TChannelViewModel::kColumns + c;
            const QRect box = CellRect(index);
            // Skips cells outside the exposed area, so the update of a single cell does not redraw
            // the others.
            if (!box.intersects(event->rect()))
                continue;
            const TChannelCell& cell = m_model.Cell(index);
            p.fillRect(box, cell.Active ? kActive : kRest);
            p.setPen(kGridLine);
            // A one-pixel pen draws the right and bottom edges just outside the rectangle given,
            // so it is made one smaller to keep the line within the cell.
            p.drawRect(box.adjusted(0, 0, -1, -1));
            const QRect text = box.adjusted(3, 1, -3, -1);
            p.setFont(small);
            p.setPen(kNumberText);
            p.drawText(text, Qt::AlignLeft | Qt::AlignTop, QString::number(cell.Channel));
            if (!cell.Name.isEmpty()) {
                p.drawText(text, Qt::AlignLeft | Qt::AlignBottom,
                           p.fontMetrics().elidedText(cell.Name, Qt::ElideRight, text.width()));
            }
            p.setFont(large);
            p.setPen(kValueText);
            p.drawText(text, Qt::AlignRight | Qt::AlignTop, QString::number(cell.Value));
        }
    }
}

bool TChannelGrid::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int index = CellAt(help->pos());
        if (index >= 0)
            QToolTip::showText(help->globalPos(), m_model.CellText(index), this, CellRect(index));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}
