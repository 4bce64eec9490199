#include "app/AppMenu.h"

#include "app/AppMenuButtons.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

TAppMenu::TAppMenu(QWidget* parent) : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("AdvPreviewMenu1"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(0);
    row->addWidget(buildEntries());
    row->addWidget(buildRecentPane(), 1);
    showList(miOdtworz);
}

QWidget* TAppMenu::buildEntries()
{
    auto* column = new QWidget(this);
    column->setObjectName(QStringLiteral("menuEntries"));
    column->setAttribute(Qt::WA_StyledBackground);
    column->setFixedWidth(kAppMenuWidth);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 8, 0, 8);
    layout->setSpacing(2);
    for (int i = 0; i < miCount; ++i) {
        const TAppMenuEntry& entry = AppMenuEntries()[size_t(i)];
        auto* button = new TMenuEntryButton(Caption(entry), entry.shortcut, column);
        button->setObjectName(QStringLiteral("menu_") + QLatin1String(entry.action));
        button->setEnabled(false); // until its action is bound
        button->installEventFilter(this);
        connect(button, &QAbstractButton::clicked, this, [this, i] {
            hide();
            if (m_actions[size_t(i)])
                m_actions[size_t(i)]->trigger();
        });
        m_entries[size_t(i)] = button;
        layout->addWidget(button);
        if (entry.separatorAfter) {
            auto* line = new QWidget(column);
            line->setObjectName(QStringLiteral("menuSeparator"));
            line->setAttribute(Qt::WA_StyledBackground);
            line->setFixedHeight(1);
            layout->addSpacing(3);
            layout->addWidget(line);
            layout->addSpacing(3);
        }
    }
    layout->addStretch(1);
    return column;
}

QWidget* TAppMenu::buildRecentPane()
{
    auto* pane = new QWidget(this);
    pane->setObjectName(QStringLiteral("recentPane"));
    pane->setAttribute(Qt::WA_StyledBackground);
    pane->setMinimumWidth(340);
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 8);
    auto* header = new QLabel(QCoreApplication::translate("AppMenuModel", kRecentListHeader), pane);
    header->setObjectName(QStringLiteral("recentHeader"));
    layout->addWidget(header);
    m_pages = new QStackedWidget(pane);
    layout->addWidget(m_pages, 1);
    for (int i = 0; i < miCount; ++i) {
        if (!AppMenuEntries()[size_t(i)].hasRecentList)
            continue;
        auto* page = new QWidget(m_pages);
        page->setObjectName(QStringLiteral("recentList_%1").arg(i));
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(0, 6, 0, 0);
        pageLayout->setSpacing(2);
        pageLayout->addStretch(1);
        m_lists[size_t(i)] = page;
        m_pages->addWidget(page);
    }
    return pane;
}

void TAppMenu::SetAction(int entry, QAction* action)
{
    m_actions[size_t(entry)] = action;
    connect(action, &QAction::changed, this, [this, entry] { syncEnabled(entry); });
    syncEnabled(entry);
}

void TAppMenu::SetRecentItems(const QList<TRecentMenuItem>& items)
{
    for (int entry = 0; entry < miCount; ++entry) {
        QWidget* page = m_lists[size_t(entry)];
        if (!page)
            continue;
        qDeleteAll(m_recent[size_t(entry)]);
        m_recent[size_t(entry)].clear();
        auto* layout = static_cast<QVBoxLayout*>(page->layout());
        for (int i = 0; i < items.size(); ++i) {
            auto* button = new TRecentItemButton(items[i].title, items[i].note, page);
            button->setObjectName(QStringLiteral("recent_%1_%2").arg(entry).arg(i));
            connect(button, &QAbstractButton::clicked, this, [this, entry, button] {
                hide();
                emit SubItemClicked(entry, button->Note().trimmed());
            });
            layout->insertWidget(i, button);
            m_recent[size_t(entry)].append(button);
        }
        syncEnabled(entry);
    }
}

void TAppMenu::PopupAt(const QPoint& globalTopLeft)
{
    adjustSize();
    move(globalTopLeft);
    show();
    m_entries[miOdtworz]->setFocus();
}

bool TAppMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::FocusIn) {
        for (int i = 0; i < miCount; ++i) {
            if (watched == m_entries[size_t(i)] && m_lists[size_t(i)])
                showList(i);
        }
    }
    return QFrame::eventFilter(watched, event);
}

void TAppMenu::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        hide();
    else
        QFrame::keyPressEvent(event);
}

void TAppMenu::showList(int entry)
{
    m_shownList = entry;
    m_pages->setCurrentWidget(m_lists[size_t(entry)]);
}

void TAppMenu::syncEnabled(int entry)
{
    const bool enabled = m_actions[size_t(entry)] && m_actions[size_t(entry)]->isEnabled();
    m_entries[size_t(entry)]->setEnabled(enabled);
    for (QAbstractButton* button : m_recent[size_t(entry)])
        button->setEnabled(enabled);
}
