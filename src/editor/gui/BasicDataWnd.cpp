#include "editor/gui/BasicDataWnd.h"

#include "core/FileName.h"
#include "media/MpvDecoders.h"
#include "widgets/FileDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TwndDanePodstawowe::TwndDanePodstawowe(QWidget* parent, const QStringList& codecs)
    : TDialogFrame(parent, tr("Dane podstawowe"))
{
    setObjectName(QStringLiteral("wndDanePodstawowe"));
    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(10);

    auto* titleLabel = new QLabel(tr("Tytuł:"), this);
    m_edTitle = new QLineEdit(this);
    m_edTitle->setObjectName(QStringLiteral("edTitle"));
    m_edTitle->setAccessibleName(tr("Tytuł:"));
    titleLabel->setBuddy(m_edTitle);
    grid->addWidget(titleLabel, 0, 0);
    grid->addWidget(m_edTitle, 0, 1, 1, 2);

    m_edLeftFileName = addFileRow(grid, 1, tr("Plik lewy:"), QStringLiteral("edLeftFileName"));
    m_edRightFileName = addFileRow(grid, 2, tr("Plik prawy:"), QStringLiteral("edRightFileName"));

    auto* codecLabel = new QLabel(tr("Opcjonalny kodek:"), this);
    m_cbCodec = new QComboBox(this);
    m_cbCodec->setObjectName(QStringLiteral("cbCodec"));
    m_cbCodec->setAccessibleName(tr("Opcjonalny kodek:"));
    m_cbCodec->setEditable(true);
    m_cbCodec->setInsertPolicy(QComboBox::NoInsert);
    m_cbCodec->addItems(CodecChoices(codecs));
    codecLabel->setBuddy(m_cbCodec);
    grid->addWidget(codecLabel, 3, 0);
    grid->addWidget(m_cbCodec, 3, 1, 1, 2);
    BodyLayout()->addLayout(grid);

    AddButton(tr("Ok"), QDialog::Accepted, QStringLiteral("AdvGlowButton1"));
    AddButton(tr("Anuluj"), QDialog::Rejected, QStringLiteral("AdvGlowButton2"));
    SetRejectResult(QDialog::Rejected);
    // Design client size 645 x 248; the fields stretch with the width only.
    setMinimumWidth(645);
    resize(645, 248);
}

QLineEdit* TwndDanePodstawowe::addFileRow(QGridLayout* grid, int row, const QString& label,
                                          const QString& name)
{
    auto* caption = new QLabel(label, this);
    auto* field = new QLineEdit(this);
    field->setObjectName(name);
    field->setAccessibleName(label);
    caption->setBuddy(field);
    auto* button = new QToolButton(this);
    button->setObjectName(name + QStringLiteral("Button"));
    button->setText(QStringLiteral("…"));
    button->setToolTip(tr("Wybierz plik wideo"));
    button->setAccessibleName(tr("Wybierz plik wideo: %1").arg(label));
    connect(button, &QToolButton::clicked, this, [this, field] { browse(field); });
    grid->addWidget(caption, row, 0);
    grid->addWidget(field, row, 1);
    grid->addWidget(button, row, 2);
    return field;
}

void TwndDanePodstawowe::browse(QLineEdit* field)
{
    TFileDialog dialog(this, tr("Plik wideo"), TFileDialogMode::Open);
    dialog.SetNameFilters(VideoFileFilter());
    const QString current = field->text().trimmed();
    if (!current.isEmpty())
        dialog.SetFolder(FolderOfFile(current));
    if (dialog.exec() == QDialog::Accepted)
        field->setText(dialog.SelectedFile());
}

void TwndDanePodstawowe::SetTexts(const TBasicDataTexts& texts)
{
    m_edTitle->setText(texts.Title);
    m_edLeftFileName->setText(texts.LeftFileName);
    m_edRightFileName->setText(texts.RightFileName);
    m_cbCodec->setEditText(texts.CodecName);
}

TBasicDataTexts TwndDanePodstawowe::Texts() const
{
    return Trimmed({m_edTitle->text(), m_edLeftFileName->text(), m_edRightFileName->text(),
                    m_cbCodec->currentText()});
}

bool EditBasicData(QWidget* parent, QString& title, QString& leftFileName, QString& rightFileName,
                   QString& codecName)
{
    TwndDanePodstawowe dialog(parent, MpvDecoderNames());
    dialog.SetTexts({title, leftFileName, rightFileName, codecName});
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const TBasicDataTexts texts = dialog.Texts();
    title = texts.Title;
    leftFileName = texts.LeftFileName;
    rightFileName = texts.RightFileName;
    codecName = texts.CodecName;
    return true;
}
