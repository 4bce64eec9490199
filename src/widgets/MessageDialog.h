#pragma once
// A dialog with a caption, one centred rich text and a row of buttons.

#include "widgets/DialogFrame.h"

class TMessageDialog : public TDialogFrame
{
public:
    TMessageDialog(QWidget* parent, const QString& title, const QString& richText);
    // The text as given, before its point sizes were turned into Qt's markup.
    QString Text() const;

private:
    QString m_richText;
    QLabel* m_text = nullptr;
};
