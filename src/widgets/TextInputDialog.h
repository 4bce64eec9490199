#pragma once
// A one-line text prompt in the style of the password prompt: the title, a main instruction,
// a label beside the input (edText), and "OK" / "Anuluj". Enter confirms, Escape and the
// caption's close button cancel.

#include "widgets/TaskDialog.h"

#include <optional>

class QLabel;
class QLineEdit;

class TTextInputDialog : public TTaskDialog
{
    Q_OBJECT
public:
    TTextInputDialog(QWidget* parent, const QString& title, const QString& instruction,
                     const QString& label, const QString& text);

    QLineEdit* Input() const { return m_edText; }
    QString Text() const;

private:
    QLabel* m_label = nullptr;
    QLineEdit* m_edText = nullptr;
};

// Runs the prompt modally with the text preset and selected; the text when "OK" closed it.
std::optional<QString> AskText(QWidget* parent, const QString& title, const QString& instruction,
                               const QString& label, const QString& text);
