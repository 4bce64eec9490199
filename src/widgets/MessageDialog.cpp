#include "widgets/MessageDialog.h"

#include "widgets/RichText.h"

#include <QLabel>
#include <QVBoxLayout>

TMessageDialog::TMessageDialog(QWidget* parent, const QString& title, const QString& richText)
    : TDialogFrame(parent, title), m_richText(richText)
{
    m_text = new QLabel(MessageMarkup(richText), this);
    m_text->setObjectName(QStringLiteral("text"));
    m_text->setTextFormat(Qt::RichText);
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    m_text->setMinimumWidth(320);
    BodyLayout()->addWidget(m_text);
}

QString TMessageDialog::Text() const
{
    return m_richText;
}
