#include "widgets/TextInputDialog.h"

#include "core/Messages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

TTaskDialogContent inputContent(const QString& title, const QString& instruction)
{
    TTaskDialogContent content;
    content.title = title;
    content.instruction = instruction;
    return content;
}

} // namespace

TTextInputDialog::TTextInputDialog(QWidget* parent, const QString& title,
                                   const QString& instruction, const QString& label,
                                   const QString& text)
    : TTaskDialog(parent, inputContent(title, instruction))
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_label = new QLabel(label, row);
    m_label->setObjectName(QStringLiteral("lblText"));
    m_edText = new QLineEdit(text, row);
    m_edText->setObjectName(QStringLiteral("edText"));
    m_edText->setAccessibleName(label);
    m_edText->setMinimumWidth(260);
    m_label->setBuddy(m_edText);
    layout->addWidget(m_label);
    layout->addWidget(m_edText, 1);
    AddInputWidget(row);

    AddButton(QStringLiteral("OK"), drOk, QStringLiteral("btnOk"))
        ->setAccessibleName(QStringLiteral("OK"));
    AddButton(tr("Anuluj"), drCancel, QStringLiteral("btnCancel"))->setAccessibleName(tr("Anuluj"));
    SetRejectResult(drCancel);
    m_edText->selectAll();
    m_edText->setFocus();
}

QString TTextInputDialog::Text() const
{
    return m_edText->text();
}

std::optional<QString> AskText(QWidget* parent, const QString& title, const QString& instruction,
                               const QString& label, const QString& text)
{
    TTextInputDialog dialog(parent, title, instruction, label, text);
    if (dialog.exec() != drOk)
        return std::nullopt;
    return dialog.Text();
}
