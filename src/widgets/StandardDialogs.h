#pragma once
// The dialogs behind the message functions, built exactly as the Qt presenter shows them, so
// tests can open the same dialog without a modal loop and press its buttons by object name:
// "btnOk", "btnYes", "btnNo", "btnCancel"; the caption's close button is "captionClose".

#include "widgets/MessageDialog.h"
#include "widgets/TaskDialog.h"

#include <memory>

// One "Ok" button; closing gives OK.
std::unique_ptr<TMessageDialog> CreateMessageDialog(QWidget* parent, const QString& title,
                                                    const QString& text);
// "Tak" (Yes) and "Nie" (No); Escape and the close button give 0, which is not Yes.
std::unique_ptr<TMessageDialog> CreateYesNoDialog(QWidget* parent, const QString& title,
                                                  const QString& text);
// Title "Błąd", the error icon and one OK button; closing gives OK.
std::unique_ptr<TTaskDialog> CreateErrorDialog(QWidget* parent, const QString& instruction,
                                               const QString& content, const QString& details);
// The question icon, an unticked check box, the footer, Yes and No; closing gives No.
std::unique_ptr<TTaskDialog> CreateCheckBoxQuestion(QWidget* parent, const QString& title,
                                                    const QString& instruction,
                                                    const QString& content, const QString& details,
                                                    const QString& checkBoxText,
                                                    const QString& footer);
// Buttons and icon from the message-box flags (the message functions pass the caption
// "Kinetra"): "OK"; "OK" and "Anuluj"; "Tak" and "Nie"; "Tak", "Nie" and "Anuluj". Closing
// gives Cancel when the set has it, No for Yes/No and OK for OK alone: the answer that
// changes nothing.
std::unique_ptr<TTaskDialog> CreateMessageBox(QWidget* parent, const QString& caption,
                                              const QString& text, int flags);
