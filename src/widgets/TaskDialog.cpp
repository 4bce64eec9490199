#include "widgets/TaskDialog.h"

#include "widgets/RichText.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLabel* textLabel(QWidget* parent, const QString& text, const QString& objectName)
{
    auto* label = new QLabel(MessageMarkup(text), parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

TTaskDialog::TTaskDialog(QWidget* parent, const TTaskDialogContent& content)
    : TDialogFrame(parent, content.title)
{

    m_textColumn = new QVBoxLayout;
    m_textColumn->setSpacing(8);
    if (!content.instruction.isEmpty())
        m_textColumn->addWidget(
            textLabel(this, content.instruction, QStringLiteral("instruction")));
    if (!content.content.isEmpty())
        m_textColumn->addWidget(textLabel(this, content.content, QStringLiteral("content")));

    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    if (content.icon) {
        auto* icon = new QLabel(this);
        icon->setObjectName(QStringLiteral("icon"));
        icon->setPixmap(DrawGlyph(*content.icon, 40));
        row->addWidget(icon, 0, Qt::AlignTop);
    }
    row->addLayout(m_textColumn, 1);
    BodyLayout()->addLayout(row);

    if (!content.details.isEmpty())
        addDetails(content.details);
    if (!content.checkBoxText.isEmpty()) {
        m_checkBox = new QCheckBox(content.checkBoxText, this);
        m_checkBox->setObjectName(QStringLiteral("checkBox"));
        BodyLayout()->addWidget(m_checkBox);
    }
    if (!content.footer.isEmpty())
        addFooter(content.footer);
    setMinimumWidth(460);
}

bool TTaskDialog::IsChecked() const
{
    return m_checkBox && m_checkBox->isChecked();
}

bool TTaskDialog::DetailsExpanded() const
{
    return m_details && m_details->isVisibleTo(this);
}

void TTaskDialog::AddInputWidget(QWidget* widget)
{
    m_textColumn->addWidget(widget);
}

void TTaskDialog::addDetails(const QString& details)
{
    m_expander = new QToolButton(this);
    m_expander->setObjectName(QStringLiteral("expander"));
    m_expander->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_expander->setAutoRaise(true);
    m_expander->setCursor(Qt::PointingHandCursor);
    m_details = textLabel(this, details, QStringLiteral("details"));
    connect(m_expander, &QToolButton::clicked, this, [this] { setExpanded(!DetailsExpanded()); });
    BodyLayout()->addWidget(m_expander, 0, Qt::AlignLeft);
    BodyLayout()->addWidget(m_details);
    setExpanded(false);
}

void TTaskDialog::addFooter(const QString& footer)
{
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("footerBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    auto* icon = new QLabel(bar);
    icon->setPixmap(DrawGlyph(TGlyph::Information, 18));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(10, 8, 10, 8);
    row->addWidget(icon);
    row->addWidget(textLabel(bar, footer, QStringLiteral("footer")), 1);
    BodyLayout()->addWidget(bar);
}

void TTaskDialog::setExpanded(bool expanded)
{
    m_details->setVisible(expanded);
    m_expander->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
    m_expander->setText(expanded ? tr("Ukryj szczegóły") : tr("Pokaż szczegóły"));
    adjustSize();
}
