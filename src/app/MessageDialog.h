#pragma once
// A dialog with a caption, one centred rich text and a row of buttons.

#include "DialogFrame.h"

class TMessageDialog : public TDialogFrame
{
public:
    TMessageDialog(QWidget* parent, const QString& title, const QString& richText);
    QString Text() const;

private:
    QLabel* m_text = nullptr;
};
