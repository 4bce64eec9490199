/*
 * Shows the channel map as an editable table and turns the table back into rows on request. The
 * constructor fills it from m_edit; from then on the table holds the working copy, and Rows()
 * reads it afresh for Check, Save and the numbering of a new channel. Edits to cells, pause
 * choices, additions and removals are all announced through Changed. When the map is read-only,
 * the actions, the cell editors and the pause lists are disabled.
 */
#include "screen/gui/ChannelMapPage.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The order is shared with kHeaders and with texts in addRow. ColPause must stay behind the text
// columns, because addRow fills items up to it and puts a combo box there.
enum TColumn
{
    ColChannel,
    ColName,
    ColRest,
    ColMax,
    ColLead,
    ColPause,
    ColumnCount
};

const char* const kHeaders[] = {QT_TRANSLATE_NOOP("TChannelMapPage", "Kanał"),
                                QT_TRANSLATE_NOOP("TChannelMapPage", "Nazwa"),
                                QT_TRANSLATE_NOOP("TChannelMapPage", "Spoczynek"),
                                QT_TRANSLATE_NOOP("TChannelMapPage", "Maks."),
                                QT_TRANSLATE_NOOP("TChannelMapPage", "Wyprzedzenie [ms]"),
                                QT_TRANSLATE_NOOP("TChannelMapPage", "Przy pauzie")};
const char* const kPauseTexts[] = {
    QT_TRANSLATE_NOOP("TChannelMapPage", "trzymaj"),
    QT_TRANSLATE_NOOP("TChannelMapPage", "spoczynek")}; // TPauseRule order

// The button takes its text and enabled state from the action, so disabling the action is enough
// to disable the button.
QToolButton* toolButton(QAction* action, const QString& name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setDefaultAction(action);
    button->setAccessibleName(action->text());
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

} // namespace

TChannelMapPage::TChannelMapPage(const QString& fileName, QWidget* parent)
    : QWidget(parent), m_edit(fileName)
{
    setObjectName(QStringLiteral("pgKanaly"));
    auto* layout = new QVBoxLayout(this);
    auto* add = new QAction(tr("Dodaj"), this);
    add->setObjectName(QStringLiteral("actDodajKanal"));
    m_actUsun = new QAction(tr("Usuń"), this);
    m_actUsun->setObjectName(QStringLiteral("actUsunKanal"));
    connect(add, &QAction::triggered, this, &TChannelMapPage::actDodajTriggered);
    connect(m_actUsun, &QAction::triggered, this, &TChannelMapPage::actUsunTriggered);
    auto* toolbar = new QHBoxLayout;
    toolbar->addWidget(toolButton(add, QStringLiteral("btDodajKanal"), this));
    toolbar->addWidget(toolButton(m_actUsun, QStringLiteral("btUsunKanal"), this));
    toolbar->addStretch(1);
    layout->addLayout(toolbar);

    m_table = new QTableWidget(0, ColumnCount, this);
    m_table->setObjectName(QStringLiteral("tbKanaly"));
    m_table->setAccessibleName(tr("Kanały"));
    QStringList headers;
    for (const char* header : kHeaders)
        headers << tr(header);
    m_table->setHorizontalHeaderLabels(headers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(ColName, QHeaderView::Stretch);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(m_table, 1);

    // Rows go in before itemChanged is connected, so opening the page does not count as a change.
    for (const TChannelRow& row : m_edit.Rows())
        addRow(row);
    // A map that could not be read is shown as it is and never written over.
    add->setEnabled(!m_edit.ReadOnly());
    m_actUsun->setEnabled(!m_edit.ReadOnly());
    if (m_edit.ReadOnly())
        m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_table, &QTableWidget::itemChanged, this, &TChannelMapPage::Changed);
}

void TChannelMapPage::addRow(const TChannelRow& row)
{
    // Setting the items would emit itemChanged for cell after cell; with the table silenced, the
    // caller decides whether to emit Changed once.
    const QSignalBlocker quiet(m_table);
    const int r = m_table->rowCount();
    m_table->insertRow(r);
    const QString texts[] = {row.Channel, row.Name, row.RestValue, row.MaxValue, row.LeadTime};
    for (int c = ColChannel; c < ColPause; ++c)
        m_table->setItem(r, c, new QTableWidgetItem(texts[c]));
    auto* pause = new QComboBox(m_table);
    pause->setAccessibleName(tr(kHeaders[ColPause]));
    for (const char* text : kPauseTexts)
        pause->addItem(tr(text));
    // Set before the connection below, so the initial choice emits no Changed. Index 0 is Hold and
    // 1 is Rest, as Rows() reads them back.
    pause->setCurrentIndex(row.OnPause == TPauseRule::Rest ? 1 : 0);
    pause->setEnabled(!m_edit.ReadOnly());
    connect(pause, &QComboBox::currentIndexChanged, this, &TChannelMapPage::Changed);
    m_table->setCellWidget(r, ColPause, pause);
}

std::vector<TChannelRow> TChannelMapPage::Rows() const
{
    std::vector<TChannelRow> rows;
    for (int r = 0; r < m_table->rowCount(); ++r) {
        const auto text = [&](int c) {
            // A cell without an item reads as an empty string.
            const QTableWidgetItem* item = m_table->item(r, c);
            return item ? item->text() : QString();
        };
        const auto* pause = qobject_cast<const QComboBox*>(m_table->cellWidget(r, ColPause));
        rows.push_back({text(ColChannel), text(ColName), text(ColRest), text(ColMax), text(ColLead),
                        pause && pause->currentIndex() == 1 ? TPauseRule::Rest : TPauseRule::Hold});
    }
    return rows;
}

void TChannelMapPage::actDodajTriggered()
{
    // The new row is derived from what the table shows now, including edits not yet saved.
    addRow(NewChannelRow(Rows()));
    m_table->setCurrentCell(m_table->rowCount() - 1, ColName);
    // addRow blocked the table's signals, so the addition has to be announced here.
    emit Changed();
}

void TChannelMapPage::actUsunTriggered()
{
    // currentRow() is -1 when no cell is current, for example in an empty table.
    const int row = m_table->currentRow();
    if (row < 0)
        return;
    m_table->removeRow(row);
    // Removing a row does not emit itemChanged, so this is the only notice of it.
    emit Changed();
}
