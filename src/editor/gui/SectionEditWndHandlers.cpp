// The section editor's handlers: the field checks, the width change, the buttons.
#include "editor/gui/SectionEditWnd.h"

#include "core/Messages.h"
#include "editor/LooseNumber.h"
#include "editor/TimeText.h"
#include "editor/gui/SectionCurveView.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

void TwndSectionEdit::edTimeValueValidate()
{
    const std::optional<int64_t> ms = ReadLooseNumber(m_edTime->text(), 3);
    if (ms && m_state.SetDuration(*ms))
        pointsChanged();
    m_edTime->setText(FormatDecimalSeconds(m_state.Length()));
}

// hh:mm:ss.mmm or seconds; anything else gives the start back as it was.
void TwndSectionEdit::edStartValueValidate()
{
    if (const std::optional<int64_t> ms = ReadTimeText(m_edStart->text()))
        m_state.SetStart(*ms);
    m_edStart->setText(FormatTimeText(m_state.Start()));
}

void TwndSectionEdit::edPositionValueValidate()
{
    const int selected = m_state.Points().Selected();
    if (selected < 0)
        return;
    const std::optional<int64_t> ms = ReadLooseNumber(m_edPosition->text(), 3);
    if (ms)
        m_state.Points().SetPosition(selected, *ms);
    // Only this field is refreshed: the other one may hold a typed value not checked yet.
    m_edPosition->setText(
        FormatDecimalSeconds(m_state.Points().Points()[size_t(selected)].Position));
    m_paintBox->update();
}

void TwndSectionEdit::edValueValueValidate()
{
    const int selected = m_state.Points().Selected();
    if (selected < 0)
        return;
    bool ok = false;
    const qlonglong value = m_edValue->text().trimmed().toLongLong(&ok);
    if (ok)
        m_state.Points().SetValue(selected, value);
    m_edValue->setText(QString::number(m_state.Points().Points()[size_t(selected)].Value));
    m_paintBox->update();
}

void TwndSectionEdit::seChannelWidthChange(int width)
{
    m_state.SetChannelWidth(width);
    m_seChannel->setMaximum(TSectionEditState::MaxChannel(width));
    pointsChanged();
}

void TwndSectionEdit::edImageFileNameClick()
{
    if (const std::optional<QString> file = m_pickPicture(this, m_edImageFileName->text()))
        m_edImageFileName->setText(*file);
}

void TwndSectionEdit::Button3Click()
{
    m_state.Points().DeleteSelected();
    pointsChanged();
}

void TwndSectionEdit::Button1Click()
{
    // A field whose check has not run yet (its text typed, the focus never left) counts.
    edPositionValueValidate();
    edValueValueValidate();
    edTimeValueValidate();
    edStartValueValidate();
    m_edName->setText(m_edName->text().trimmed());
    if (!m_state.NameAccepted(m_edName->text())) {
        ShowNotice(tr("Informacja"), tr("Wprowadź nazwę efektu"));
        if (m_edName->isEnabled() && m_edName->isVisible())
            m_edName->setFocus();
        return;
    }
    TSectionEditFields fields;
    fields.name = m_edName->text();
    fields.imageFileName = m_edImageFileName->text();
    fields.stretchMode = m_cbStretch->currentIndex();
    fields.outputType = m_cbType->currentIndex();
    fields.channel = m_seChannel->value();
    m_result = m_state.Result(fields);
    accept();
}

// The Punkt fields follow the selected point; without one they are empty and disabled.
void TwndSectionEdit::pointsChanged()
{
    const int selected = m_state.Points().Selected();
    const bool any = selected >= 0;
    m_edPosition->setEnabled(any);
    m_edValue->setEnabled(any);
    if (any) {
        const TSectionPoint& point = m_state.Points().Points()[static_cast<size_t>(selected)];
        m_edPosition->setText(FormatDecimalSeconds(point.Position));
        m_edValue->setText(QString::number(point.Value));
    } else {
        m_edPosition->clear();
        m_edValue->clear();
    }
    m_paintBox->update();
}
