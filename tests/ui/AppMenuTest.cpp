#include "support/QtTestApp.h"

#include "app/AppMenu.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class AppMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < miCount; ++i) {
            m_actions[size_t(i)] = new QAction(&m_owner);
            m_menu.SetAction(i, m_actions[size_t(i)]);
        }
        m_menu.SetRecentItems({{"Rejs", " /pokazy/rejs.scr  "}, {"<bez tytułu>", "/b.scr"}});
    }

    QWidget m_owner;
    TAppMenu m_menu{&m_owner};
    std::array<QAction*, miCount> m_actions{};
};

TEST_F(AppMenuTest, SubItemsFollowTheirEntryAndReportTheTrimmedPath)
{
    m_actions[miOdtworz]->setEnabled(false);
    EXPECT_FALSE(m_menu.EntryButton(miOdtworz)->isEnabled());
    EXPECT_FALSE(m_menu.RecentButtons(miOdtworz)[0]->isEnabled());
    m_actions[miOdtworz]->setEnabled(true); // what a later window does to offer the entry
    EXPECT_TRUE(m_menu.RecentButtons(miOdtworz)[0]->isEnabled());

    m_menu.PopupAt(QPoint(20, 20));
    QSignalSpy clicked(&m_menu, &TAppMenu::SubItemClicked);
    m_menu.RecentButtons(miOdtworz)[0]->click();
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked[0][0].toInt(), int(miOdtworz));
    EXPECT_EQ(clicked[0][1].toString(), QStringLiteral("/pokazy/rejs.scr"));
    EXPECT_FALSE(m_menu.isVisible());
}

TEST_F(AppMenuTest, EntriesRunTheirActionsAndListsAreRebuilt)
{
    QSignalSpy triggered(m_actions[miOpcje], &QAction::triggered);
    m_menu.PopupAt(QPoint(20, 20));
    m_menu.EntryButton(miOpcje)->click();
    EXPECT_EQ(triggered.size(), 1);
    EXPECT_FALSE(m_menu.isVisible());

    m_menu.SetRecentItems({{"Jeden", "/1.scr"}});
    ASSERT_EQ(m_menu.RecentButtons(miEdytujScenariusz).size(), 1);
    EXPECT_EQ(m_menu.RecentButtons(miEdytujScenariusz)[0]->text(), QStringLiteral("Jeden"));

    m_menu.PopupAt(QPoint(20, 20));
    QTest::mouseMove(m_menu.EntryButton(miEdytujScenariusz));
    m_menu.EntryButton(miEdytujScenariusz)->setFocus();
    EXPECT_EQ(m_menu.ShownList(), int(miEdytujScenariusz));
    QTest::keyClick(&m_menu, Qt::Key_Escape);
    EXPECT_FALSE(m_menu.isVisible());
}

} // namespace
