#pragma once
// The inspector grid of the property editor: one collapsible group per category (a header
// with its caption), under it one row per item, 20 pixels high, a caption column 200 pixels
// wide and the item's editor, separated by grid lines. The caption of an item whose value
// differs from the one it was opened with is bold.

#include "screen/gui/PropertyEditors.h"

#include <QWidget>
#include <vector>

class QLabel;
class QToolButton;
class QVBoxLayout;

class TPropertyGrid : public QWidget
{
public:
    static constexpr int kRowHeight = 20;
    static constexpr int kCaptionWidth = 200;

    TPropertyGrid(const TPropertyChoosers& choosers, QWidget* parent = nullptr);

    // Shows the sheet's categories and items; the editors write into the sheet, which must
    // keep its items until the next Show.
    void Show(TPropertySheet& sheet);
    // Takes over what is typed but not yet confirmed in any editor.
    void CommitEdits();

    // The header that opens and closes a category, by its index.
    QToolButton* Header(int category) const { return m_headers[size_t(category)]; }

private:
    struct TRow
    {
        TPropertyItem* item;
        QLabel* caption;
        QWidget* editor;
    };

    void clear();
    QWidget* addGroup(int index, const TPropertyCategory& category, TPropertySheet& sheet);
    static void markModified(const TRow& row);

    const TPropertyChoosers& m_choosers;
    QVBoxLayout* m_layout;
    std::vector<QWidget*> m_groups;
    std::vector<QToolButton*> m_headers;
    std::vector<TRow> m_rows;
};
