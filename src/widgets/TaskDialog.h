#pragma once
// A task dialog: an icon beside a main instruction and its content, details behind an
// expander ("Pokaż szczegóły" / "Ukryj szczegóły", absent when there are no details), an
// optional check box, an optional footer with an information icon, and the frame's buttons.

#include "widgets/DialogFrame.h"
#include "widgets/Glyphs.h"

#include <optional>

class QCheckBox;
class QToolButton;

struct TTaskDialogContent
{
    QString title;
    std::optional<TGlyph> icon; // none: no icon
    QString instruction;
    QString content;
    QString details;
    QString checkBoxText; // empty: no check box
    QString footer;       // empty: no footer
};

class TTaskDialog : public TDialogFrame
{
    Q_OBJECT
public:
    TTaskDialog(QWidget* parent, const TTaskDialogContent& content);

    bool IsChecked() const;
    bool DetailsExpanded() const;
    // Places a widget of the caller (an input field, say) under the content.
    void AddInputWidget(QWidget* widget);

private:
    void addDetails(const QString& details);
    void addFooter(const QString& footer);
    void setExpanded(bool expanded);

    QVBoxLayout* m_textColumn = nullptr;
    QCheckBox* m_checkBox = nullptr;
    QToolButton* m_expander = nullptr;
    QLabel* m_details = nullptr;
};
