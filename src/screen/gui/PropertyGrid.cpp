#include "screen/gui/PropertyGrid.h"

#include "widgets/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The editors of the grid sit flush in their cells.
const char* const kGridStyle = R"(
QLineEdit, QSpinBox, QComboBox, QPushButton, QToolButton {
    border: none; border-radius: 0; padding: 0 3px; margin: 0; min-width: 0;
    background: #262a30; font-size: 9pt; }
QLineEdit:focus, QSpinBox:focus, QComboBox:focus { background: #31363d; }
QCheckBox { padding-left: 3px; }
QToolButton#categoryHeader { border: none; background: #31363d; font-weight: bold;
    padding: 2px 4px; text-align: left; }
)";

// One row: draws the grid lines under it and between its two columns.
class TGridRow : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(Theme::kBorder);
        p.drawLine(0, height() - 1, width() - 1, height() - 1);
        p.drawLine(TPropertyGrid::kCaptionWidth - 1, 0, TPropertyGrid::kCaptionWidth - 1,
                   height() - 1);
    }
};

QString editorPrefix(TPropertyType type)
{
    switch (type) {
    case TPropertyType::Integer:
        return QStringLiteral("se");
    case TPropertyType::Boolean:
    case TPropertyType::Values:
    case TPropertyType::List:
        return QStringLiteral("cb");
    case TPropertyType::Font:
        return QStringLiteral("bt");
    case TPropertyType::Text:
    case TPropertyType::File:
        break;
    }
    return QStringLiteral("ed");
}

} // namespace

TPropertyGrid::TPropertyGrid(const TPropertyChoosers& choosers, QWidget* parent)
    : QWidget(parent), m_choosers(choosers), m_layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("InspectorBar1"));
    setStyleSheet(QString::fromLatin1(kGridStyle));
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addStretch(1);
}

void TPropertyGrid::clear()
{
    for (QWidget* group : m_groups)
        delete group;
    m_groups.clear();
    m_headers.clear();
    m_rows.clear();
}

void TPropertyGrid::Show(TPropertySheet& sheet)
{
    clear();
    const std::vector<TPropertyCategory>& categories = sheet.Categories();
    for (size_t c = 0; c < categories.size(); ++c) {
        QWidget* group = addGroup(int(c), categories[c], sheet);
        m_layout->insertWidget(int(c), group);
        m_groups.push_back(group);
    }
}

QWidget* TPropertyGrid::addGroup(int index, const TPropertyCategory& category,
                                 TPropertySheet& sheet)
{
    auto* group = new QWidget(this);
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* header = new QToolButton(group);
    header->setObjectName(QStringLiteral("categoryHeader"));
    header->setText(category.Caption);
    header->setAccessibleName(category.Caption);
    header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    header->setArrowType(Qt::DownArrow);
    header->setCheckable(true);
    header->setChecked(true);
    header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    header->setFixedHeight(kRowHeight + 2);
    layout->addWidget(header);

    auto* body = new QWidget(group);
    auto* rows = new QVBoxLayout(body);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    for (size_t i = 0; i < category.Items.size(); ++i) {
        TPropertyItem& item = sheet.Item(index, int(i));
        const QString suffix = QStringLiteral("Item%1_%2").arg(index).arg(i);
        auto* line = new TGridRow(body);
        line->setFixedHeight(kRowHeight);
        auto* cells = new QHBoxLayout(line);
        cells->setContentsMargins(0, 0, 0, 1);
        cells->setSpacing(0);
        auto* caption = new QLabel(item.Caption, line);
        caption->setObjectName(QStringLiteral("lbl") + suffix);
        caption->setFixedWidth(kCaptionWidth - 1);
        caption->setContentsMargins(6, 0, 4, 0);
        const size_t rowIndex = m_rows.size();
        QWidget* editor = CreatePropertyEditor(
            item, category.Caption + QStringLiteral(": ") + item.Caption,
            editorPrefix(item.Type) + suffix, m_choosers,
            [this, rowIndex] { markModified(m_rows[rowIndex]); }, line);
        editor->setFixedHeight(kRowHeight - 1);
        caption->setBuddy(editor);
        cells->addWidget(caption);
        cells->addSpacing(1);
        cells->addWidget(editor, 1);
        rows->addWidget(line);
        m_rows.push_back({&item, caption, editor});
    }
    layout->addWidget(body);

    connect(header, &QToolButton::toggled, body, [header, body](bool open) {
        body->setVisible(open);
        header->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    });
    m_headers.push_back(header);
    return group;
}

void TPropertyGrid::markModified(const TRow& row)
{
    QFont font = row.caption->font();
    font.setBold(row.item->Modified());
    row.caption->setFont(font);
}

void TPropertyGrid::CommitEdits()
{
    for (const TRow& row : m_rows)
        CommitPropertyEditor(row.editor);
}
