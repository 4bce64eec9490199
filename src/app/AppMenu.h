#pragma once
// The application menu (AdvPreviewMenu1): a pop-up with the six entries in a column 200
// pixels wide and, beside it, the recent sub-list of the entry last pointed at ("Odtwórz" or
// "Edytuj scenariusz"), headed "Ostatnio używane pliki". Each entry mirrors its action:
// enabled with it, running it when clicked. Sub-items follow their entry's enabled state.

#include "app/AppMenuModel.h"

#include <QFrame>

class QAbstractButton;
class QAction;
class QStackedWidget;
class QVBoxLayout;

inline constexpr int kAppMenuWidth = 200;

class TAppMenu : public QFrame
{
    Q_OBJECT
public:
    explicit TAppMenu(QWidget* parent);

    void SetAction(int entry, QAction* action);
    void SetRecentItems(const QList<TRecentMenuItem>& items);
    void PopupAt(const QPoint& globalTopLeft);

    QAbstractButton* EntryButton(int entry) const { return m_entries[entry]; }
    QList<QAbstractButton*> RecentButtons(int entry) const { return m_recent[size_t(entry)]; }
    // The entry whose sub-list is shown beside the entries.
    int ShownList() const { return m_shownList; }

signals:
    // A sub-item was clicked; path is its note without leading and trailing blanks.
    void SubItemClicked(int entry, const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildEntries();
    QWidget* buildRecentPane();
    void showList(int entry);
    void syncEnabled(int entry);

    std::array<QAbstractButton*, miCount> m_entries{};
    std::array<QAction*, miCount> m_actions{};
    std::array<QWidget*, miCount> m_lists{}; // pages of the entries with a sub-list
    std::array<QList<QAbstractButton*>, miCount> m_recent;
    QStackedWidget* m_pages = nullptr;
    int m_shownList = miOdtworz;
};
